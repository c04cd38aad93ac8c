#include "game/core/match/mode_events.h"

namespace game::core {
namespace {

// In the order of GameEnum. Dashboards rely on these names, odd ones included.
constexpr ModeEvents kEvents[] = {
    {"math_class_start", "math_class_end", "first_pass_game_math", "quit_game_math", "math_death"},
    {nullptr, nullptr, "first_pass_game_bomb", "quit_game_bomb", "bomb_death"},
    {"bomb_brawler_start", "bomb_brawler_end", "first_pass_game_bomb_runner", "quit_game_bomb_runner",
     "bomb_runner_death"},
    {"squid_game_start", "squid_game_end", "first_pass_game_squid", "quit_game_squid", "squid_death"},
    {"zombie_runner_start", "zombie_runner_end", "first_pass_game_zombie", "quit_game_zombie", "zombie_death"},
    {"boomerang_champ_start", "boomerang_champ_end", "first_pass_game_boomerang", "quit_game_boomerang",
     "boomerang_death"},
    {"you_take_it_start", "you_take_it_end", "first_pass_game_di_bomb", "quit_game_di_bomb", "di_bomb_death"},
    {"gem_hunter_start", "gem_hunter_end", "first_pass_game_gem_hunter", "quit_game_boomerang", "gem_hunter_death"},
    {"that_mine_start", "that_mine_end", "first_pass_game_cq", "quit_game_cuopqua", "cuop_qua_death"},
    {"daruma_game_start", "daruma_game_end", "first_pass_game_daruma", "quit_game_daruma", "daruma_death"},
    {"boomerang_champ_start", "boomerang_champ_end", "first_pass_game_boomerang_old", "quit_game_boomerang_old_event",
     "boomerang_old_death"},
    {"bomb_brawler_start", "bomb_brawler_end", "first_pass_game_bomb_runner_old", "quit_game_bomb_runner_old_event",
     "bomb_runner_old_death"},
};

}  // namespace

const ModeEvents& ModeEvents::Of(GameEnum game) {
    const auto index = static_cast<std::size_t>(game);
    if (index >= std::size(kEvents)) throw std::out_of_range("gameEnum");
    return kEvents[index];
}

}  // namespace game::core
