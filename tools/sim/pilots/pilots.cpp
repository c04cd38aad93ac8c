/*
 * Maps a scene's name to the routine that plays it, by exact match against a small fixed table.
 */
#include "sim/pilots/pilots.h"

namespace tools {

Pilot PilotOf(std::string_view scene) {
    const std::map<std::string_view, Pilot> pilots{
        {"MathGame", MathQuizPilot},
        {"BombGame_New", CutTheWirePilot},
        {"MonsterGame", DollRobotPilot},
    };
    const auto found = pilots.find(scene);
    return found == pilots.end() ? nullptr : found->second;
}

}  // namespace tools
