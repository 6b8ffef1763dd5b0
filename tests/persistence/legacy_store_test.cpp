// The older best-score and cube store on the preference file: a scene that
// carries it takes its best score from there, over the save file's.
#include <gtest/gtest.h>

#include "persistence/GameDataOld.h"
#include "persistence/LaunchFixture.h"
#include "persistence/SaveSystem.h"

using game::GameDataOld;
using game::GameManager;
using testing_support::LaunchFixture;

namespace {

// Fixture for a launch whose scene holds both a GameManager and a GameDataOld, so that a test can
// compare what the two components end up with.
class LegacyStoreTest : public LaunchFixture {
protected:
    // Registers the scene and starts it in one go. Preferences and a save file that the components
    // are to pick up have to be in place before this call.
    void startGameWithLegacyStore() {
        engine->registerScene("LegacyGame", [](eng::Scene& s) {
            scenes::addPersistentServices(s);
            s.createObject("GameManager").addComponent<GameManager>();
            s.createObject("Legacy").addComponent<GameDataOld>();
        });
        start("LegacyGame");
    }
};

// The numbers differ between the two stores (41 and 9 in the save file, 12 and 5 in the
// preferences), so a wrong result shows which store it came from.
TEST_F(LegacyStoreTest, TheStoredBestScoreReplacesTheSavedOne) {
    struct {
        const char* what;
        bool stored;
        int expectHighscore, expectCubes;
    } cases[] = {{"keys stored", true, 12, 5}, {"no keys", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newLaunch();
        game::GameData saved;
        saved.highScore = 41;
        saved.cubes = 9;
        ASSERT_TRUE(game::SaveSystem::SaveData(saved));
        eng::PreferenceStore& store = eng::PreferenceStore::shared();
        // Clears both keys, so the second row really runs without them and expects 0 for each.
        store.DeleteAll();
        if (c.stored) {
            store.SetInt("highscore", 12);
            store.SetInt("cubes", 5);
        }
        startGameWithLegacyStore();
        const auto& legacy = the<GameDataOld>();
        EXPECT_EQ(legacy.GetHighScore(), c.expectHighscore);
        EXPECT_EQ(legacy.cubes, c.expectCubes);
        EXPECT_EQ(legacy.gamemanager.get(), &the<GameManager>());
        // The legacy score wins even when it is lower, and even when it is the 0 of a missing key.
        EXPECT_EQ(the<GameManager>().highscore, c.expectHighscore) << "over the save file's 41";
        EXPECT_EQ(the<GameManager>().cubes, 9) << "the balance still comes from the save file";
    }
}

// Changes add up in memory first, 3 + 4 = 7 cubes, and Save carries them to the file.
TEST_F(LegacyStoreTest, WritesReachTheFileOnlyWhenSaved) {
    startGameWithLegacyStore();
    auto& legacy = the<GameDataOld>();
    legacy.AddCubes(3);
    legacy.AddCubes(4);
    legacy.SetHighScore(20);
    EXPECT_EQ(legacy.getCubeCount(), 7);
    const std::string file = dir.path() + eng::PreferenceStore::kFileName;
    // A separate store built on the same path sees what is on disk, not the values held by the
    // shared one.
    EXPECT_EQ(eng::PreferenceStore(file).GetInt("cubes"), 0) << "not on disk before Save";
    legacy.Save();
    eng::PreferenceStore onDisk(file);
    EXPECT_EQ(onDisk.GetInt("cubes"), 7);
    EXPECT_EQ(onDisk.GetInt("highscore"), 20);

    legacy.SetRestart(true);
    EXPECT_TRUE(GameDataOld().IsRestart()) << "one flag for every instance";
    // The flag is shared by the instances and would outlast this test, so it is put back.
    legacy.SetRestart(false);
}

} // namespace
