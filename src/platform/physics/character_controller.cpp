#include "platform/physics/character_controller.h"

#include "platform/engine/time.h"
#include "platform/physics/queries.h"
#include "platform/physics/slider.h"

namespace platform::physics {
namespace {

// One move of a character: first along the ground, then up or down.
class Stride {
public:
    Stride(CharacterController& controller, Vec3 motion)
        : slider(controller, 2 * glm::length(motion) + controller.stepOffset + controller.WorldVolume().halfSize.x),
          leastRise(std::cos(glm::radians(controller.slopeLimit)) - 1e-3f),
          stepOffset(controller.stepOffset) {}

    void Walk(Vec3 motion, bool mayStep) {
        const Vec3 from = slider.offset;
        const std::size_t hitsBefore = slider.hits.size();
        slider.Slide(motion, leastRise);

        const auto met = std::span(slider.hits).subspan(hitsBefore);
        const bool blocked = std::ranges::any_of(met, [&](const auto& hit) { return hit.gap.normal.y < leastRise; });
        if (blocked && mayStep) TryStep(from, motion);
    }

    // It rests on ground, and slips off anything steeper.
    void Fall(float depth) {
        const float bottom = slider.offset.y - depth;
        const std::optional<Slider::Hit> hit = slider.Advance(-kUp * depth);
        if (hit && !IsGround(*hit)) slider.Slide(kUp * (bottom - slider.offset.y));
    }

    // Puts it down on ground that lies within `depth`, if there is any.
    bool Settle(float depth) {
        const Vec3 from = slider.offset;
        const std::optional<Slider::Hit> hit = slider.Advance(-kUp * depth);
        if (hit && IsGround(*hit)) {
            slider.hits.push_back(*hit);
            return true;
        }
        slider.offset = from;
        return false;
    }

    Slider slider;

private:
    // Takes the way over the obstacle when that ends on ground no higher than a step, and gets further.
    void TryStep(Vec3 from, Vec3 motion) {
        Slider over = slider;
        over.offset = from;
        const float highestStep = over.Bottom() + stepOffset;
        over.Advance(kUp * stepOffset);
        const float lift = over.offset.y - from.y;
        over.Slide(motion, leastRise);
        const std::optional<Slider::Hit> landing = over.Advance(-kUp * (lift + Slider::kSkin));

        if (landing && landing->gap.point.y <= highestStep && IsGround(*landing) &&
            glm::dot(over.offset - slider.offset, motion) > 0) {
            slider = std::move(over);
        }
    }

    // On an edge, the normal points at the capsule however level the step is, so look at the surface just behind it.
    bool IsGround(const Slider::Hit& hit) const {
        if (hit.gap.normal.y >= leastRise) return true;
        if (hit.gap.normal.y <= 0) return false;
        const Vec3 behind = hit.gap.point - Normalize(Flat(hit.gap.normal)) * Slider::kSkin;
        const Vec3 lift = kUp * (5 * Slider::kSkin);
        const std::optional<Impact> surface = CastRay(behind + lift, -2.f * lift, hit.obstacle.volume);
        return surface && surface->gap.normal.y >= leastRise;
    }

    float leastRise;  // of the normal of ground
    float stepOffset;
};

void ReportHits(Object& object, std::span<const Slider::Hit> hits) {
    for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
        Collider& other = *hit->obstacle.collider;
        if (std::any_of(hits.begin(), hit, [&](const auto& earlier) { return earlier.obstacle.collider == &other; })) {
            continue;
        }
        TellListeners(object, [&](ContactListener& listener) {
            listener.OnControllerHit({other, hit->gap.point, hit->gap.normal});
        });
    }
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning()) return;

    Stride stride(*this, motion);
    stride.slider.PushOut();
    stride.Walk(Flat(motion), grounded);
    if (motion.y > 0) {
        stride.slider.Slide(kUp * motion.y);
        grounded = false;
    } else {
        stride.Fall(-motion.y);
        // One who was on the ground follows it downhill, rather than hopping.
        const float downhill = grounded ? std::min(glm::length(Flat(motion)), stepOffset) : 0;
        grounded = stride.Settle(2 * Slider::kSkin + downhill);
    }
    stride.slider.Commit();
    ReportHits(Self(), stride.slider.hits);
}

void CharacterController::SimpleMove(Vec3 velocity) {
    fallSpeed = (grounded ? 0 : fallSpeed) + Physics::kGravity * Time::Delta();
    Move(Vec3(velocity.x, fallSpeed, velocity.z) * Time::Delta());
}

Volume CharacterController::WorldVolume() const {
    Volume volume = Collider::WorldVolume();
    volume.rotation = kNoRotation;
    return volume;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    grounded = false;
    fallSpeed = 0;
}

}  // namespace platform::physics
