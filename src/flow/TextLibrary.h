#pragma once
// The game-over titles; one is picked at random for each game over.
#include <string>
#include <vector>

namespace game {

class TextLibrary {
public:
    std::vector<std::string> gameover;

    // Replaces the list with the full set of titles, in their fixed order.
    void initTextLibrary();
    // A title chosen uniformly at random from the shared generator.
    std::string getGameOver() const;
};

} // namespace game
