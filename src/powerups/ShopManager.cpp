/*
 * Sells products for cubes and keeps each sub-panel's look in step with what can be bought. A
 * purchase checks balance and availability, grants the product through the power-up manager, takes
 * the cubes and then refreshes all four sub-panels. One flag per product remembers how it is drawn
 * now, so a refresh repaints only those whose state has changed. Prices are written once at start.
 * Separately, the shop button is slid between two named scene objects, and a report gives the
 * shop's state.
 */
#include "powerups/ShopManager.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "audio/SoundNames.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "powerups/PowerUpAsteroidRepeller.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpManager.h"
#include "rocket/Fuel.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kGreyAlpha = 0.3f;

// Graphics of type T on the product or below it that are switched on within
// the product, whether or not the shop panel around it is open (the prices
// are written while it is closed).
template <class T> void activeBelow(eng::GameObject& product, std::vector<T*>& out) {
    out.clear();
    // The flag includes inactive objects; without it a closed shop panel would yield nothing. The
    // filter below then drops what is switched off inside the product.
    product.getComponentsInChildren(out, true);
    std::erase_if(out, [&product](T* c) {
        if (!c->enabled()) return true;
        for (const eng::Transform* t = &c->transform(); t; t = t->parent()) {
            if (!t->gameObject().activeSelf()) return true;
            // The walk ends after the product's own switch has been tested, so a closed panel
            // above it does not matter, while a disabled group between a label and the product
            // removes that label.
            if (&t->gameObject() == &product) break;
        }
        return false;
    });
}

// Replaces the whole colour, not just the opacity: images and labels come out white at the given
// alpha, whatever colour they had before.
void tint(eng::GameObject& product, float alpha, bool interactable) {
    const eng::Color white{1, 1, 1, alpha};
    std::vector<eng::Image*> images;
    activeBelow(product, images);
    for (eng::Image* i : images)
        i->color = white;
    if (auto* b = product.getComponentInChildren<eng::Button>(true)) b->interactable = interactable;
    std::vector<eng::Text*> labels;
    activeBelow(product, labels);
    for (eng::Text* t : labels)
        t->color = white;
}

} // namespace

void ShopManager::start() {
    powerups = scene().findObjectOfType<PowerUpManager>();
    // The flags describe what is drawn, not what can be bought: the sub-panels are taken to start
    // in full colour, and the first refresh greys those out of reach.
    shop_fuel_active = shop_magnet_active = shop_immunity_active = shop_laser_active = true;
    UpdatePriceAll();
}

int ShopManager::cubes() const {
    auto* gm = scene().findObjectOfType<GameManager>();
    // Without a game manager the balance reads as 0, so anything with a price above 0 counts as
    // unaffordable.
    return gm ? gm->GetCubeCount() : 0;
}

void ShopManager::ShowShop(bool show) {
    // In both directions the refresh runs while the panel is switched on: after activation when
    // opening, before deactivation when closing.
    if (show) {
        if (shop) shop->setActive(true);
        RefreshShop();
    } else {
        RefreshShop();
        if (shop) shop->setActive(false);
    }
}

// These keys differ from the sub-panel names used further down: "immunity" leads to the panel
// named "Shield", "laser" to "Lasers".
void ShopManager::Buy(const std::string& key) {
    if (key == "fuel")
        BuyProduct(shop_fuel.get(), shop_fuel_price);
    else if (key == "magnet")
        BuyProduct(shop_magnet.get(), shop_magnet_price);
    else if (key == "immunity")
        BuyProduct(shop_immunity.get(), shop_immunity_price);
    else if (key == "laser")
        BuyProduct(shop_laser.get(), shop_laser_prise);
    else
        eng::Log::warning("Buying wrong name power up.");
}

void ShopManager::BuyProduct(eng::GameObject* product, int price) {
    auto* gm = scene().findObjectOfType<GameManager>();
    if (!gm || !product) return;
    // Checked again here because the button shows the state of the last refresh, and the balance
    // may have changed since. A balance equal to the price is enough.
    if (!CanBuy(gm->GetCubeCount(), price) || !IsProductAvailable(*product)) return;
    gm->PlaySound(sound::Buy);
    GivePowerUp(*product);
    gm->AddCubes(-price);
    // The lower balance can affect the other products too: with 10 cubes, a fuel can at 6 leaves
    // 4, which also greys a laser charge at 5.
    RefreshShop();
}

// Answers for the product alone and ignores money; callers compare the price themselves. An
// unknown name is not available.
bool ShopManager::IsProductAvailable(const eng::GameObject& product) const {
    if (!powerups) {
        eng::Log::warning("powerups is null");
        return false;
    }
    std::string_view name = product.name();
    if (name == "Fuel") return powerups->CanBuyFuel();
    if (name == "Magnet") return powerups->magnet && !powerups->magnet->isActive && !powerups->magnet->isBought;
    if (name == "Shield") return powerups->immunity && powerups->immunity->isAvailable && !powerups->immunity->isBought;
    if (name == "Lasers") return true;
    return false;
}

void ShopManager::GivePowerUp(const eng::GameObject& product) { GivePowerUp(product.name()); }

// Neither price nor availability is checked here, so a caller that sells must do both first, as
// BuyProduct does. A missing power-up is skipped silently; only an unknown name is logged.
void ShopManager::GivePowerUp(std::string_view name) {
    if (name == "Fuel") {
        if (powerups && powerups->fuel) powerups->fuel->AddFuelCan();
    } else if (name == "Magnet") {
        if (powerups && powerups->magnet) powerups->magnet->Enable();
    } else if (name == "Shield") {
        if (powerups && powerups->immunity) powerups->immunity->Enable();
    } else if (name == "Lasers") {
        if (powerups) powerups->AddLaser();
    } else {
        eng::Log::warning("Giving wrong name power up.");
    }
}

void ShopManager::RefreshShop() {
    RefreshProduct(shop_fuel.get(), shop_fuel_price, shop_fuel_active);
    RefreshProduct(shop_magnet.get(), shop_magnet_price, shop_magnet_active);
    RefreshProduct(shop_immunity.get(), shop_immunity_price, shop_immunity_active);
    RefreshProduct(shop_laser.get(), shop_laser_prise, shop_laser_active);
}

// `active` refers to the product's own flag and changes together with the tint. For a price of 5,
// falling from 6 cubes to 4 greys the product once; at 3 nothing is repainted, and at 5 it is
// shown again if available.
void ShopManager::RefreshProduct(eng::GameObject* product, int price, bool& active) {
    if (!product) return;
    const int money = cubes();
    if (active && (money < price || !IsProductAvailable(*product))) {
        HideProduct(*product);
        active = false;
    } else if (!active && money >= price && IsProductAvailable(*product)) {
        ShowProduct(*product);
        active = true;
    }
}

void ShopManager::HideProduct(eng::GameObject& product) { tint(product, kGreyAlpha, false); }

void ShopManager::ShowProduct(eng::GameObject& product) { tint(product, 1, true); }

void ShopManager::UpdatePriceAll() {
    UpdateProductPrice(shop_fuel.get(), shop_fuel_price);
    UpdateProductPrice(shop_magnet.get(), shop_magnet_price);
    UpdateProductPrice(shop_immunity.get(), shop_immunity_price);
    UpdateProductPrice(shop_laser.get(), shop_laser_prise);
}

void ShopManager::UpdateProductPrice(eng::GameObject* product, int price) {
    if (!product) return;
    std::vector<eng::Text*> labels;
    activeBelow(*product, labels);
    // Only labels on objects named "Price" are rewritten, so a product's other texts keep their
    // wording; a price of 25 reads "x25".
    for (eng::Text* t : labels)
        if (t->gameObject().name() == "Price") t->text = "x" + std::to_string(price);
}

void ShopManager::ShowButton() { slideButtonTo("Shop button show location"); }

void ShopManager::HideButton() { slideButtonTo("Shop button hide location"); }

void ShopManager::slideButtonTo(const char* location) {
    eng::GameObject* to = scene().find(location);
    // If the location object or the button is missing, the button stays where it is and any
    // running slide is left alone.
    if (!to || !shop_button) return;
    // The platform asks for the button every physics step while the rocket
    // rests: a slide already on its way there carries on instead of restarting.
    if (slide_.active() && slideTarget_ == to) return;
    // Remembered so that the next call can tell a repeated request from a change of direction; a
    // request for the other location replaces the slide at once.
    slideTarget_ = to;
    // In real time: the run waits while the shop is open, and a slide caught
    // half-way would leave the button half off the screen.
    slide_ = eng::Tween::move(shop_button->gameObject(), to->transform().position(), kSlideSeconds)
                 .ease(eng::Ease::ExpoOut)
                 .useRealTime();
}

void ShopManager::writeReport(nlohmann::json& game) const {
    nlohmann::json s;
    s["open"] = shop && shop->activeInHierarchy();
    const int money = cubes();
    auto product = [&](const eng::Ref<eng::GameObject>& panel, int price, bool active) {
        // "buyable" leaves money out, which "affordable" covers. "shownBuyable" is what the panel
        // displayed at its last refresh, so it can lag behind the other two.
        bool available = panel && IsProductAvailable(*panel);
        return nlohmann::json{
            {"price", price}, {"affordable", money >= price}, {"buyable", available}, {"shownBuyable", active}};
    };
    s["fuel"] = product(shop_fuel, shop_fuel_price, shop_fuel_active);
    s["magnet"] = product(shop_magnet, shop_magnet_price, shop_magnet_active);
    s["immunity"] = product(shop_immunity, shop_immunity_price, shop_immunity_active);
    s["laser"] = product(shop_laser, shop_laser_prise, shop_laser_active);
    game["shop"] = std::move(s);
    // The power-ups ride on the rocket; an exploded rocket is inactive and reports nothing itself.
    if (powerups && !powerups->isActiveAndEnabled()) powerups->writeReport(game);
}

} // namespace game
