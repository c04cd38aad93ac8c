// Where a phone shows the "YOU" of its own player.
#pragma once

#include <optional>

#include "game/core/players/base_player_controller.h"
#include "support/party.h"

namespace game::modes {

// Across the ground, how far the "YOU" is from over what is seen of the character: its head, or the ghost once the
// body is gone. None while the "YOU" is not shown.
inline std::optional<float> MarkerAstray(core::BasePlayerController& player) {
    Object& character = player.Self();
    if (!character.Find("Marker").IsActive()) return std::nullopt;
    Object& model = character.Find("Model");
    const Vec3 seen = model.IsActive() ? model.Find("Body/Hips/Torso/Head").Position() : character.Position();
    const Vec3 astray = character.Find("Marker").Position() - seen;
    return glm::length(Vec2(astray.x, astray.z));
}

// The farthest it strays on that client while the party runs for so long, or none when it is not always shown.
inline std::optional<float> WorstMarkerAstray(support::Party& party, int client, double seconds) {
    float worst = 0;
    for (double run = 0; run < seconds; run += 0.05) {
        const auto astray =
            party.Client(client).Do([] { return MarkerAstray(*GlobalGameManager::LocalPlayerController()); });
        if (!astray) return std::nullopt;
        worst = std::max(worst, *astray);
        party.Run(0.05);
    }
    return worst;
}

}  // namespace game::modes
