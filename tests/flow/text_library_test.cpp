// The game-over titles: the full list in its order, and a draw that reaches
// every one of them, the first and the last included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/TextLibrary.h"
#include "platform/core/Engine.h"

namespace {

const std::vector<std::string> kTitles = {
    "Game over!",
    "You exploded!",
    "Rocket is gone!",
    "Oops!",
    "Puff!",
    "Rocket was wrecked!",
    "Shredded!",
    "Rocket lost it's parts!",
    "That doesn't look okay",
    "Not okay!",
    "Okayn't",
    "Ouch",
    "Try again",
    "Maybe next time",
    "Rocket was not an impostor",
    "Error",
    "404 rocket not found",
    "You can't be a pilot",
    "Creeper exploded inside rocket",
    "That will cost a lot of money",
    "Rocket will be back",
    "AAY LMAO XD",
    "Endgame",
    "Where did the rocket went?",
    "Have you seen Jexlo?",
    "Houston we have a problem",
    "Why we are paying for you?",
    "Oh no! anyways",
    "Better luck next time",
    "Stay strong",
    "It's okay, don't cry",
    "Don't call Vantor",
    "Never give up",
    "You can do it!",
    "Mom, I want a new rocket!",
    "You had one job!",
    "Wait a minute, who are you?",
    "Boombastic",
    ":(",
    "Thank you for playing",
    "Give up",
    "Yes, it is pretty hard",
    "I know it's hard",
    "Wait a minute. What's not how gravity works.",
    "We feel you",
    "Control your emotions",
    "Freedom to make mistakes",
    "We learn from failure, not from success",
    "Next time try to land ON the platform",
};

TEST(TextLibrary, HoldsEveryTitleInOrderOnceFilled) {
    game::TextLibrary library;
    EXPECT_TRUE(library.gameover.empty());
    library.initTextLibrary();
    EXPECT_EQ(library.gameover, kTitles);
    library.initTextLibrary();
    EXPECT_EQ(library.gameover, kTitles) << "filling again replaces, never appends";
}

TEST(TextLibrary, DrawsReachEveryTitle) {
    eng::Engine engine;
    engine.random().seed(7);
    game::TextLibrary library;
    library.initTextLibrary();
    std::set<std::string> seen;
    for (int i = 0; i < 49 * 60; ++i) seen.insert(library.getGameOver());
    EXPECT_EQ(seen, std::set<std::string>(kTitles.begin(), kTitles.end()));
}

} // namespace
