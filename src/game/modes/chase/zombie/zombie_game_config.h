// The tuning of zombie survival that the operator sets from the back-end.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::modes::zombie {

// A member missing from the text is 0.
struct ZombieGameConfig {
    float timeTransformTree = 0;      // seconds a participant stays a tree
    float transformTreeCooldown = 0;  // seconds before the next tree
    float timeImmortal = 0;           // seconds of blinking after a tree
    float spawnZombieInterval = 0;    // seconds between zombies, halved from the sixth on
    float zombieSpeed = 0;            // units a second
    float playerSpeed = 0;
    int maxZombie = 0;  // zombies in a match, at most

    // The remote text, or the built-in one when the remote one is no such record or holds values that cannot be
    // played: negative or endless times, or speeds at which nobody moves.
    static ZombieGameConfig Load();
    static std::optional<std::string> FaultOf(const ZombieGameConfig& config);
};
BOOST_DESCRIBE_STRUCT(ZombieGameConfig, (),
                      (timeTransformTree, transformTreeCooldown, timeImmortal, spawnZombieInterval, zombieSpeed,
                       playerSpeed, maxZombie))

}  // namespace game::modes::zombie
