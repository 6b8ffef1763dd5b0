// Enter and Space as a keyboard's tap on a window's main button: only the
// button a tap would reach takes the key, whatever order the windows update in.
#include "support/GameFixture.h"

#include "flow/KeyPressesButton.h"
#include "platform/ui/Button.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace {

using testing_support::GameFixture;
namespace ui = scenes::ui;

class KeyPresses : public GameFixture {
protected:
    int lowerPressed = 0, upperPressed = 0;
    eng::GameObject* upperCanvas = nullptr;

    // Two windows with their buttons in the same place; the lower one is made
    // (and so updated) first.
    void loadTwoWindows() {
        loadRig({0, 0}, [this](eng::Scene& s, eng::GameObject&) {
            for (int layer = 0; layer < 2; ++layer) {
                eng::GameObject& canvas = ui::canvas(s, layer ? "Upper" : "Lower", layer ? 10 : 5);
                int& count = layer ? upperPressed : lowerPressed;
                eng::Button& b =
                    ui::button(s, canvas, layer ? "Upper Button" : "Lower Button", {{0.5f, 0.5f}, {}, {500, 200}}, "OK",
                               scenes::palette::accent, [&count] { ++count; });
                canvas.addComponent<game::KeyPressesButton>().button = &b;
                if (layer) upperCanvas = &canvas;
            }
        });
    }
    void release(eng::Key key) {
        pressKey(key);
        frames(1);
    }
};

TEST_F(KeyPresses, OnlyTheUncoveredButtonTakesTheKeyAndOnlyOnce) {
    loadTwoWindows();
    release(eng::Key::Return);
    EXPECT_EQ(upperPressed, 1);
    EXPECT_EQ(lowerPressed, 0) << "covered by the upper window";

    upperCanvas->setActive(false);
    release(eng::Key::Space);
    EXPECT_EQ(lowerPressed, 1);
    EXPECT_EQ(upperPressed, 1);

    engine->input().injectKey(eng::Key::Space, true);
    frames(3);
    EXPECT_EQ(lowerPressed, 1) << "a held key presses nothing until it is let go";
}

} // namespace
