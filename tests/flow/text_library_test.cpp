// The game-over titles: 49 distinct lines in their fixed order, and a draw
// that reaches every one of them, the first and the last included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/TextLibrary.h"
#include "platform/core/Engine.h"

namespace {

// Spot checks of the list: its ends and the lines whose spelling and
// punctuation are easiest to "fix" by mistake.
struct TitleAt {
    size_t index;
    const char* text;
};
const TitleAt kSpotChecks[] = {
    {0, "Game over!"},
    {7, "Rocket lost it's parts!"},
    {10, "Okayn't"},
    {23, "Where did the rocket went?"},
    {38, ":("},
    {43, "Wait a minute. What's not how gravity works."},
    {48, "Next time try to land ON the platform"},
};

TEST(TextLibrary, HoldsEveryTitleInOrderOnceFilled) {
    game::TextLibrary library;
    EXPECT_TRUE(library.gameover.empty());
    library.initTextLibrary();
    ASSERT_EQ(library.gameover.size(), 49u);
    for (const TitleAt& t : kSpotChecks)
        EXPECT_EQ(library.gameover[t.index], t.text) << "title " << t.index;
    EXPECT_EQ(std::set<std::string>(library.gameover.begin(), library.gameover.end()).size(), 49u) << "no title twice";
    library.initTextLibrary();
    EXPECT_EQ(library.gameover.size(), 49u) << "filling again replaces, never appends";
}

TEST(TextLibrary, DrawsReachEveryTitle) {
    eng::Engine engine;
    engine.random().seed(7);
    game::TextLibrary library;
    library.initTextLibrary();
    std::set<std::string> seen;
    for (int i = 0; i < 49 * 60; ++i)
        seen.insert(library.getGameOver());
    EXPECT_EQ(seen, std::set<std::string>(library.gameover.begin(), library.gameover.end()));
}

} // namespace
