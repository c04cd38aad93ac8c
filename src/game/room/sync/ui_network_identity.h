// Keeps a networked widget where it was designed, whatever position its spawn brings.
#pragma once

#include "game/prelude.h"
#include "platform/net/net.h"
#include "platform/ui/rect.h"

namespace game::room {

class UI_NetworkIdentity final : public NetworkBehaviour {
public:
    // Where it goes instead, unless this is zero.
    Vec2 hardCodeArchorPosition{0};

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Rect> rectTransform;
    Vec2 originArchor{0};
};

}  // namespace game::room
