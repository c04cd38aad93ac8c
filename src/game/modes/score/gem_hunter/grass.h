// Grass that hides whoever stands in it from the others, until somebody comes near. One's own hunter is never hidden
// on one's own screen: the grass it stands in turns see-through there instead.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/material.h"
#include "platform/physics/contacts.h"

namespace game::modes::gem_hunter {

class BasePlayerGemHunterController;

// On a patch, whose trigger is tagged "Grass".
class GrassController : public Component {
public:
    static constexpr std::string_view Alpha = "_Alpha";
    static constexpr float kSeeThrough = 0.5f;

    Ref<Material> mesh;  // the patch's blades

    int CounHide() const { return counHide; }
    // For the local player's own hunter going in and out.
    void SetHide();
    void SetUnHide();

protected:
    void OnCreate() override;

private:
    int counHide = 0;
};

// On each hunter, beside its collider: the patches it stands in.
class CharacterGemHunterCheckGrass : public Component, public ContactListener {
public:
    Ref<BasePlayerGemHunterController> player;

    // A fall or a revival takes it out of every patch, which will not tell it so.
    void LeaveAllGrass();

protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Leave(GrassController& patch);
    bool IsOwnHunter() const;

    std::vector<Ref<GrassController>> patches;
};

// A zone that each hunter carries: whoever hides in grass inside it is seen.
class ShowOtherPlayerOnGrass : public Component, public ContactListener {
public:
    Ref<BasePlayerGemHunterController> player;
    Ref<BasePlayerGemHunterController> target;  // the last one seen in it

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Ref<BasePlayerGemHunterController> Other(const Collider& other) const;
};

}  // namespace game::modes::gem_hunter
