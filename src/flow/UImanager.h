#pragma once
// Shows and hides the transient interface over the play field: the bonus
// button (grows in at once, shrinks away after a delay that a new show
// cancels), the shop button (through the shop, with the same delay), the
// three advertisement popups and the tutorial window.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ShopManager;

class UImanager : public eng::Component {
public:
    eng::Ref<eng::GameObject> bonus_button;      // editor-set
    eng::Ref<eng::GameObject> watch_AD_screen;   // editor-set
    eng::Ref<eng::GameObject> success_AD_screen; // editor-set
    eng::Ref<eng::GameObject> error_AD_screen;   // editor-set
    eng::RoutineHandle delayBonusHideCoroutine = 0;
    eng::Ref<eng::GameObject> tutorial_window; // editor-set
    eng::Ref<ShopManager> shop_manager;        // editor-set
    eng::RoutineHandle delayShopButtonCoroutine = 0;

    void ShowBonusButton();
    void HideBonusButton();
    bool IsBonusButtonActive() const;

    void ShowShopButton();
    void HideShopButton();
    // Both buttons go at once, without the delay: for a run that has ended.
    void HidePlatformButtonsNow();

    void ShowWatchAdScreen() { setShown(watch_AD_screen, true); }
    void HideWatchAdScreen() { setShown(watch_AD_screen, false); }
    void ShowSuccessAdScreen() { setShown(success_AD_screen, true); }
    void HideSuccessAdScreen() { setShown(success_AD_screen, false); }
    void ShowErrorAdScreen() { setShown(error_AD_screen, true); }
    void HideErrorAdScreen() { setShown(error_AD_screen, false); }

    void ShowTutorial() { setShown(tutorial_window, true); }
    void HideTutorial() { setShown(tutorial_window, false); }

    void writeReport(nlohmann::json& game) const override;

private:
    static void setShown(const eng::Ref<eng::GameObject>& object, bool shown);
    // Stops a pending delayed hide and forgets its handle.
    void cancel(eng::RoutineHandle& pendingHide);
    eng::Routine delayBonusHide();
    void shrinkBonusButton();
    eng::Routine deactivateBonusLater();
    eng::Routine delayShopButtonHide();
};

} // namespace game
