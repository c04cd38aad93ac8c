/*
 * Moves a copy of the collider's volume through obstacles that are gathered once, at construction.
 * PushOut works through Slide, and Slide through Advance, which adds to the shared offset that
 * Commit finally applies. Obstacles that move in the meantime are not noticed.
 */
#include "platform/physics/slider.h"

namespace platform::physics {
namespace {

constexpr int kMostPushes = 4;
constexpr int kMostSlides = 4;
constexpr float kShortestMove = 1e-5f;

Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * glm::dot(motion, normal);
}

}  // namespace

Slider::Slider(Collider& collider, float reach)
    : object(&collider.Self()),
      start(collider.WorldVolume()),
      startBounds(start.Enclosure()),
      obstacles(Space::Instance().Near(startBounds.Grown(reach + kSkin))) {
    // Meets already rules out colliders of the same object; those on objects below it travel along
    // and must not block it.
    std::erase_if(obstacles, [&](const PlacedCollider& each) {
        return !each.collider->IsSolid() || !collider.Meets(*each.collider) || each.collider->Self().IsBelow(*object);
    });
}

void Slider::PushOut() {
    for (int pushes = 0; pushes < kMostPushes; ++pushes) {
        const Vec3 before = offset;
        for (const PlacedCollider& obstacle : obstacles) {
            if (!Reach().Intersects(obstacle.bounds)) continue;
            const Gap gap = Measure(start.Moved(offset), obstacle.volume);
            // Half the skin leaves slack, so a surface that a sweep stopped at is not pushed from
            // again. An overlap of 0.05 asks for a push of 0.06.
            if (gap.distance > kSkin / 2) continue;
            hits.push_back({obstacle, gap});
            // By sliding, so that nobody can squeeze it into a wall.
            Slide(gap.normal * (kSkin - gap.distance));
        }
        // A push out of one obstacle can lead into another, so passes repeat until one hardly
        // moves it.
        if (glm::distance(offset, before) < kSkin) return;
    }
}

std::optional<Slider::Hit> Slider::Advance(Vec3 motion) {
    if (glm::length(motion) < kShortestMove) return std::nullopt;
    const Volume mover = start.Moved(offset);
    const Bounds way = Reach().Swept(motion);

    std::optional<Hit> first;
    float fraction = 1;
    for (const PlacedCollider& obstacle : obstacles) {
        if (!way.Intersects(obstacle.bounds)) continue;
        const std::optional<Impact> impact = Sweep(mover, motion, obstacle.volume, kSkin);
        // Ties go to the obstacle listed first, and one reached just at the end of the motion does
        // not count.
        if (!impact || impact->fraction >= fraction) continue;
        fraction = impact->fraction;
        first = Hit{obstacle, impact->gap};
    }
    offset += motion * fraction;
    return first;
}

void Slider::Slide(Vec3 motion, float leastRise) {
    const Vec3 wanted = motion;
    std::optional<Vec3> lastNormal;
    for (int slides = 0; slides < kMostSlides; ++slides) {
        const Vec3 from = offset;
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) return;
        hits.push_back(*hit);

        // A surface too steep to climb is treated as a wall. With a least rise of 0.7, a normal of
        // (0.8, 0.6, 0) becomes (1, 0, 0), so motion (-1, 0, 0) stops instead of turning into
        // (-0.36, 0.48, 0).
        const Vec3 normal =
            hit->gap.normal.y < leastRise && leastRise > 0 ? Normalize(Flat(hit->gap.normal)) : hit->gap.normal;
        const Vec3 rest = motion - (offset - from);
        motion = Along(rest, normal);
        // Sliding along this surface would lead back into the previous one, so what is left may
        // only follow the line where the two meet.
        if (lastNormal && glm::dot(motion, *lastNormal) < 0) {
            const Vec3 crease = Normalize(glm::cross(normal, *lastNormal));
            motion = crease * glm::dot(rest, crease);
        }
        // Turning back would make it shiver in a corner.
        if (glm::dot(motion, wanted) <= 0) return;
        lastNormal = normal;
    }
}

}  // namespace platform::physics
