#pragma once
// The older store of the best score and cube balance, in the preference
// store under "highscore" and "cubes". The save file does not use it; a scene
// that carries one makes the run's best score the stored one.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class GameManager;

class GameDataOld : public eng::Component {
public:
    static constexpr const char* kHighscoreKey = "highscore";
    static constexpr const char* kCubesKey = "cubes";

    eng::Ref<GameManager> gamemanager;
    static bool isRestart;  // shared by every instance
    std::int32_t score = 0; // kept for the record layout; unused
    std::int32_t highscore = 0;
    std::int32_t cubes = 0;

    void SetHighScore(int amount);
    int GetHighScore() const { return highscore; }
    void AddCubes(int amount);
    // Read from the store at each call.
    int getCubeCount() const;
    // Writes the store's pending changes to storage.
    void Save();
    bool IsRestart() const { return isRestart; }
    void SetRestart(bool value) { isRestart = value; }

    void start() override;
};

} // namespace game
