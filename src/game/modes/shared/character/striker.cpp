#include "game/modes/shared/character/striker.h"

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
    if (box) box->Hide();
}

}  // namespace game::modes
