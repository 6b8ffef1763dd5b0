#include "menu/StatisticsBoard.h"

#include <cstring>
#include <string>

#include "persistence/SaveSystem.h"
#include "persistence/StatisticsFields.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

struct CounterTitle {
    const char* field;
    const char* title;
};

constexpr CounterTitle kTitles[] = {
    {"total_score", "Points scored"},
    {"total_cubes", "Cubes collected"},
    {"total_deaths_platform", "Platform & planet crashes"},
    {"total_deaths_asteroids", "Asteroid crashes"},
    {"total_deaths_moon", "Moon crashes"},
    {"total_run_out_of_fuel", "Ran out of fuel"},
    {"total_fuel_cans_used", "Fuel cans used"},
    {"total_magnet_used", "Repellers used"},
    {"total_immunity_used", "Shields used"},
    {"total_lasers_used", "Lasers fired"},
};

} // namespace

// An unknown field comes back as its own name, so the result is never null for a valid argument.
const char* StatisticsBoard::counterTitle(const char* field) {
    for (const CounterTitle& t : kTitles)
        if (std::strcmp(t.field, field) == 0) return t.title;
    return field;
}

void StatisticsBoard::Refresh() {
    // No file yet is a new player, not a fault: the managers have said so in the log already.
    const std::optional<GameData> record = SaveSystem::anySaveExists() ? SaveSystem::LoadGameData() : std::nullopt;
    const GameData data = record ? record->GetData() : GameData{};

    for (const eng::Ref<eng::Text>& label : best_score)
        if (eng::Text* best = label.get()) best->text = std::to_string(data.highScore);
    for (const eng::Ref<eng::Text>& label : cube_balance)
        if (eng::Text* cubes = label.get()) cubes->text = std::to_string(data.cubes);
    int i = 0;
    forEachStatistic(data, [this, &i](const char*, std::int32_t value) {
        if (eng::Text* label = values[static_cast<size_t>(i)].get()) label->text = std::to_string(value);
        ++i;
    });
    // A save that holds only settings (the volume, the steering) has no run in it yet.
    bool flown = data.highScore > 0 || data.cubes != 0;
    forEachStatistic(data, [&flown](const char*, std::int32_t value) { flown = flown || value != 0; });
    if (eng::GameObject* hint = no_record_hint.get()) hint->setActive(!flown);
}

} // namespace game
