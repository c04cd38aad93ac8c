// The row of score boxes: the server binds one to each thief and shows or hides it, and every device writes the scores
// into them itself as it applies the pick-ups and stores.
#pragma once

#include "game/prelude.h"
#include "platform/net/net.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::modes::box_stealing {

class Player;

class ScoreBoxController : public NetworkBehaviour {
public:
    static constexpr const char* kOwnNameColor = "#319AF3";

    Rpc<Ref<NetworkIdentity>> RpcSetPlayer{this, "RpcSetPlayer", Skip::Server, &ScoreBoxController::BindPlayer};
    Rpc<> RpcShowMe{this, "RpcShowMe", Skip::Server, [this] { Shown(true); }};
    Rpc<> RpcHideMe{this, "RpcHideMe", Skip::Server, [this] { Shown(false); }};

    Synced<int> index{this, -1};  // the bound thief's house

    Ref<Text> scoreText;
    Ref<Text> playerNameText;
    Ref<Object> imageBackground;
    Ref<Player> player;

    void SetScoreText(int newScore) const { scoreText->text = std::to_string(newScore); }
    // Shown as typed, whatever it holds.
    void SetPlayerNameText(const std::string& newPlayerName, bool isOwn = false) const;
    bool IsShown() const { return imageBackground->IsActive(); }

    // On the server, which tells the clients.
    void SetPlayer(Player& newPlayer);
    void ShowMe();
    void HideMe();

private:
    void BindPlayer(const Ref<NetworkIdentity>& playerIdentity);
    void Shown(bool shown) const;
};

class ScoreBoxesController : public Component {
public:
    std::vector<Ref<ScoreBoxController>> scoreBoxList;  // in the order shown, at least six
};

}  // namespace game::modes::box_stealing
