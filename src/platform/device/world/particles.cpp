/*
 * Moves particles, adds new ones and turns them into pieces to draw. Advance ages each system's
 * swarm, drops the dead, then asks Due how many to add and Spawn to make them. Gather reads the
 * same swarm, which is kept as the system's draw state, and skips systems out of view, while
 * Advance moves those on too. Particles of a local system live in the emitter's space, the others
 * in the world.
 */
#include "platform/device/world/particles.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/engine/runtime.h"

namespace platform::device {
namespace {

constexpr std::size_t kMostPerSystem = 400;
// A longer step than this in one frame is a teleport, which leaves no particles behind.
constexpr float kLongestStride = 3;

}  // namespace

struct Particles::Particle {
    Vec3 position, velocity;
    Vec3 axis;
    float angle, spin;
    float scale;  // of its emitter, when it lives in the world
    float size;
    float age, life;
    Color color;
};

struct Particles::Swarm {
    std::vector<Particle> particles;
    ScaledMesh mesh;
    std::optional<Vec3> lastPosition;
    std::pair<unsigned, int> lastRun{};  // which play, and which time round
    // The fraction of a particle that is carried over to the next frame.
    float owed = 0;
};

void Particles::Advance(float seconds) {
    for (const ParticleSystem& system : Service<Roster<ParticleSystem>>().All()) {
        Swarm& swarm = system.DrawState<Swarm>();
        for (Particle& particle : swarm.particles) {
            particle.velocity.y -= system.gravity * particle.scale * seconds;
            // The exponential makes drag independent of the frame rate: two half steps slow a
            // particle as much as one whole step.
            particle.velocity *= std::exp(-system.drag * seconds);
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
            particle.age += seconds;
        }
        std::erase_if(swarm.particles, [](const Particle& particle) { return particle.age >= particle.life; });
        // Due has already taken these off what is owed, so those over the limit are dropped, not
        // put off.
        for (int due = Due(system, swarm, seconds); due > 0 && swarm.particles.size() < kMostPerSystem; --due) {
            swarm.particles.push_back(Spawn(system));
        }
    }
}

int Particles::Due(const ParticleSystem& system, Swarm& swarm, float seconds) {
    const float stride = glm::distance(swarm.lastPosition.value_or(system.Position()), system.Position());
    // Updated even while stopped, so that an emitter moved in the meantime does not pay out a
    // trail when it plays again.
    swarm.lastPosition = system.Position();
    if (!system.IsPlaying()) return 0;

    const std::pair run(system.Plays(), static_cast<int>(system.Age() / std::max(system.duration, 0.01f)));
    // A new play or a new round owes one burst; with a duration of 2, an age of 5 is in round 2.
    if (std::exchange(swarm.lastRun, run) != run) swarm.owed += system.burst;
    swarm.owed += system.rate * seconds + (stride < kLongestStride ? system.ratePerUnit * stride : 0);
    // At a rate of 30 and 60 frames a second, 0.5 is owed per frame, so a particle falls due every
    // other frame.
    const int due = static_cast<int>(swarm.owed);
    swarm.owed -= due;
    return due;
}

Vec3 Particles::DrawDirection(Vec2 degreesFromForward) {
    // Drawing the cosine and not the angle spreads directions evenly over the sphere; 0 to 180
    // degrees gives 1 to -1, the whole of it.
    const float ahead = Draw(glm::cos(glm::radians(degreesFromForward)));
    const float around = Draw({0, glm::two_pi<float>()});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - ahead * ahead)), ahead};
}

Particles::Particle Particles::Spawn(const ParticleSystem& system) {
    constexpr Vec2 kEitherSide{-0.5f, 0.5f};
    Particle particle{
        .position = system.area * Vec3{Draw(kEitherSide), Draw(kEitherSide), Draw(kEitherSide)},
        .velocity = LookRotation(system.direction) * DrawDirection(system.spread) * Draw(system.speed),
        .axis = system.faceCamera ? kForward : DrawDirection({0, 180}),
        .angle = system.spin == Vec2(0) ? 0 : Draw({0, 360}),
        .spin = Draw(system.spin),
        .scale = 1,
        .size = Draw(system.size),
        .age = 0,
        .life = std::max(Draw(system.life), 0.01f),
        .color = system.colors.empty() ? Color{} : system.colors[random.Range(0, std::ssize(system.colors))]};
    // Once in the world, the particle no longer follows its emitter. In a local system the world
    // matrix brings the scale in, so the particle keeps 1.
    if (!system.local) {
        const Object& emitter = system.Self();
        particle.scale = std::abs(emitter.Scale().y);
        particle.position = emitter.ToWorld(particle.position);
        particle.velocity = emitter.Rotation() * particle.velocity * particle.scale;
    }
    return particle;
}

void Particles::Gather(const View& view, DrawList& list) {
    for (const ParticleSystem& system : Service<Roster<ParticleSystem>>().All()) {
        Swarm& swarm = system.DrawState<Swarm>();
        if (swarm.particles.empty() || !view.Sees(system)) continue;
        const Look& look = looks.Of(system);
        if (!look.IsVisible()) continue;
        if (!swarm.mesh.mesh) swarm.mesh = meshes.Get(system.particle);

        const Mat4 space = system.local ? system.Self().WorldMatrix() : Mat4(1);
        // The world matrix of a local system would turn the particle away from the camera, so its
        // rotation is cancelled beforehand.
        const Quat unturn = system.local ? glm::conjugate(system.Self().Rotation()) : kNoRotation;
        const Quat facing = system.faceCamera ? unturn * view.facing : kNoRotation;
        for (const Particle& particle : swarm.particles) {
            const float progress = particle.age / particle.life;
            const float size = particle.size * particle.scale * system.sizeOverLife.Evaluate(progress);
            Mat4 pose =
                glm::scale(glm::mat4_cast(facing * AngleAxis(particle.angle, particle.axis)), swarm.mesh.scale * size);
            // The place goes in last, untouched by the particle's own turn and size.
            pose[3] = Vec4(particle.position, 1);

            Piece piece;
            piece.Place(*swarm.mesh.mesh, space * pose);
            piece.layer = system.Self().layer;
            piece.instance.color = particle.color.ToVec4() * look.tint;
            piece.instance.color.a *= system.alphaOverLife.Evaluate(progress);
            piece.instance.finish = {system.gloss, system.unlit, 0, 0};
            piece.blend = piece.instance.color.a < 1 ? Blend::Glassy : Blend::Opaque;
            list.AddLoose(piece);
        }
    }
}

}  // namespace platform::device
