// The transient interface of a run in the real "Game" scene: the tutorial on
// a first launch, the bonus button's delayed hide, the popups, the shop
// button sliding in on a shop platform and out after the rocket leaves, and
// the floating messages.
#include "PowerUpFixture.h"

#include <cstdio>

#include "flow/FloatingText.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace {

using testing_support::PowerUpFixture;

// Plays the Game scene and checks the windows, buttons and messages that come and go during a run.
// A test begins with startGame for a returning player or loadGameAsOpened for a first launch, then
// taps, presses keys or calls the UImanager and lets seconds pass. Delays and animations are
// checked by sampling state, scale, position or opacity shortly before and after the moment of
// change. The pause tests also tell game time, which stops, from real time, which runs on.
class HudPopups : public PowerUpFixture {
protected:
    // Makes an inactive button and hands it to the UImanager, so that showing and hiding have an
    // object to work on. Call it after startGame, because it needs the loaded scene.
    eng::GameObject& bonusButton() {
        eng::GameObject& b = scene().createObject("Bonus Button", &ui().gameObject().transform());
        b.setActive(false);
        ui().bonus_button = &b;
        return b;
    }
    float scaleOf(eng::GameObject& o) { return o.transform().localScale().x; }
    // Searches the scene anew on each call, so a message that has gone is no longer in the list.
    // Pointers from an earlier call are good only while their message exists.
    std::vector<game::FloatingText*> messages() {
        std::vector<game::FloatingText*> out;
        scene().findObjectsOfType(out);
        return out;
    }
};

TEST_F(HudPopups, AFirstLaunchOpensTheTutorialAndClosingItIsSavedForGood) {
    loadGameAsOpened();
    eng::GameObject& window = *ui().tutorial_window;
    ASSERT_TRUE(window.activeSelf());
    EXPECT_EQ(text("Tutorial Text 1"), "Tap, then quickly press and hold to fire the engine");
    EXPECT_EQ(text("Tutorial Text 2"), "Drag sideways to turn");
    // The window takes the touches: while the player reads, nothing may hit the rocket.
    const eng::Vec3 rocketAt = rocketObject->transform().position();
    seconds(20);
    EXPECT_EQ(engine->time().timeScale, 0) << "the run goes on behind the tutorial";
    EXPECT_EQ(rocketObject->transform().position(), rocketAt);
    tap(object("Tutorial Close Button"));
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(engine->time().timeScale, 1);
    EXPECT_FALSE(rocketObject->getComponent<game::Player>()->fireActive) << "the close tap fired the engine";
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->tutorial_done);

    engine->loadSceneNow("Game");
    frames(1);
    EXPECT_FALSE(ui().tutorial_window->activeSelf()) << "the tutorial came back after it was closed";
}

TEST_F(HudPopups, OnAKeyboardEnterOrSpaceClosesTheTutorialWithoutFiring) {
    for (eng::Key key : {eng::Key::Return, eng::Key::Space}) {
        SCOPED_TRACE(key == eng::Key::Return ? "Enter" : "Space");
        // The first round saves the tutorial as done, so without this the second key would start
        // as a returning player and find no window.
        std::remove(savePath().c_str());
        loadGameAsOpened();
        ASSERT_TRUE(ui().tutorial_window->activeSelf());
        engine->input().injectKey(key, true);
        // The key is held for two frames to show that the press alone does not close the window.
        // As closing waits for the release, the key is no longer down when play resumes.
        frames(2);
        EXPECT_TRUE(ui().tutorial_window->activeSelf()) << "closed before the key was let go";
        engine->input().injectKey(key, false);
        frames(2);
        EXPECT_FALSE(ui().tutorial_window->activeSelf());
        EXPECT_FALSE(player().fireActive);
        ASSERT_TRUE(saved());
        EXPECT_TRUE(saved()->tutorial_done);
    }
}

TEST_F(HudPopups, AReturningPlayerSeesNoTutorial) {
    startGame(0);
    EXPECT_FALSE(ui().tutorial_window->activeSelf());
}

TEST_F(HudPopups, BonusButtonHidesAfterADelayThatAShowCancels) {
    startGame(0);
    eng::GameObject& b = bonusButton();
    ui().ShowBonusButton();
    seconds(0.6);
    EXPECT_TRUE(ui().IsBonusButtonActive());
    EXPECT_FLOAT_EQ(scaleOf(b), 1);

    // A show within the first second keeps it, at full size.
    ui().HideBonusButton();
    // Still inside the 1 s wait before the shrink. The 2 s after the new show run past the moment
    // the old hide would have switched the button off.
    seconds(0.8);
    ui().ShowBonusButton();
    seconds(2);
    EXPECT_TRUE(ui().IsBonusButtonActive());
    EXPECT_FLOAT_EQ(scaleOf(b), 1);

    // Otherwise it shrinks away and is off 1.5 s after the hide.
    ui().HideBonusButton();
    // 1 s of waiting plus 0.25 s of a 0.5 s shrink: about halfway, so the limits are loose and do
    // not depend on the curve.
    seconds(1.25);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_GT(scaleOf(b), 0.2f);
    EXPECT_LT(scaleOf(b), 0.8f);
    // 1.25 + 0.35 = 1.6 s, just past the end of the shrink.
    seconds(0.35);
    EXPECT_FALSE(ui().IsBonusButtonActive());

    // Shown again, it grows in from nothing.
    ui().ShowBonusButton();
    frames(1);
    EXPECT_LT(scaleOf(b), 0.1f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(scaleOf(b), 1);
}

TEST_F(HudPopups, PopupsAndTutorialOpenAndCloseOnRequest) {
    startGame(0);
    struct Case {
        const char* name;
        // Pointers to members let one loop drive all four windows; each row names the field with
        // the two methods that should switch it.
        eng::Ref<eng::GameObject> game::UImanager::*field;
        void (game::UImanager::*show)();
        void (game::UImanager::*hide)();
    };
    const Case cases[] = {
        {"watch", &game::UImanager::watch_AD_screen, &game::UImanager::ShowWatchAdScreen,
         &game::UImanager::HideWatchAdScreen},
        {"success", &game::UImanager::success_AD_screen, &game::UImanager::ShowSuccessAdScreen,
         &game::UImanager::HideSuccessAdScreen},
        {"error", &game::UImanager::error_AD_screen, &game::UImanager::ShowErrorAdScreen,
         &game::UImanager::HideErrorAdScreen},
        {"tutorial", &game::UImanager::tutorial_window, &game::UImanager::ShowTutorial, &game::UImanager::HideTutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::UImanager& m = ui();
        // A window the scene did not provide is made here. It starts inactive, so that the show
        // has something to change.
        if (!(m.*c.field)) {
            eng::GameObject& popup = scene().createObject(c.name, &m.gameObject().transform());
            popup.setActive(false);
            m.*c.field = &popup;
        }
        (m.*c.show)();
        EXPECT_TRUE((m.*c.field)->activeSelf());
        (m.*c.hide)();
        EXPECT_FALSE((m.*c.field)->activeSelf());
    }
    // Without its popup an operation does nothing.
    ui().watch_AD_screen.reset();
    // There is nothing to compare afterwards: the call passes if it returns without using the
    // empty reference.
    ui().ShowWatchAdScreen();
}

TEST_F(HudPopups, ShopButtonSlidesInWhileTheRocketRestsAndOutAfterItLeaves) {
    startGame(0);
    EXPECT_TRUE(shopButtonHidden());
    reachShopButton();
    EXPECT_TRUE(shopButtonShown());

    // Lift off: the button stays a second, then slides away.
    place(rocketObject->transform().position().xy() + eng::Vec2{0, 6}, {0, 3});
    // Inside the 1 s wait. With the next 1.5 s it comes to 2.3 s, enough for the wait and the
    // slide out.
    seconds(0.8);
    EXPECT_TRUE(shopButtonShown());
    seconds(1.5);
    EXPECT_TRUE(shopButtonHidden());

    // A show during the pending hide cancels it.
    ui().ShowShopButton();
    seconds(1.2);
    ui().HideShopButton();
    // Half of the wait is over when the new show comes. The check is 2 s after the hide, so a hide
    // that was not cancelled would have moved the button away.
    seconds(0.5);
    ui().ShowShopButton();
    seconds(1.5);
    EXPECT_TRUE(shopButtonShown());
}

// The run waits while the shop is open; a button caught sliding in still
// arrives, instead of staying half off the screen.
TEST_F(HudPopups, TheShopButtonFinishesItsSlideWhileTheShopIsOpen) {
    startGame(0);
    restOnShopPlatform();
    seconds(0.1);
    ASSERT_FALSE(shopButtonShown()) << "still on its way";
    tap(object("Shop Button"));
    ASSERT_TRUE(shop().shop->activeSelf());
    seconds(1.2);
    EXPECT_TRUE(shopButtonShown());
}

// A wreck sends no leave to the landing zone it crashed in: the run's end
// takes the platform's buttons and the messages in flight away instead.
TEST_F(HudPopups, ACrashOnAShopAndBonusPlatformTakesItsButtonsAndMessagesAway) {
    startGame(0);
    game::Platform& platform = restOnShopPlatform();
    platform.isBonus = true;
    seconds(1.2);
    ASSERT_TRUE(shopButtonShown());
    ASSERT_TRUE(ui().IsBonusButtonActive());
    gm().SpawnFloatingText("Free fuel");
    frames(1);
    ASSERT_EQ(messages().size(), 1u);

    crashRocket();
    frames(1);
    EXPECT_TRUE(messages().empty()) << "the message stayed among the game-over lines";
    tap(object("Bonus Button")); // both still on their way out
    EXPECT_FALSE(ui().watch_AD_screen->activeSelf()) << "the bonus offer opened over the game-over screens";
    tap(object("Shop Button"));
    EXPECT_FALSE(shop().shop->activeSelf()) << "the shop opened over the game-over screens";
    seconds(1.2);
    EXPECT_TRUE(shopButtonHidden());
    EXPECT_FALSE(ui().IsBonusButtonActive());

    // A continue (the ad's reward, offered after the title) sets the rocket
    // back down on the platform: its buttons come back.
    seconds(3);
    tap(object("Tap To Continue"));
    ASSERT_TRUE(scene().find("Continue Panel"));
    gm().ContinueGame();
    seconds(2.5);
    EXPECT_TRUE(shopButtonShown());
    EXPECT_TRUE(ui().IsBonusButtonActive());
    tap(object("Shop Button"));
    EXPECT_TRUE(shop().shop->activeSelf());
}

TEST_F(HudPopups, FreeFuelRisesGrowsThenFadesAndGoes) {
    startGame(0);
    gm().SpawnFloatingText("Free fuel");
    gm().SpawnFloatingText("Free fuel");
    frames(1);
    ASSERT_EQ(messages().size(), 2u);
    eng::GameObject& spawn = *scene().findWithTag("Floating text spawn");
    for (game::FloatingText* m : messages()) {
        EXPECT_EQ(m->text->text, "Free fuel");
        EXPECT_EQ(m->transform().parent(), &spawn.transform());
    }
    // The reference is good only while its message lives, so label must not be used after the last
    // wait below.
    eng::Text& label = *messages()[0]->text;
    const float startY = label.transform().position().y;
    EXPECT_EQ(messages()[1]->text->transform().position(), label.transform().position()) << "the two do not overlap";

    // Three samples of one life: full size and opaque at 3 s, shrinking and fading at 6 s, gone at
    // 9.1 s.
    seconds(3);
    EXPECT_NEAR(label.transform().localScale().x, 1, 0.01f);
    EXPECT_GT(label.transform().position().y, startY);
    EXPECT_FLOAT_EQ(label.opacity, 1);
    seconds(3);
    EXPECT_LT(label.opacity, 0.6f);
    EXPECT_LT(label.transform().localScale().x, 0.6f);
    seconds(3.1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(HudPopups, AMessageMadeWhilePausedWaitsButItsFadeFollowsRealTime) {
    startGame(0);
    gm().SpawnFloatingText("Free fuel");
    frames(1);
    eng::Text& label = *messages().at(0)->text;
    const eng::Vec3 at = label.transform().position();
    seconds(3.2); // grown in; the fade has begun
    const float before = label.opacity;
    const eng::Vec3 risen = label.transform().position();
    EXPECT_GT(risen.y, at.y);

    // The same call pauses and resumes, so the calls must stay in pairs or the later steps run in
    // the wrong state.
    gm().PauseGameSwitch();
    seconds(2);
    EXPECT_EQ(label.transform().position(), risen) << "it moved during the pause";
    EXPECT_LT(label.opacity, before - 0.2f) << "the fade stood still during the pause";
    gm().PauseGameSwitch();

    // Made during a pause, a message stays where it is and as small as it starts.
    gm().PauseGameSwitch();
    gm().SpawnFloatingText("Later");
    seconds(1);
    game::FloatingText* later = nullptr;
    // Looks for the message by its words, because the first one may still be in the scene and the
    // order of the list is not relied on.
    for (game::FloatingText* m : messages())
        if (m->message == "Later") later = m;
    ASSERT_TRUE(later);
    EXPECT_FLOAT_EQ(later->text->transform().localScale().x, 0);
    gm().PauseGameSwitch();
    // Growth starts only with game time, so one second after resuming it is past half size.
    seconds(1);
    EXPECT_GT(later->text->transform().localScale().x, 0.5f);
}

} // namespace
