// Small components that label a character model or adjust how it collides.
#pragma once

#include "game/prelude.h"
#include "platform/physics/contacts.h"

namespace game::core {

// The menus neither animate a bot's model on a tap nor preview skins on it.
class BotIndicator : public Component {
public:
    bool IsBot = false;
};

class PlayerWrapperController : public Component {};

// Logs what a bot bumps into.
class BotSensorCollider : public Component, public ContactListener {
private:
    void OnCollisionEnter(const Collision& collision) override {
        Log::Info("enter {}", collision.collider.Self().name);
    }
};

// Lets a character carry a collider that keeps others off without being in its own way.
class BlockCharacterCollision : public Component {
public:
    Ref<Collider> characterCollider;
    Ref<Collider> blockCollider;

private:
    void OnCreate() override { characterCollider->IgnoreCollision(*blockCollider); }
};

}  // namespace game::core
