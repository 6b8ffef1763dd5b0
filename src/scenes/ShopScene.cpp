/*
 * Builds the shop: its manager, the button that opens it and the panel with four products. addShop
 * creates the manager first, because the handlers of the shop, close and buy buttons all capture
 * it by reference. The helpers then store what they build in the manager's fields, so it can show
 * the panel and reach each product. The panel is switched off once it is complete, and from then
 * on opening, closing and buying go through ShowShop and Buy.
 */
#include "scenes/ShopScene.h"

#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "flow/WindowTimeHold.h"
#include "platform/core/Scene.h"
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
constexpr Vec2 kButtonAnchor{1, 1};
// Measured from the top right corner. Taken as centres, these put the button, 190 wide, between
// 215 and 25 inside the edge when shown, and from 65 past the edge when hidden.
constexpr Vec2 kButtonShown{-120, -430};
constexpr Vec2 kButtonHidden{160, -430};

// One item for sale, with three names that need not agree: the repeller has the panel name
// "Magnet", the key "magnet" and the title "Repeller". Only the title is shown to the player, so
// wording can change there without touching what is bought or granted.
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
    eng::Image& back = ui::picture(scene, card, product.panelName, {{0.5f, 0.5f}, at, kProductSize},
                                   art::roundedPanel(kProductSize, 40, p::spaceMid, p::panelEdge));
    // The art is made for exactly this size, so it fills the rectangle without having to keep a
    // ratio.
    back.preserveAspect = false;
    eng::GameObject& o = back.gameObject();
    ui::picture(scene, o, std::string(product.panelName) + " Icon", {{0.5f, 0.5f}, {0, 122}, {160, 160}}, product.icon);
    ui::label(scene, o, std::string(product.panelName) + " Title", {{0.5f, 0.5f}, {0, 14}, {380, 60}}, product.title,
              46, p::textLight);
    auto& blurb = ui::label(scene, o, std::string(product.panelName) + " Blurb", {{0.5f, 0.5f}, {0, -34}, {380, 44}},
                            product.blurb, 33, p::textLight);
    // Keeps a longer blurb inside its width of 380, within the panel's 400.
    blurb.shrinkToFit = true;
    ui::picture(scene, o, std::string(product.panelName) + " Cube", {{0.5f, 0.5f}, {-54, -86}, {48, 48}},
                art::priceCubeIcon());
    // The one child whose name lacks the panel's prefix. It is the same in all four panels, so it
    // identifies the label only within its own panel. The text is empty here and no price is
    // written by this function.
    auto& price = ui::label(scene, o, "Price", {{0.5f, 0.5f}, {30, -86}, {120, 56}}, "", 40, p::textLight);
    price.alignment = eng::TextAlign::Left;

    const Vec2 buySize{280, 80};
    // Made from a picture and not with ui::button, so that its colour is in the art and survives
    // the shop's white tint. A corner radius of half the height, 40, gives it round ends.
    eng::Image& face =
        ui::picture(scene, o, std::string(product.panelName) + " Buy", {{0.5f, 0.5f}, {0, -158}, buySize},
                    art::roundedPanel(buySize, buySize.y * 0.5f, p::accent, p::accent));
    face.preserveAspect = false;
    // Set by hand because this picture has to receive taps; the Button added next depends on it.
    face.raycastTarget = true;
    auto& buy = face.gameObject().addComponent<eng::Button>();
    // The handler keeps its own copy of the key, so it does not depend on the product, which is a
    // temporary in the calls below. The shop is only referenced and must outlive the button.
    std::string key = product.key;
    buy.onClick.add([&shop, key] { shop.Buy(key); });
    ui::label(scene, face.gameObject(), std::string(product.panelName) + " Buy Label", {{0.5f, 0.5f}, {0, 3}, buySize},
              "Buy", 42, p::textLight);
    return o;
}

void addShopButton(eng::Scene& scene, GameSceneParts& parts, game::ShopManager& shop, game::UImanager& uiManager) {
    eng::GameObject& hud = *parts.uiCanvas;
    // The addresses of these two markers are not kept, unlike those of the power-up buttons, so
    // their names are what identifies them. Both share the button's anchor and height.
    ui::group(scene, hud, "Shop button show location", {kButtonAnchor, kButtonShown, {10, 10}});
    ui::group(scene, hud, "Shop button hide location", {kButtonAnchor, kButtonHidden, {10, 10}});
    // It slides away when the run ends; a tap on it meanwhile opens nothing.
    game::GameManager& gm = *parts.gameManager;
    eng::Button& button = ui::button(scene, hud, "Shop Button", {kButtonAnchor, kButtonHidden, {190, 190}}, "",
                                     p::accentWarm, [&shop, &gm] {
                                         if (!gm.isGameOver) shop.ShowShop(true);
                                     });
    ui::picture(scene, button.gameObject(), "Shop Button Cart", {{0.5f, 0.5f}, {0, 18}, {110, 110}}, art::cartIcon());
    ui::label(scene, button.gameObject(), "Shop Button Label", {{0.5f, 0.5f}, {0, -52}, {190, 50}}, "SHOP", 36,
              p::textLight);
    // Links in both directions: the shop can reach its button, and the UI manager can reach the
    // shop.
    shop.shop_button = &button;
    uiManager.shop_manager = &shop;
}

void addShopPanel(eng::Scene& scene, GameSceneParts& parts, game::ShopManager& shop) {
    // Below the centre, clear of the shop button and the score, above the fuel gauge.
    ui::Modal m = ui::modal(scene, *parts.popupCanvas, "Shop Panel", {900, 1180}, 0.75f, {0, -170});
    // The layer is the whole window and is what gets shown and hidden; the card inside it carries
    // the contents. The time hold goes on the layer, so it comes and goes with the window.
    eng::GameObject& panel = *m.layer;
    panel.addComponent<game::WindowTimeHold>(); // nothing moves while the player shops
    eng::GameObject& c = *m.card;
    auto& title =
        ui::label(scene, c, "Shop Title", {{0, 1}, {60, -80}, {400, 100}, {0, 0.5f}}, "Shop", 80, p::textLight);
    title.alignment = eng::TextAlign::Left;
    ui::panel(scene, c, "Shop Balance Badge", {{1, 1}, {-170, -80}, {240, 96}}, p::spaceMid, 48);
    ui::picture(scene, c, "Shop Balance Cube", {{1, 1}, {-240, -80}, {64, 64}}, art::priceCubeIcon());
    auto& balance = ui::label(scene, c, "Shop Balance", {{1, 1}, {-140, -80}, {140, 80}}, "0", 50, p::textLight);
    balance.alignment = eng::TextAlign::Left;
    // Sits on the card, so it is active only while the shop is open; the "0" above is just the
    // starting text.
    c.addComponent<game::ShopBalanceLabel>().label = &balance;

    // Two columns and two rows around the card's centre. Panels of 400 by 420 at these places
    // leave gaps of 30 both ways. The lower row ends at -425 and the close button starts at -460,
    // so a taller product panel would soon run into it.
    const float col = 215, top = 235, bottom = -215;
    shop.shop_fuel = &addProduct(scene, c, {"Fuel", "fuel", "Fuel can", "A full tank, spare", art::fuelProductIcon()},
                                 {-col, top}, shop);
    shop.shop_laser =
        &addProduct(scene, c, {"Lasers", "laser", "Laser", "Zaps a nearby rock", art::laserIcon()}, {col, top}, shop);
    shop.shop_immunity = &addProduct(
        scene, c, {"Shield", "immunity", "Shield", "Survives one crash", art::shieldIcon()}, {-col, bottom}, shop);
    shop.shop_magnet = &addProduct(scene, c, {"Magnet", "magnet", "Repeller", "Keeps rocks away", art::repellerIcon()},
                                   {col, bottom}, shop);

    ui::button(scene, c, "Shop Close Button", {{0.5f, 0}, {0, 75}, {480, 110}}, "Close", p::buttonBlue,
               [&shop] { shop.ShowShop(false); });
    shop.shop = &panel;
    // Switched off last, when all of its contents are in place; the field set just before lets the
    // shop find it again.
    panel.setActive(false);
}

} // namespace

void addShop(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::powerups.shop;
    // The manager has an object of its own beside the panel, not inside it, so it stays active
    // while the panel is switched off.
    eng::GameObject& holder = scene.createObject("ShopManager", &parts.popupCanvas->transform());
    auto& shop = holder.addComponent<game::ShopManager>();
    shop.shop_fuel_price = t.fuelPrice;
    shop.shop_magnet_price = t.magnetPrice;
    shop.shop_immunity_price = t.immunityPrice;
    shop.shop_laser_prise = t.laserPrice;
    addShopButton(scene, parts, shop, *parts.uiManager);
    addShopPanel(scene, parts, shop);
    // The one optional part: without a platform manager this link is skipped, while the canvases
    // and the UI and game managers are used unchecked and must be set.
    if (parts.platformManager) parts.platformManager->shopManager = &shop;
}

} // namespace scenes
