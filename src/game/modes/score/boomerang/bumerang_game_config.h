// The tuning of the boomerang targets that the operator sets from the back-end.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::modes::boomerang {

// A member missing from the text is 0. The flight and the throw button's rest come from the scene, so the record's
// values for them are read and not applied.
struct BumerangGameConfig {
    int gameTime = 0;  // seconds of a match
    float bumerangSpeed = 0;
    float timeBumerangMoveForward = 0;
    float timeBumerangStop = 0;
    float throwCooldown = 0;
    float minSpawnInterval = 0;  // seconds between two pillars, at least
    float maxSpawnInterval = 0;  // and at most

    // The remote text, or the built-in one when the remote one is no such record or could not be played: a match
    // without time, or pillars that come at no interval or a negative one.
    static BumerangGameConfig Load();
    static std::optional<std::string> FaultOf(const BumerangGameConfig& config);
};
BOOST_DESCRIBE_STRUCT(BumerangGameConfig, (),
                      (gameTime, bumerangSpeed, timeBumerangMoveForward, timeBumerangStop, throwCooldown,
                       minSpawnInterval, maxSpawnInterval))

}  // namespace game::modes::boomerang
