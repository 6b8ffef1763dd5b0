// The start screen driven as a player would: the camera slides between
// the panels, the steering switch (saved at once, shown by its pictures and
// used by the rocket in the next run), the volume slider and its text
// across launches, the statistics from the save file, and the keyboard.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../support/GameFixture.h"
#include "app/Report.h"
#include "menu/MenuCameraMovement.h"
#include "menu/MenuManager.h"
#include "menu/UIFlipImage.h"
#include "menu/UIRotatorImage.h"
#include "persistence/DataManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rocket/CustomDragRotate.h"
#include "scenes/tuning/MenuTuning.h"

namespace {

// Plays the Menu scene through injected taps, touches and keys, then reads the outcome from scene
// objects, the report, the audio device and the save file. A test that needs stored data writes it
// with saveRecord before loadMenu, because the menu shows what it finds when it loads. The lookups
// search the active scene, so objects have to be looked up again after a scene change. Replacing
// `engine` stands for a new launch: the save file stays, the old scene does not.
class MainMenu : public testing_support::GameFixture {
protected:
    void loadMenu() {
        engine->loadSceneNow("Menu");
        frames(2);
    }
    // The object named `name` under the object named `under`.
    eng::GameObject& at(const std::string& under, const std::string& name) {
        // The search starts at a named panel because object names repeat: both the options and the
        // statistics panel have a "Back Button".
        eng::GameObject* root = scene().find(under);
        if (!root) throw std::runtime_error("no " + under);
        eng::GameObject* found = search(root->transform(), name);
        // Throwing instead of returning null stops the test at the missing object and names it.
        // The browser test relies on this to prove that there is no Quit button.
        if (!found) throw std::runtime_error("no " + name + " under " + under);
        return *found;
    }
    // The named object must carry the Text itself; a Text on one of its children is not looked
    // for.
    eng::Text& text(const std::string& under, const std::string& name) {
        return *at(under, name).getComponent<eng::Text>();
    }
    // A tap, then the slide it starts.
    void press(const std::string& under, const std::string& name) {
        tap(at(under, name));
        // The extra 0.1 seconds let the camera come to rest, so positions read after press() are
        // final. Buttons that start no slide, such as the direction switch, use tap() alone.
        seconds(scenes::tuning::menu.slideDuration + 0.1);
    }
    // The main panel is at 0, the options at minus stopDistance and the statistics at plus
    // stopDistance.
    float cameraX() { return eng::Camera::main(scene())->transform().position().x; }
    // Builds a new report on every call, so a value read earlier does not follow later changes.
    nlohmann::json menuReport() { return app::buildReport(*engine, 1)["game"]["menu"]; }
    // A failed ASSERT leaves only this helper; the test is marked as failed but carries on.
    void saveRecord(const game::GameData& data) { ASSERT_TRUE(game::SaveSystem::SaveData(data)); }

private:
    // Depth first: a child is compared before its own children are searched, and the first match
    // wins. The starting object is not compared, and null means that nothing below it has the
    // name.
    static eng::GameObject* search(eng::Transform& t, const std::string& name) {
        for (eng::Transform* c : t.children()) {
            if (c->gameObject().name() == name) return &c->gameObject();
            if (eng::GameObject* g = search(*c, name)) return g;
        }
        return nullptr;
    }
};

TEST_F(MainMenu, CameraSlidesBetweenThePanelsAndEachPressClicks) {
    loadMenu();
    const float stop = scenes::tuning::menu.stopDistance;
    // Taken while the main panel is in view, where the title is centred. The cards of the other
    // panels must later reach this same x on the screen.
    const float middle = screenCentre(*scene().find("Title")).x;
    struct Step {
        const char* under;
        const char* button;
        float cameraX;
        const char* panel;
        const char* shown; // a card of the panel that should now be in the middle of the screen
    };
    // The order matters, as each step starts from the panel where the one before ended: main,
    // options, main, statistics, main.
    const Step steps[] = {
        {"Main Panel", "Options Button", -stop, "options", "Steering Card"},
        {"Options Panel", "Back Button", 0, "main", "Best Badge"},
        {"Main Panel", "Statistics Button", stop, "statistics", "Counters Card"},
        {"Statistics Panel", "Back Button", 0, "main", "Best Badge"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        // Clears the click of the step before, so the sound found below belongs to this press.
        silence("UIClick");
        press(s.under, s.button);
        EXPECT_TRUE(soundPlaying("UIClick"));
        EXPECT_NEAR(cameraX(), s.cameraX, 1e-3f);
        EXPECT_EQ(menuReport()["panel"], s.panel);
        EXPECT_NEAR(screenCentre(*scene().find(s.shown)).x, middle, 1.f);
    }
}

// The same key does two things, depending on the panel in view: from the statistics it slides back
// to the main panel without quitting, and from there it asks to quit. The key is let go in between
// so that the second injection is a new press.
TEST_F(MainMenu, EscapeGoesBackToTheMainPanelThenQuits) {
    loadMenu();
    press("Main Panel", "Statistics Button");
    engine->input().injectKey(eng::Key::Escape, true);
    frames(1);
    engine->input().injectKey(eng::Key::Escape, false);
    seconds(0.6);
    EXPECT_NEAR(cameraX(), 0, 1e-3f);
    EXPECT_FALSE(engine->quitRequested());
    engine->input().injectKey(eng::Key::Escape, true);
    frames(1);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenu, InABrowserNothingInTheMenuEndsTheGame) {
    // The platform name has to be set before the menu loads, so that the scene is built without
    // its Quit button.
    engine->setPlatformName("Emscripten");
    loadMenu();
    EXPECT_THROW(at("Main Panel", "Quit Button"), std::runtime_error) << "no Quit button";
    // The main panel is in view here, the place where Escape quits on other platforms.
    engine->input().injectKey(eng::Key::Escape, true);
    frames(1);
    engine->input().injectKey(eng::Key::Escape, false);
    frames(1);
    EXPECT_FALSE(engine->quitRequested()) << "an ended program leaves a black page";
    EXPECT_EQ(engine->activeSceneName(), "Menu");
}

TEST_F(MainMenu, EnterOrSpaceStartsARun) {
    for (eng::Key key : {eng::Key::Return, eng::Key::Space}) {
        // Loaded anew for each key, because the pass before ended in the Game scene.
        loadMenu();
        engine->input().injectKey(key, true);
        frames(2);
        EXPECT_EQ(engine->activeSceneName(), "Menu") << "the run starts when the key is let go, not held into it";
        engine->input().injectKey(key, false);
        frames(1);
        EXPECT_EQ(engine->activeSceneName(), "Game");
    }
}

TEST_F(MainMenu, ArrowKeysSlideBetweenThePanelsAndEnterActsOnThePanelInView) {
    loadMenu();
    // Press and release each get a frame of their own, since Enter acts only on release. The wait
    // then lets a slide finish before the next key.
    auto key = [this](eng::Key k) {
        engine->input().injectKey(k, true);
        frames(1);
        engine->input().injectKey(k, false);
        frames(1);
        seconds(scenes::tuning::menu.slideDuration + 0.1);
    };
    struct Step {
        eng::Key key;
        const char* panel;
    };
    // The repeated keys test the two ends: Right on the statistics and Left on the options stay
    // where they are instead of wrapping round. The presses run main, statistics, statistics,
    // main, options, options.
    const Step slides[] = {{eng::Key::Right, "statistics"},
                           {eng::Key::Right, "statistics"},
                           {eng::Key::Left, "main"},
                           {eng::Key::Left, "options"},
                           {eng::Key::Left, "options"}};
    for (const Step& s : slides) {
        key(s.key);
        EXPECT_EQ(menuReport()["panel"], s.panel);
    }
    key(eng::Key::Return);
    EXPECT_EQ(engine->activeSceneName(), "Menu") << "a run starts only from the main panel";
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->isRocketRotationClockWise) << "Enter presses the options panel's switch";
    // One step right leads from the options back to the main panel, where the same Enter key now
    // starts a run instead of turning the switch.
    key(eng::Key::Right);
    key(eng::Key::Return);
    EXPECT_EQ(engine->activeSceneName(), "Game");
}

TEST_F(MainMenu, TheMainPanelShowsTheProgramsVersion) {
    loadMenu();
    // Compared with the engine's own version, so the test needs no edit when the number changes.
    EXPECT_EQ(text("Main Panel", "Version").text, eng::Engine::version());
    EXPECT_TRUE(at("Main Panel", "Version").activeInHierarchy());
}

TEST_F(MainMenu, DirectionSwitchIsSavedShownAndUsedByTheRocketInTheNextRun) {
    loadMenu();
    press("Main Panel", "Options Button");
    auto* rotator = scene().findObjectOfType<game::UIRotatorImage>();
    eng::GameObject& icon = at("Options Panel", "Switch Direction Button Icon");
    // The starting text and swing are kept so that the second tap can be checked for restoring
    // exactly what was there.
    const std::string before = text("Options Panel", "Steering Direction").text;
    const bool swingBefore = rotator->clockwise;

    silence("UIClick");
    tap(at("Options Panel", "Switch Direction Button"));
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->isRocketRotationClockWise) << "saved at once";
    EXPECT_TRUE(soundPlaying("UIClick"));
    EXPECT_LT(icon.transform().localScale().x, 0) << "the button's arrow is mirrored";
    EXPECT_NE(rotator->clockwise, swingBefore) << "the rocket picture swings the other way";
    EXPECT_EQ(text("Options Panel", "Steering Direction").text, "Drag right: the nose turns left");
    EXPECT_EQ(menuReport()["rotationClockwise"], true);

    // The switch toggles: three taps in this test take the stored flag from false to true, back to
    // false and to true again. The run below therefore starts with the direction that differs from
    // the default.
    tap(at("Options Panel", "Switch Direction Button"));
    EXPECT_FALSE(saved()->isRocketRotationClockWise) << "twice restores the setting";
    EXPECT_GT(icon.transform().localScale().x, 0);
    EXPECT_EQ(rotator->clockwise, swingBefore);
    EXPECT_EQ(text("Options Panel", "Steering Direction").text, before);

    tap(at("Options Panel", "Switch Direction Button"));
    press("Options Panel", "Back Button");
    tap(at("Main Panel", "Play Button"));
    frames(1);
    ASSERT_EQ(engine->activeSceneName(), "Game");
    // Read from the Game scene, which has replaced the menu; `icon` and `rotator` belong to the
    // old scene and must not be used from here on.
    auto* steering = scene().findWithTag("Player")->getComponent<game::CustomDragRotate>();
    EXPECT_EQ(steering->rotationClockwise, 1) << "the rocket turns the chosen way";
}

// The stored flag and the picture's flag have opposite senses: a stored true shows as clockwise
// false on UIRotatorImage and as a mirrored arrow with a negative x scale.
TEST_F(MainMenu, StoredDirectionIsShownByThePicturesAtStart) {
    game::GameData data;
    data.isRocketRotationClockWise = true;
    data.master_volume = 1;
    saveRecord(data);
    loadMenu();
    EXPECT_LT(at("Options Panel", "Switch Direction Button Icon").transform().localScale().x, 0);
    EXPECT_FALSE(scene().findObjectOfType<game::UIRotatorImage>()->clockwise);
    EXPECT_EQ(text("Options Panel", "Steering Direction").text, "Drag right: the nose turns left");
}

TEST_F(MainMenu, VolumeSliderIsHeardAtOnceShownAsPercentAndKeptForTheNextLaunch) {
    loadMenu();
    press("Main Panel", "Options Button");
    eng::GameObject& slider = at("Options Panel", "Volume Slider");
    EXPECT_EQ(text("Options Panel", "Volume Percent").text, "100") << "a first launch plays at full volume";
    // Capture starts after the menu has loaded and slid, so only messages from the idle second are
    // counted.
    eng::LogCapture log;
    seconds(1);
    EXPECT_EQ(log.count("Setting volume"), 0) << "an untouched slider does not fill the log";

    // Press a quarter of the way along the track, then let go.
    const eng::Vec2 middle = screenCentre(slider);
    // The slider's size is in layout units on a width of 1080, while touches are in output pixels.
    // On an output 540 wide, a slider of 600 units would cover 600 * 540 / 1080 = 300 pixels.
    const float width =
        slider.getComponent<eng::UiRect>()->size.x * eng::Camera::main(scene())->outputSize().w / 1080.f;
    const eng::Vec2 quarter{middle.x - width * 0.25f, middle.y};
    silence("UIClick");
    engine->input().injectTouchDown(0, quarter);
    frames(2);
    // Read while the finger is still down, so the checks that follow show the volume changing
    // during the drag. The bounds only ask for roughly a quarter; later checks compare with this
    // exact value.
    const float value = slider.getComponent<eng::Slider>()->value();
    EXPECT_GT(value, 0.15f);
    EXPECT_LT(value, 0.35f);
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), value) << "heard at once";
    EXPECT_FLOAT_EQ(the<game::AudioManager>().volume, value);
    // The percentage is cut, not rounded: 0.257 shows as 25.
    EXPECT_EQ(text("Options Panel", "Volume Percent").text, std::to_string(static_cast<int>(value * 100)));
    // Letting go is what plays the click and writes the volume to the save file.
    engine->input().injectTouchUp(0, quarter);
    frames(1);
    EXPECT_TRUE(soundPlaying("UIClick")) << "a click at the new volume";
    ASSERT_TRUE(saved());
    EXPECT_FLOAT_EQ(saved()->master_volume, value) << "kept at once";

    // The next launch.
    engine.reset();
    // The master volume is read without an engine object, so it could outlast the old one. Setting
    // it to 1 ensures that the value found after loading came from the save file.
    eng::AudioDevice::setMasterVolume(1);
    engine = std::make_unique<eng::Engine>();
    scenes::registerScenes(*engine);
    loadMenu();
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), value);
    EXPECT_FLOAT_EQ(scene().find("Volume Slider")->getComponent<eng::Slider>()->value(), value);
    EXPECT_EQ(text("Options Panel", "Volume Percent").text, std::to_string(static_cast<int>(value * 100)));
    EXPECT_FLOAT_EQ(menuReport()["volume"].get<float>(), value);
}

// The save file comes with the first run or setting: a launch that only
// looked at the menu leaves none, one that quits mid-drag keeps the volume.
TEST_F(MainMenu, QuittingWritesASaveOnlyForAVolumeNotYetSaved) {
    loadMenu();
    // Going to the background, returning and quitting are all tried with nothing changed; none of
    // them may create a file.
    engine->notifyPause(true);
    engine->notifyPause(false);
    engine->notifyQuit();
    EXPECT_FALSE(saved()) << "nothing changed, yet a save file was written";

    // The next launch goes to the background with the slider held.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    scenes::registerScenes(*engine);
    loadMenu();
    the<game::AudioManager>().SetVolume(0.4f); // as the held slider sets it
    // The volume was set without letting go of a slider, so nothing has saved it yet. The pause
    // has to write it, because a mobile system may end an app in the background without further
    // notice.
    engine->notifyPause(true);
    ASSERT_TRUE(saved());
    EXPECT_FLOAT_EQ(saved()->master_volume, 0.4f);
}

TEST_F(MainMenu, StatisticsPanelShowsTheSaveFile) {
    loadMenu();
    EXPECT_EQ(text("Statistics Panel", "total_cubes Value").text, "0");
    EXPECT_TRUE(at("Statistics Panel", "No Record Hint").activeSelf()) << "a new player has no record yet";

    game::GameData settingsOnly; // the volume and the steering set before any run
    settingsOnly.master_volume = 0.3f;
    settingsOnly.isRocketRotationClockWise = true;
    saveRecord(settingsOnly);
    loadMenu();
    EXPECT_TRUE(at("Statistics Panel", "No Record Hint").activeSelf()) << "settings alone are not a record";

    // Every statistic gets a different number, so a row that shows the wrong field fails. Cubes to
    // spend (23) and lifetime cubes (17) differ for the same reason.
    game::GameData data;
    data.highScore = 12;
    data.cubes = 23;
    data.master_volume = 1;
    data.total_score = 40;
    data.total_cubes = 17;
    data.total_deaths_platform = 3;
    data.total_deaths_asteroids = 4;
    data.total_deaths_moon = 5;
    data.total_run_out_of_fuel = 6;
    data.total_fuel_cans_used = 7;
    data.total_magnet_used = 8;
    data.total_immunity_used = 9;
    data.total_lasers_used = 10;
    saveRecord(data);
    loadMenu();
    EXPECT_EQ(text("Statistics Panel", "Best Score Value").text, "12");
    EXPECT_EQ(text("Main Panel", "Best Value").text, "12");
    EXPECT_EQ(text("Main Panel", "CubeCount").text, "23") << "the cubes to spend, beside the lifetime count";
    const std::pair<const char*, const char*> rows[] = {
        {"total_score", "40"},           {"total_cubes", "17"},      {"total_deaths_platform", "3"},
        {"total_deaths_asteroids", "4"}, {"total_deaths_moon", "5"}, {"total_run_out_of_fuel", "6"},
        {"total_fuel_cans_used", "7"},   {"total_magnet_used", "8"}, {"total_immunity_used", "9"},
        {"total_lasers_used", "10"},
    };
    // Each row is found by its field name plus " Value" or " Title", so renaming an object in the
    // scene breaks this lookup. The title shown must not be the raw field name.
    for (const auto& [field, value] : rows) {
        EXPECT_EQ(text("Statistics Panel", std::string(field) + " Value").text, value) << field;
        EXPECT_NE(text("Statistics Panel", std::string(field) + " Title").text, field) << "a readable name";
    }
    EXPECT_FALSE(at("Statistics Panel", "No Record Hint").activeSelf());
}

// One save would leave no backup, so the same record is saved twice before the main file is
// removed. The menu then has only the backup to read its numbers from.
TEST_F(MainMenu, APlayerWhoseSaveFileWentMissingStillSeesTheirRecord) {
    game::GameData first;
    first.highScore = 9;
    first.cubes = 41;
    first.total_cubes = 63;
    first.master_volume = 1;
    saveRecord(first);
    saveRecord(first); // the second save keeps the first as the backup
    std::filesystem::remove(game::SaveSystem::path());
    loadMenu();
    EXPECT_EQ(text("Main Panel", "Best Value").text, "9");
    EXPECT_EQ(text("Statistics Panel", "total_cubes Value").text, "63");
    EXPECT_EQ(text("Main Panel", "CubeCount").text, "41");
    EXPECT_FALSE(at("Statistics Panel", "No Record Hint").activeSelf());
}

// The scene holds just the menu and its two pictures, with no manager for data or sound. The
// pictures must still turn when the switch is called, and the missing managers must cause neither
// a crash nor a save file.
TEST_F(MainMenu, SwitchWithoutDataOrAudioManagerStillTurnsThePictures) {
    engine->registerScene("Bare Menu", [](eng::Scene& s) {
        s.beginConstruction();
        eng::GameObject& rocket = s.createObject("Rocket Picture");
        eng::GameObject& arrow = s.createObject("Arrow Picture");
        eng::GameObject& o = s.createObject("Menu");
        auto& swing = o.addComponent<game::UIRotatorImage>();
        swing.object_to_rotate = &rocket;
        auto& flip = o.addComponent<game::UIFlipImage>();
        flip.image = &arrow;
        auto& menu = o.addComponent<game::MenuManager>();
        // The menu reaches both pictures through these pointers, so they are set before
        // construction ends and the first frame runs.
        menu.options_rocket_controls_rocket_image = &swing;
        menu.options_rocket_controls_button_image = &flip;
        s.endConstruction();
    });
    engine->loadSceneNow("Bare Menu");
    frames(1);
    // Called directly because this scene has no button to tap.
    the<game::MenuManager>().OptionsFlipRocketControls();
    EXPECT_FALSE(the<game::UIRotatorImage>().clockwise);
    EXPECT_TRUE(the<game::UIFlipImage>().isFlipped);
    EXPECT_LT(scene().find("Arrow Picture")->transform().localScale().x, 0);
    EXPECT_FALSE(saved()) << "nothing to save with";
}

} // namespace
