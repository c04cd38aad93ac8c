// The base of a zone that reacts to participants, such as a finish line.
#pragma once

#include "game/core/match/game.h"
#include "platform/physics/collider.h"
#include "platform/physics/contacts.h"

namespace game::core {

class BaseTriggerWhenTouchPlayer : public Component, public ContactListener {
protected:
    virtual void OnHitPlayer(Object& playerObject) = 0;

private:
    void OnTriggerEnter(Collider& other) final {
        Object& visitor = other.Self();
        if (visitor.tag == GameTags::PLAYER_TAG || visitor.tag == GameTags::BOT_TAG) OnHitPlayer(visitor);
    }
};

}  // namespace game::core
