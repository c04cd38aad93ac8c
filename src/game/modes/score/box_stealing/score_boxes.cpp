/*
 * Binds a score box to a thief and shows or hides it. Each server call sends an RPC that skips the
 * server, then applies the same change there directly, so both sides run the same code. The house
 * index travels separately, as a synced value.
 */
#include "game/modes/score/box_stealing/score_boxes.h"

#include "game/modes/score/box_stealing/player.h"
#include "platform/ui/rect.h"

namespace game::modes::box_stealing {

void ScoreBoxController::SetPlayerNameText(const std::string& newPlayerName, bool isOwn) const {
    // Markup is on even for plain names, so tags typed into one would take effect unless escaped
    // first.
    const std::string safe = EscapeMarkup(newPlayerName);
    playerNameText->markup = true;
    playerNameText->text = isOwn ? fmt::format("<color={}>{}</color>", kOwnNameColor, safe) : safe;
}

void ScoreBoxController::SetPlayer(Player& newPlayer) {
    if (!RequireServer()) return;
    index = newPlayer.index.Get();
    RpcSetPlayer(newPlayer.Identity());
    BindPlayer(newPlayer.Identity());
}

void ScoreBoxController::BindPlayer(const Ref<NetworkIdentity>& playerIdentity) {
    // A null identity unbinds the thief but leaves the last name in the text.
    player = playerIdentity ? playerIdentity->Self().GetComponent<Player>() : nullptr;
    if (player) SetPlayerNameText(player->playerName);
}

void ScoreBoxController::ShowMe() {
    if (!RequireServer()) return;
    RpcShowMe();
    Shown(true);
}

void ScoreBoxController::HideMe() {
    if (!RequireServer()) return;
    RpcHideMe();
    Shown(false);
}

// A hidden box gives up its place, so that the row stays centred under the clock.
void ScoreBoxController::Shown(bool shown) const {
    constexpr float kPlace = 176;  // a card and the gap beside it
    imageBackground->SetActive(shown);
    Rect& place = Self().Require<Rect>();
    place.size.x = shown ? kPlace : 0;
}

}  // namespace game::modes::box_stealing
