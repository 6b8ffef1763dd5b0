/*
 * Holds the game-over titles in one list, filled on request and then drawn from one at a time.
 * Unless the public list is filled directly, initTextLibrary has to run before getGameOver, which
 * otherwise returns an empty string.
 */
#include "flow/TextLibrary.h"

#include "platform/core/Random.h"

namespace game {

// Assigns the whole list instead of appending, so a second call still leaves 49 titles and not 98,
// and titles added by hand are lost.
void TextLibrary::initTextLibrary() {
    gameover = {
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
}

std::string TextLibrary::getGameOver() const {
    if (gameover.empty()) return {};
    // The upper bound is excluded, which keeps the index inside the list: with 49 titles the draw
    // gives 0 to 48. The empty case has to return first, as it would leave no valid index to draw.
    int i = eng::Random::shared().range(0, static_cast<int>(gameover.size()));
    return gameover[static_cast<size_t>(i)];
}

} // namespace game
