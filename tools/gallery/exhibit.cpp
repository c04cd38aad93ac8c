/*
 * Builds a prefab or a character skin below a room and finds or makes the camera that looks at it.
 * Exhibit starts the wanted animator state, then returns the subject's own camera or places a new
 * one from points sampled on the subject's shapes. The same points decide how far shadows and fog
 * reach and how low the lawn lies. StateLength builds a copy for a moment, only to ask how long a
 * state lasts.
 */
#include "exhibit.h"

#include "cast.h"
#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "platform/device/world/tessellation.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/prefab.h"
#include "platform/engine/template.h"
#include "platform/engine/visuals/environment.h"
#include "platform/engine/visuals/shape.h"

namespace gallery {
namespace {

Object& Build(const std::string& subject, const Staging& staging, const Ref<Object>& parent) {
    // A subject in the skin folder is no prefab: the common character model is built and wears
    // what follows the folder in the name.
    if (subject.starts_with(game::CharacterSelector::kSkinFolder)) {
        Object& model = Instantiate(game::CharacterModel(), {.parent = parent});
        model.Require<game::CharacterSelector>().Wear(subject.substr(game::CharacterSelector::kSkinFolder.size()));
        return model;
    }
    Object& built =
        Instantiate({.wire = [&](Object& root) { LoadPrefab(root, subject, staging.parameters); }}, {.parent = parent});
    // Shown before it is dressed, because DressCharacters passes over inactive objects.
    built.Show();
    DressCharacters(built);
    return built;
}

// Points on the surface of every shape. Something without shapes, such as an effect, gets room for a character.
std::vector<Vec3> SurfacePoints(Object& subject) {
    std::vector<Vec3> points;
    for (const Ref<Shape>& shape : subject.GetComponentsInChildren<Shape>()) {
        const auto [standard, scale] = device::Standardise(*shape);
        // The tolerance is 2% of the shape's size, so small and large shapes cost about the same.
        // Vertices are those of the standard shape and need its scale and offset before they go to
        // world space.
        for (const auto& vertex : device::Tessellate(standard, 0.02f * glm::length(standard.size)).vertices) {
            points.push_back(shape->Self().ToWorld(vertex.position * scale + shape->offset));
        }
    }
    // Also keeps the list from being empty, which Frame relies on when it reads the first point.
    if (points.empty()) points = {{-2, -1, 0}, {2, 3, 0}};
    return points;
}

void Frame(Camera& camera, const std::vector<Vec3>& points, const Staging& staging, float aspect) {
    constexpr float kMargin = 1.2f;
    Vec3 least = points.front(), most = least;
    for (Vec3 point : points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    const Vec3 target = staging.target.value_or((least + most) / 2.f);
    // Models face +z, so a yaw of 0 looks at them from there.
    const Quat facing = Euler({staging.pitch.value_or(14), 180 - staging.yaw.value_or(25), 0});
    camera.fieldOfView = staging.fieldOfView.value_or(staging.eye ? 60 : 30);
    // How far from the middle a point may be for each unit of depth, with the margin taken off. At
    // 30 degrees and a square picture that is tan 15 / 1.2, about 0.223.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(camera.fieldOfView) / 2) / kMargin;
    float distance = 0;
    for (Vec3 point : points) {
        const Vec3 seen = glm::conjugate(facing) * (point - target);
        // A point fits if its sideways offset is at most slope times its depth, which is distance
        // + z. One that is 1 aside and 1 nearer than the target needs 1 / 0.223 + 1, about 5.5.
        // The largest need wins.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    // Zoom divides the distance, so 2 halves it. A given eye replaces the place worked out here.
    camera.Self().SetPosition(staging.eye.value_or(target - facing * kForward * distance / staging.zoom));
    camera.Self().LookAt(target);
    camera.farClip += distance * 2;
}

void AddSurroundings(Object& room, const Camera& camera, const std::vector<Vec3>& points, bool bare) {
    // Starting from 0 keeps the lawn from rising to a subject that floats: one with its lowest
    // point at 2 has grass at -0.01, one that reaches down to -1 has it at -1.01.
    float floor = 0, farthest = 0;
    for (Vec3 point : points) {
        floor = std::min(floor, point.y);
        farthest = std::max(farthest, glm::distance(point, camera.Position()));
    }
    // An environment that came with the subject is kept as it is. A new one is added even for a
    // bare exhibit, which lacks just the lawn.
    if (!room.GetComponentInChildren<Environment>()) {
        Environment& environment = room.Add<Environment>();
        environment.shadowRange = std::min(farthest * 1.5f, 80.f);
        environment.fogRange += farthest / 2;
    }
    if (bare) return;
    Shape& lawn = room.AddChild("Lawn").Add<Shape>();
    lawn.form = Form::Plane;
    lawn.size = Vec3(600);
    lawn.offset.y = floor - 0.01f;
    lawn.color = Color::Hex(0x8FE06C);
    lawn.color2 = Color::Hex(0x9CE878);
    lawn.bands = {1, 0, 1};
}

}  // namespace

Camera& Exhibit(Object& room, const std::string& subject, const Staging& staging, float aspect) {
    Object& built = Build(subject, staging, room);
    if (!staging.state.empty()) {
        std::vector<Ref<Animator>> animators = built.GetComponentsInChildren<Animator>();
        // Only animators that know the state are kept and restarted; it is an error if none does.
        std::erase_if(animators, [&](const auto& animator) { return animator->Length(staging.state) <= 0; });
        if (animators.empty()) throw std::runtime_error(subject + " has no state \"" + staging.state + "\"");
        for (const Ref<Animator>& animator : animators) animator->Restart(staging.state);
    }

    const Ref<Camera> own = built.GetComponentInChildren<Camera>();
    // A camera below the subject counts only if it is on this room's stage; one that films another
    // stage is not the view.
    const bool hasOwn = own && own->OnStage() == room.GetComponent<Stage>().Get();
    // An eye, yaw or pitch asks for another view. Zoom, target and field of view alone leave the
    // subject's own camera untouched.
    if (hasOwn && !staging.eye && !staging.yaw && !staging.pitch) return *own;

    const std::vector<Vec3> points = SurfacePoints(built);
    Camera& camera = room.AddChild("Camera").Add<Camera>();
    // The highest priority puts it ahead of a camera that the subject brought along.
    camera.priority = std::numeric_limits<int>::max();
    Frame(camera, points, staging, aspect);
    AddSurroundings(room, camera, points, staging.bare || hasOwn);
    return camera;
}

float StateLength(const std::string& subject, const Staging& staging) {
    Object& sample = Build(subject, staging, nullptr);
    const Ref<Animator> animator = sample.GetComponentInChildren<Animator>();
    // Hidden as well as destroyed, so that the sample does not appear in the picture.
    sample.Hide();
    sample.Destroy();
    return animator ? animator->Length(staging.state) : 0;
}

}  // namespace gallery
