#include "scenes/ShopScene.h"

#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "powerups/ShopBalanceLabel.h"
#include "powerups/ShopManager.h"
#include "scenes/Palette.h"
#include "scenes/PowerUpArt.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/PowerUpTuning.h"
#include "world/PlatformManager.h"

namespace scenes {
namespace {

using eng::Vec2;
namespace p = palette;

constexpr Vec2 kProductSize{400, 420};
// The shop button rests at the right edge, under the pause button; hidden, it waits past the edge.
constexpr Vec2 kButtonAnchor{1, 0.5f};
constexpr Vec2 kButtonShown{-120, 330};
constexpr Vec2 kButtonHidden{160, 330};

eng::Image& spriteImage(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const ui::Place& place,
                        eng::SpritePtr sprite) {
    eng::Image& img = ui::panel(scene, parent, name, place, {1, 1, 1, 1}, 0);
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

struct Product {
    const char* panelName; // the name the shop grants by
    const char* key;       // the name Buy takes
    const char* title;
    const char* blurb;
    eng::SpritePtr icon;
};

// A sub-panel whose colours are all in its art: the shop tints every image
// and label on it white (bright) or faded white (greyed).
eng::GameObject& addProduct(eng::Scene& scene, eng::GameObject& card, const Product& product, Vec2 at,
                            game::ShopManager& shop) {
    eng::Image& back = spriteImage(scene, card, product.panelName, {{0.5f, 0.5f}, at, kProductSize},
                                   art::roundedPanel(kProductSize, 40, p::spaceMid, p::panelEdge));
    back.preserveAspect = false;
    eng::GameObject& o = back.gameObject();
    spriteImage(scene, o, std::string(product.panelName) + " Icon", {{0.5f, 0.5f}, {0, 118}, {170, 170}}, product.icon);
    ui::label(scene, o, std::string(product.panelName) + " Title", {{0.5f, 0.5f}, {0, 6}, {380, 60}}, product.title, 48,
              p::textLight);
    auto& blurb = ui::label(scene, o, std::string(product.panelName) + " Blurb", {{0.5f, 0.5f}, {0, -44}, {360, 44}},
                            product.blurb, 30, p::textLight);
    blurb.shrinkToFit = true;
    spriteImage(scene, o, std::string(product.panelName) + " Cube", {{0.5f, 0.5f}, {-54, -100}, {52, 52}},
                art::priceCubeIcon());
    auto& price = ui::label(scene, o, "Price", {{0.5f, 0.5f}, {30, -100}, {120, 60}}, "", 44, p::textLight);
    price.alignment = eng::TextAlign::Left;

    const Vec2 buySize{280, 86};
    eng::Image& face =
        spriteImage(scene, o, std::string(product.panelName) + " Buy", {{0.5f, 0.5f}, {0, -160}, buySize},
                    art::roundedPanel(buySize, buySize.y * 0.5f, p::accent, p::accent));
    face.preserveAspect = false;
    face.raycastTarget = true;
    auto& buy = face.gameObject().addComponent<eng::Button>();
    std::string key = product.key;
    buy.onClick.add([&shop, key] { shop.Buy(key); });
    ui::label(scene, face.gameObject(), std::string(product.panelName) + " Buy Label", {{0.5f, 0.5f}, {0, 3}, buySize},
              "Buy", 42, p::textLight);
    return o;
}

void addShopButton(eng::Scene& scene, GameSceneParts& parts, game::ShopManager& shop, game::UImanager& uiManager) {
    eng::GameObject& hud = *parts.uiCanvas;
    ui::group(scene, hud, "Shop button show location", {kButtonAnchor, kButtonShown, {10, 10}});
    ui::group(scene, hud, "Shop button hide location", {kButtonAnchor, kButtonHidden, {10, 10}});
    eng::Button& button =
        ui::button(scene, hud, "Shop Button", {kButtonAnchor, kButtonHidden, {190, 190}}, "", p::accentWarm, [&shop] {
            eng::Time::setTimeScale(0); // nothing moves while the player shops
            shop.ShowShop(true);
        });
    spriteImage(scene, button.gameObject(), "Shop Button Cart", {{0.5f, 0.5f}, {0, 18}, {110, 110}}, art::cartIcon());
    ui::label(scene, button.gameObject(), "Shop Button Label", {{0.5f, 0.5f}, {0, -52}, {190, 50}}, "SHOP", 36,
              p::textLight);
    // Just behind the pause overlay, so a paused game covers it.
    if (parts.gameManager->pauseScreen)
        button.transform().setSiblingIndex(parts.gameManager->pauseScreen->transform().siblingIndex());
    shop.shop_button = &button;
    uiManager.shop_manager = &shop;
}

void addShopPanel(eng::Scene& scene, GameSceneParts& parts, game::ShopManager& shop) {
    eng::GameObject& panel = ui::fullScreen(scene, *parts.popupCanvas, "Shop Panel");
    panel.addComponent<eng::Image>().color = p::spaceDeep.withAlpha(0.75f);
    eng::Image& card = ui::panel(scene, panel, "Shop Card", {{0.5f, 0.5f}, {0, 0}, {900, 1180}}, p::panel, 64);
    card.outlineColor = p::panelEdge;
    card.outlineWidth = 4;
    card.shadowColor = p::shadow;
    card.shadowOffset = {0, -16};
    eng::GameObject& c = card.gameObject();
    auto& title =
        ui::label(scene, c, "Shop Title", {{0, 1}, {60, -80}, {400, 100}, {0, 0.5f}}, "Shop", 80, p::textLight);
    title.alignment = eng::TextAlign::Left;
    ui::panel(scene, c, "Shop Balance Badge", {{1, 1}, {-170, -80}, {240, 96}}, p::spaceMid, 48);
    spriteImage(scene, c, "Shop Balance Cube", {{1, 1}, {-240, -80}, {64, 64}}, art::priceCubeIcon());
    auto& balance = ui::label(scene, c, "Shop Balance", {{1, 1}, {-140, -80}, {140, 80}}, "0", 50, p::textLight);
    balance.alignment = eng::TextAlign::Left;
    c.addComponent<game::ShopBalanceLabel>().label = &balance;

    const float col = 215, top = 235, bottom = -215;
    shop.shop_fuel = &addProduct(scene, c, {"Fuel", "fuel", "Fuel can", "A full tank, spare", art::fuelProductIcon()},
                                 {-col, top}, shop);
    shop.shop_laser = &addProduct(scene, c, {"Lasers", "laser", "Laser", "Shoots the nearest rock", art::laserIcon()},
                                  {col, top}, shop);
    shop.shop_immunity = &addProduct(
        scene, c, {"Shield", "immunity", "Shield", "Survives one crash", art::shieldIcon()}, {-col, bottom}, shop);
    shop.shop_magnet = &addProduct(scene, c, {"Magnet", "magnet", "Repeller", "Keeps rocks away", art::repellerIcon()},
                                   {col, bottom}, shop);

    ui::button(scene, c, "Shop Close Button", {{0.5f, 0}, {0, 75}, {480, 110}}, "Close", p::buttonBlue, [&shop] {
        shop.ShowShop(false);
        eng::Time::setTimeScale(1);
    });
    shop.shop = &panel;
    panel.setActive(false);
}

} // namespace

void addShop(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::powerups.shop;
    eng::GameObject& holder = scene.createObject("ShopManager", &parts.popupCanvas->transform());
    auto& shop = holder.addComponent<game::ShopManager>();
    shop.shop_fuel_price = t.fuelPrice;
    shop.shop_magnet_price = t.magnetPrice;
    shop.shop_immunity_price = t.immunityPrice;
    shop.shop_laser_prise = t.laserPrice;
    addShopButton(scene, parts, shop, *parts.uiManager);
    addShopPanel(scene, parts, shop);
    if (parts.platformManager) parts.platformManager->shopManager = &shop;
}

} // namespace scenes
