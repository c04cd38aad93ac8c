/*
 * Keeps one row of analytics names for each mini-game and finds it by using the GameEnum value as
 * an index. Position is the only link between the two, so a new mode needs its row at the very
 * place it has in the enum, or it and the modes after it would log under each other's names. A
 * null name marks something the mode does not have, and has to be tested for before logging, as
 * MatchAnalytics does with start and end.
 */
#include "game/core/match/mode_events.h"

namespace game::core {
namespace {

// In the order of GameEnum. Dashboards rely on these names, odd ones included.
constexpr ModeEvents kEvents[] = {
    {"math_class_start", "math_class_end", "first_pass_game_math", "quit_game_math", "math_death", "math",
     "training_math_click"},
    {nullptr, nullptr, "first_pass_game_bomb", "quit_game_bomb", "bomb_death", "bomb", "training_bomb_click"},
    {"bomb_brawler_start", "bomb_brawler_end", "first_pass_game_bomb_runner", "quit_game_bomb_runner",
     "bomb_runner_death", "bomb_runner", "training_bomb_runner_click"},
    {"squid_game_start", "squid_game_end", "first_pass_game_squid", "quit_game_squid", "squid_death", "squid",
     "training_squid_click"},
    {"zombie_runner_start", "zombie_runner_end", "first_pass_game_zombie", "quit_game_zombie", "zombie_death", "zombie",
     "training_zombie_click"},
    {"boomerang_champ_start", "boomerang_champ_end", "first_pass_game_boomerang", "quit_game_boomerang",
     "boomerang_death", "boomerang", "training_boomerang_click"},
    {"you_take_it_start", "you_take_it_end", "first_pass_game_di_bomb", "quit_game_di_bomb", "di_bomb_death", "di_bomb",
     "training_di_bomb_click"},
    {"gem_hunter_start", "gem_hunter_end", "first_pass_game_gem_hunter", "quit_game_boomerang", "gem_hunter_death",
     "gemhunter", nullptr},
    {"that_mine_start", "that_mine_end", "first_pass_game_cq", "quit_game_cuopqua", "cuop_qua_death", "cuopqua",
     nullptr},
    {"daruma_game_start", "daruma_game_end", "first_pass_game_daruma", "quit_game_daruma", "daruma_death", "monster",
     nullptr},
    {"boomerang_champ_start", "boomerang_champ_end", "first_pass_game_boomerang_old", "quit_game_boomerang_old_event",
     "boomerang_old_death", "bumerang_old", nullptr},
    {"bomb_brawler_start", "bomb_brawler_end", "first_pass_game_bomb_runner_old", "quit_game_bomb_runner_old_event",
     "bomb_runner_old_death", "kickbomb_old", nullptr},
};

}  // namespace

const ModeEvents& ModeEvents::Of(GameEnum game) {
    const auto index = static_cast<std::size_t>(game);
    // The twelve rows answer to 0 through 11, so 12 throws. The unsigned cast turns a negative
    // value into a huge index, so this one test covers both ends.
    if (index >= std::size(kEvents)) throw std::out_of_range("gameEnum");
    return kEvents[index];
}

}  // namespace game::core
