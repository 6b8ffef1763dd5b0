#pragma once
// The shop: a panel that sells a fuel can, the asteroid repeller, the shield
// and a laser charge for cubes. Each product has a sub-panel (named "Fuel",
// "Magnet", "Shield" or "Lasers") with a price label and a buy button; what
// cannot be bought now is greyed and its button disabled. The shop button
// slides on and off the screen between two location objects.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Button;
}

namespace game {

class PowerUpManager;

class ShopManager : public eng::Component {
public:
    eng::Ref<eng::Button> shop_button; // editor-set
    eng::Ref<eng::GameObject> shop;    // editor-set: the panel
    eng::Ref<PowerUpManager> powerups;
    eng::Ref<eng::GameObject> shop_fuel, shop_magnet, shop_immunity, shop_laser; // editor-set
    bool shop_fuel_active = true, shop_magnet_active = true, shop_immunity_active = true, shop_laser_active = true;
    std::int32_t shop_fuel_price = 0, shop_magnet_price = 0, shop_immunity_price = 0,
                 shop_laser_prise = 0; // editor-set

    void ShowShop(bool show);
    // "fuel", "magnet", "immunity" or "laser".
    void Buy(const std::string& key);
    // Grants without payment: by the sub-panel's name, or by that name directly.
    void GivePowerUp(const eng::GameObject& product);
    void GivePowerUp(std::string_view productName);
    void RefreshShop();
    void ShowProduct(eng::GameObject& product);
    void HideProduct(eng::GameObject& product);
    void ShowButton();
    void HideButton();

    void start() override;
    void writeReport(nlohmann::json& game) const override;

private:
    void BuyProduct(eng::GameObject* product, int price);
    static bool CanBuy(int money, int price) { return money >= price; }
    bool IsProductAvailable(const eng::GameObject& product) const;
    void RefreshProduct(eng::GameObject* product, int price, bool& active);
    void UpdatePriceAll();
    void UpdateProductPrice(eng::GameObject* product, int price);
    void slideButtonTo(const char* location);
    int cubes() const;

    eng::TweenHandle slide_;
    eng::Ref<eng::GameObject> slideTarget_;
};

} // namespace game
