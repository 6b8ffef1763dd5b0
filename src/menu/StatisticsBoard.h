#pragma once
// The start screen's record: the best score, the cubes to spend and the ten
// lifetime counters as the save file holds them, under names a player reads.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Text;
}

namespace game {

class StatisticsBoard : public eng::Component {
public:
    static constexpr int kCounters = 10;

    std::vector<eng::Ref<eng::Text>> best_score;       // editor-set: every label that shows it
    std::vector<eng::Ref<eng::Text>> cube_balance;     // editor-set: every label that shows the cubes to spend
    std::array<eng::Ref<eng::Text>, kCounters> values; // editor-set, in save-file order
    eng::Ref<eng::GameObject> no_record_hint;          // editor-set: shown while there is no save file

    // Reads the save file again and shows it.
    void Refresh();
    void start() override { Refresh(); }

    // The title of a counter of the save record ("total_cubes" -> "Cubes collected").
    static const char* counterTitle(const char* field);
};

} // namespace game
