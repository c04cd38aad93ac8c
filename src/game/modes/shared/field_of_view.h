// A monster's view cone: a flat triangle that turns with its head, spots those inside it, and can narrow onto one.
#pragma once

#include "game/core/players/base_player_controller.h"
#include "platform/engine/visuals/shape.h"

namespace game::modes {

// The part of a character that is told when it stands in the cone: a bot's controller, or else the player's.
struct ISpottable {
    virtual ~ISpottable() = default;
    // On every frame, on the device that controls the character. It decides for itself whether that matters.
    virtual void SpottedByMonster() = 0;
};

// The cone lies along its object's +z, below a parent that is not turned.
class FieldOfView : public Component {
public:
    Ref<Shape> meshFilter;            // the first three corners of this mesh are the triangle
    Ref<Object> targetBoneTransform;  // a bone of the head, which looks along its -x
    float scanAllScaleX = 0.3f;
    float focusScaleX = 0.015f;
    float lerpFocusTime = 1;  // seconds

    bool isMonsterRotating = false;       // it turns with the head
    bool isStartEliminateTarget = false;  // it spots

    // On the server.
    Event<> OnMonsterStartFocus;
    Event<> OnMonsterAlreadyFocus;

    // Seen from above, with the edges counted in.
    bool DetectPlayer(const Object& player) const;
    void SetScanAllSize() const { SetWidth(scanAllScaleX); }
    // Absent when everybody has finished.
    Ref<Object> FindTheClosetPlayerToTheMonster() const;
    void FocusPlayer(const Object& target);

private:
    void OnUpdate() override;
    void Spot() const;
    void SetWidth(float scaleX) const;
    Routine IEFocusPlayer(Quat targetRotation);
};

}  // namespace game::modes
