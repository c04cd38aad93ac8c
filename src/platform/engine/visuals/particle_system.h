// An emitter of little shapes. Only its settings and its timing are here: the particles live in the drawing device,
// so they cost a server nothing and never touch the game's random numbers.
#pragma once

#include "platform/engine/curve.h"
#include "platform/engine/visuals/geometry.h"
#include "platform/engine/visuals/visual.h"

namespace platform::engine {

// Each Vec2 is a range from which every particle draws its own value.
class ParticleSystem : public Visual {
public:
    float duration = 1;  // seconds of one run
    bool loop = false;
    bool playOnEnable = true;
    int burst = 0;          // at the start of each run
    float rate = 0;         // a second
    float ratePerUnit = 0;  // for each unit that the emitter moves
    bool local = false;     // the particles move with the emitter

    Vec3 area{0};  // the box in which they are born
    Vec3 direction = kUp;
    Vec2 spread{0, 30};  // degrees away from `direction`: [0, 180] is all round, [90, 90] a ring
    Vec2 speed{1};
    Vec2 life{1};
    float gravity = 0;
    float drag = 0;  // how quickly the speed dies away, a second
    Vec2 spin{0};    // degrees a second

    Geometry particle;
    bool faceCamera = false;
    Vec2 size{0.2f};
    Curve sizeOverLife{{0, 0.3f}, {0.15f, 1}, {0.6f, 0.9f}, {1, 0}};
    Curve alphaOverLife{{0, 1}};
    std::vector<Color> colors{Color{}};
    float gloss = 0;
    float unlit = 0.5f;

    // Each also reaches the systems below its object. Play starts the run again; Stop lets the particles die out.
    void Play();
    void Stop();
    void Clear();

    // Between Play and the end of its run or Stop.
    bool IsPlaying() const;
    // Counts the calls of Play.
    unsigned Plays() const { return plays; }
    // Scaled seconds since the last of them.
    double Age() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();

    double startedAt = 0;
    unsigned plays = 0;
    bool started = false;
};
BOOST_DESCRIBE_STRUCT(ParticleSystem, (),
                      (duration, loop, playOnEnable, burst, rate, ratePerUnit, local, area, direction, spread, speed,
                       life, gravity, drag, spin, particle, faceCamera, size, sizeOverLife, alphaOverLife, colors,
                       gloss, unlit))

}  // namespace platform::engine
