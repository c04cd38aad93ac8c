// What the operator can tune about the gem hunt: the box's throws, and how fast characters and bullets go.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::modes::gem_hunter {

struct GemhunterGameConfig {
    // The remote text, read member by member: one that the text leaves out reads as zero. A text that does not parse
    // gives the fallback values.
    static GemhunterGameConfig Load();
    static GemhunterGameConfig Read(std::string_view text);
    static GemhunterGameConfig Fallback();

    int countGemSpawnFist = 6;  // gems in the box's first throw
    int countGemSpawn = 3;      // and in every later one
    float secondToSpawnGem = 15;
    float playerMoveSpeed = 5;  // units a second, people and bots alike
    float bulletMoveSpeed = 15;
    float timeToReloadBullet = 0.5f;  // seconds for each bullet

    // Seconds between two throws, which a text of zeros must not bring down to every frame.
    float ThrowInterval() const;
};
BOOST_DESCRIBE_STRUCT(GemhunterGameConfig, (),
                      (countGemSpawnFist, countGemSpawn, secondToSpawnGem, playerMoveSpeed, bulletMoveSpeed,
                       timeToReloadBullet))

}  // namespace game::modes::gem_hunter
