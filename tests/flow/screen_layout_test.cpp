// Every screen of the game, laid out at phone and desktop window sizes of
// both orientations: the texts and buttons a player sees stay inside the
// view and never cover one another.
#include "powerups/PowerUpFixture.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "ads/AdsManager.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rocket/Fuel.h"
#include "rocket/PlayerLandingScore.h"

namespace {

using testing_support::PowerUpFixture;

const eng::PixelSize kSizes[] = {{540, 960}, {1080, 1920}, {800, 600}, {1920, 1080}};

struct Box {
    std::string name;
    float minX, minY, maxX, maxY; // output pixels

    bool overlaps(const Box& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    bool contains(const Box& o) const {
        return o.minX >= minX - 1 && o.maxX <= maxX + 1 && o.minY >= minY - 1 && o.maxY <= maxY + 1;
    }
    std::string describe() const {
        std::ostringstream s;
        s << '"' << name << "\" [" << minX << ", " << minY << " .. " << maxX << ", " << maxY << "]";
        return s.str();
    }
};

// Draws nothing; notes where each text would be drawn, measured with the
// real font (so a box is the glyphs' own, not the label's rect).
struct TextBoxBackend final : eng::RenderBackend {
    explicit TextBoxBackend(eng::PixelSize s) : size(s), font(eng::SdlRenderBackend::createOffscreen({16, 16})) {}
    eng::PixelSize size;
    std::unique_ptr<eng::SdlRenderBackend> font;
    std::vector<Box> texts;

    void beginFrame(eng::Color) override { texts.clear(); }
    // A dimming layer over the whole view (a modal's backdrop) hides what was
    // drawn before it: only what is drawn on it is read.
    void drawGeometry(const eng::Vertex* v, int, const int* indices, int indexCount, eng::BlendMode) override {
        for (int t = 0; t + 2 < indexCount; t += 3) {
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f, alpha = 1;
            for (int k = 0; k < 3; ++k) {
                const eng::Vertex& p = v[indices[t + k]];
                minX = std::min(minX, p.pos.x), maxX = std::max(maxX, p.pos.x);
                minY = std::min(minY, p.pos.y), maxY = std::max(maxY, p.pos.y);
                alpha = std::min(alpha, p.color.a);
            }
            if (alpha >= 0.6f && minX <= 0.5f && minY <= 0.5f && maxX >= size.w - 0.5f && maxY >= size.h - 0.5f)
                texts.clear();
        }
    }
    void drawText(std::string_view utf8, float px, eng::Vec2 anchor, eng::Vec2 pivot, eng::Color color,
                  float) override {
        if (!(color.a > 0.05f)) return;
        const eng::Vec2 m = measureText(utf8, px);
        const Box b{std::string(utf8), anchor.x - pivot.x * m.x, anchor.y - pivot.y * m.y,
                    anchor.x + (1 - pivot.x) * m.x, anchor.y + (1 - pivot.y) * m.y};
        // A label's shadow is the same text a few pixels off: keep one of them.
        for (Box& seen : texts)
            if (seen.name == b.name && seen.overlaps(b)) return;
        texts.push_back(b);
    }
    eng::Vec2 measureText(std::string_view utf8, float px) override {
        return font ? font->measureText(utf8, px) : eng::NullRenderBackend::estimateText(utf8, px);
    }
    eng::PixelSize outputSize() const override { return size; }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
};

class ScreenLayout : public PowerUpFixture {
protected:
    // Calls `each(node, box)` for every node of every canvas as laid out for
    // `size`, in drawing order, with the node's rect in output pixels.
    template <class Each> void forEachNode(eng::PixelSize size, Each each) {
        std::vector<eng::Canvas*> canvases;
        scene().findObjectsOfType(canvases);
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const eng::Canvas* a, const eng::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (eng::Canvas* canvas : canvases) {
            std::vector<eng::UiNode> nodes;
            canvas->layout(size, nodes);
            const eng::Affine2 toPixels = canvas->canvasToPixels(size);
            for (const eng::UiNode& n : nodes) {
                Box b{std::string(n.object->name()), 1e9f, 1e9f, -1e9f, -1e9f};
                for (eng::Vec2 corner : {n.rectMin, n.rectMax}) {
                    const eng::Vec2 p = toPixels.apply(n.toCanvas.apply(corner));
                    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
                    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
                }
                each(n, b);
            }
        }
    }

    // The visible buttons of every canvas, as laid out for `size`. An opaque
    // layer over the whole view (a full-screen ad) hides the buttons drawn
    // before it; a see-through dim does not.
    std::vector<Box> buttonBoxes(eng::PixelSize size) {
        std::vector<Box> boxes;
        forEachNode(size, [&boxes, size](const eng::UiNode& n, const Box& b) {
            const eng::Image* image = n.object->getComponent<eng::Image>();
            const Box view{"view", 0.5f, 0.5f, float(size.w) - 0.5f, float(size.h) - 0.5f};
            if (image && n.alpha * image->color.a >= 0.99f && b.contains(view)) boxes.clear();
            if (n.alpha > 0.05f && n.object->getComponent<eng::Button>()) boxes.push_back(b);
        });
        return boxes;
    }

    // Draws the current screen at every size and checks what a player would see.
    void checkScreen(const std::string& screen) {
        // The way-finding indicator moves with the world and has its own tests.
        if (eng::GameObject* indicator = scene().find("Indicator")) indicator->setActive(false);
        for (eng::PixelSize size : kSizes) {
            SCOPED_TRACE(screen + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
            TextBoxBackend backend(size);
            scene().system<eng::RenderSystem>().render(backend);
            const Box view{"view", -1, -1, float(size.w) + 1, float(size.h) + 1};
            // What lies wholly outside the view belongs to another panel of
            // the menu's strip, which the camera slides to; what the view
            // shows must be whole.
            auto onScreen = [&view](std::vector<Box> boxes) {
                std::erase_if(boxes, [&view](const Box& b) { return !view.overlaps(b); });
                return boxes;
            };
            backend.texts = onScreen(std::move(backend.texts));
            const std::vector<Box> buttons = onScreen(buttonBoxes(size));
            ASSERT_FALSE(backend.texts.empty());
            for (const std::vector<Box>* list : {&std::as_const(backend.texts), &buttons})
                for (const Box& b : *list)
                    EXPECT_TRUE(view.contains(b)) << b.describe() << " leaves the view";
            for (std::size_t i = 0; i < backend.texts.size(); ++i)
                for (std::size_t j = i + 1; j < backend.texts.size(); ++j)
                    EXPECT_FALSE(backend.texts[i].overlaps(backend.texts[j]))
                        << backend.texts[i].describe() << " covers " << backend.texts[j].describe();
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                for (std::size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(buttons[i].overlaps(buttons[j]))
                        << buttons[i].describe() << " covers " << buttons[j].describe();
                for (const Box& text : backend.texts)
                    EXPECT_TRUE(!buttons[i].overlaps(text) || buttons[i].contains(text))
                        << buttons[i].describe() << " covers part of " << text.describe();
            }
        }
    }

    void crashAndWait(double s) {
        crashRocket();
        seconds(s);
    }
    void tapThroughTheTitle() {
        seconds(4); // the title, then the tap layer
        tap(*scene().find("Tap To Continue"));
        frames(2);
    }
};

TEST_F(ScreenLayout, MenuAndRunScreensFitEveryWindow) {
    engine->loadSceneNow("Menu");
    frames(30);
    checkScreen("menu");

    loadGame();
    frames(30);
    checkScreen("run");
    EXPECT_EQ(scene().find("HighScore")->getComponent<eng::Text>()->text, "Best: \n0")
        << "\"Best:\" with its value on the next line, both inside the label";

    gm().Pause();
    frames(2);
    checkScreen("pause");
}

TEST_F(ScreenLayout, TheLandingGradeSitsClearOfTheScore) {
    loadGame();
    frames(30);
    gm().AddScore(88); // a wide score under the grade
    auto* grader = rocketObject->getComponent<game::PlayerLandingScore>();
    ASSERT_TRUE(grader);
    grader->time_delta = 200; // a slow landing
    grader->CalculateScore();
    grader->ResetData();
    for (double at : {0.0, 0.2}) { // as it pops in, then as it holds
        seconds(at);
        checkScreen("landing grade");
    }
    // A crash while the grade still shows: the game-over title takes its place.
    crashRocket();
    frames(2);
    checkScreen("game over just after a landing");
}

TEST_F(ScreenLayout, TheTutorialShopAndPowerUpsFitEveryWindow) {
    loadGameAsOpened();
    frames(30);
    checkScreen("tutorial");
    closeTutorial();

    gm().AddCubes(100);
    openShop();
    frames(2);
    checkScreen("shop");
    for (const char* product : {"Fuel Buy", "Lasers Buy", "Shield Buy", "Magnet Buy"})
        tap(object(product));
    checkScreen("shop after buying");

    tap(object("Shop Close Button"));
    tap(object("Repeller Button"));
    seconds(1.5); // the buttons slide in, the repeller's countdown shows
    checkScreen("power-up buttons and countdown");
}

TEST_F(ScreenLayout, FiveFuelCansLeaveRoomForTheirCount) {
    loadGame();
    auto* fuel = rocketObject->getComponent<game::Fuel>();
    for (int i = 0; i < 5; ++i)
        fuel->AddFuelCan();
    seconds(1); // they pop in
    for (eng::PixelSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        TextBoxBackend backend(size);
        scene().system<eng::RenderSystem>().render(backend);
        auto count =
            std::find_if(backend.texts.begin(), backend.texts.end(), [](const Box& b) { return b.name == "x5"; });
        ASSERT_NE(count, backend.texts.end());
        forEachNode(size, [&count](const eng::UiNode& n, const Box& b) {
            if (n.object->name().starts_with("Fuel Can ")) {
                EXPECT_FALSE(b.overlaps(*count)) << b.describe();
            }
        });
    }
}

TEST_F(ScreenLayout, GameOverScreensFitEveryWindow) {
    loadGame();
    crashAndWait(1);
    checkScreen("game-over title");
    tapThroughTheTitle();
    checkScreen("final panel");

    loadGame();
    gm().AddScore(1);
    crashAndWait(0);
    tapThroughTheTitle();
    ASSERT_TRUE(scene().find("Continue Panel"));
    checkScreen("continue offer");
}

TEST_F(ScreenLayout, TheBonusOfferTheHouseAdAndTheAdPopupsFitEveryWindow) {
    loadGame();
    game::PlatformManager& generator = the<game::PlatformManager>();
    game::Platform* platform = game::platformOfRoot(*generator.platforms.front());
    platform->isBonus = true;
    platform->SpawnSponsor();
    generator.RespawnRocketOnNextPlatform();
    ASSERT_TRUE(runUntil([platform] { return platform->complete; }, 5));
    seconds(1.2); // the bonus button pops in
    checkScreen("bonus button");

    tap(object("Bonus Button"));
    frames(2);
    checkScreen("watch offer");
    tap(object("Watch Video Button"));
    frames(2);
    checkScreen("house ad counting down");
    ASSERT_TRUE(runUntil([this] { return scene().find("House Ad Close") != nullptr; }, 3));
    checkScreen("house ad with its close control");
    tap(object("House Ad Close"));
    frames(3);
    checkScreen("bonus cubes");
    for (const char* cube : {"Reward Cube 1", "Reward Cube 2", "Reward Cube 3"})
        tap(object(cube));
    seconds(0.5);
    checkScreen("bonus cubes collected");
    tap(object("Accept Reward Button"));

    the<game::AdsManager>().EnablePopUpError();
    frames(2);
    checkScreen("ad error");
    tap(object("Error Close Button"));
}

TEST_F(ScreenLayout, TheContinueOfferFitsWhileItsVideoIsOnItsWay) {
    eng::LocalAdsSettings slow = quickAds();
    slow.loadLatencySeconds = 30;
    eng::AdService::shared().overrideSettings(slow);
    loadGame();
    gm().AddScore(1);
    crashAndWait(0);
    tapThroughTheTitle();
    ASSERT_TRUE(scene().find("Watch Ad Button Hint"));
    checkScreen("continue offer, video loading");
}

} // namespace
