/*
 * Ties a hit box to its clip's events, and checks who sent a stun command and how long a stun it
 * asks for. The judge is asked anew at each opening, while closing asks nobody, so a box still
 * closes if the answer has changed in between.
 */
#include "game/modes/shared/character/striker.h"

#include <cmath>

#include "game/core/match/base_room_controller.h"

namespace game::modes {

void Striker::Attach(Component& character, Animator& clips, HitBox& hitBox, std::function<bool()> judges) {
    box = hitBox;
    judgesHere = std::move(judges);
    clips.OnEvent("EnableHitBox").Subscribe(&character, [this] {
        if (judgesHere()) box->Show();
    });
    clips.OnEvent("DisableHitBox").Subscribe(&character, [this] { Close(); });
}

void Striker::Close() const {
    // May be called before Attach, when there is no box yet.
    if (box) box->Hide();
}

bool SentByParticipant(const NetworkConnection& sender) {
    const auto room = GlobalGameManager::RoomController();
    if (!room) return false;
    return std::ranges::any_of(room->Participants(),
                               [&](const auto& player) { return !player->IsBot() && player->Owner() == &sender; });
}

bool IsStunDuration(float seconds) {
    // The limit itself counts: 10 passes, while 10.5, 0 and NaN do not.
    return std::isfinite(seconds) && seconds > 0 && seconds <= kLongestStun;
}

}  // namespace game::modes
