// A character's blow: a hit box that its clip's events open and close, on the devices that judge its hits, and the
// check of whom the box has met.
#pragma once

#include "game/core/match/game.h"
#include "game/core/sensors/hit_box.h"
#include "platform/engine/animation/animator.h"

namespace game::modes {

class Striker {
public:
    // The clip's "EnableHitBox" opens `box` where `judgesHere` says this device judges the blow, and
    // "DisableHitBox" closes it everywhere. A headless server, which runs the clips too, may judge or not.
    void Attach(Component& character, Animator& clips, HitBox& box, std::function<bool()> judgesHere);
    void Close() const;

    // The character of type T behind what the box met: absent unless it carries the players' tag, is not `self`,
    // and `mayBeHit` lets it be hit (a stunned or finished one is usually spared).
    template <class T, class MayBeHit>
    static Ref<T> VictimBehind(const Collider& met, const T& self, MayBeHit mayBeHit) {
        if (!met.HasTag(core::GameTags::PLAYER_TAG)) return nullptr;
        const auto victim = met.GetComponentInParent<T>();
        return victim && victim != &self && mayBeHit(*victim) ? victim : nullptr;
    }

private:
    Ref<HitBox> box;
    std::function<bool()> judgesHere;
};

}  // namespace game::modes
