// Hands the contacts of a fist or a foot to whoever subscribed.
#pragma once

#include "game/foundation/string_utils.h"
#include "game/prelude.h"
#include "platform/physics/contacts.h"

namespace game::core {

class HitBox : public Component, public ContactListener {
public:
    Event<Collider&> onTriggerEnterAction;
    Event<const Collision&> onCollisionEnterAction;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnterAction(other); }
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnterAction(collision); }
    void OnCollisionStay(const Collision& collision) override {
        if (collision.collider.HasTag(StringUtils::TAG_PLAYER)) Log::Error("FOUND");
    }
};

}  // namespace game::core
