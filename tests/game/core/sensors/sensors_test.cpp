/*
 * Checks the sensors, the hit box and the name label with real colliders and a camera on a
 * simulated device. Each test places a few objects, runs the physics for a moment and compares
 * what was reported, in order, with what should have been. A sensor passes its findings to an
 * owner above it, and a hit box to whoever subscribed.
 */
#include "game/core/sensors/character_sensor.h"
#include "game/core/sensors/hit_box.h"
#include "game/core/sensors/markers.h"
#include "game/core/sensors/player_name.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "support/physics_stage.h"

namespace game::core {
namespace {

using namespace stage;
using testing::ElementsAre;
using Sensors = support::DeviceTest;

// Keeps arrivals and departures in one list, so the order between them can be checked too.
struct Brain : Component, ISensor {
    void DetectObject(Object& other) override { noticed.push_back("+" + other.name); }
    void UnDetectObject(Object& other) override { noticed.push_back("-" + other.name); }

    std::vector<std::string> noticed;
};

TEST_F(Sensors, ASensorReportsToTheNearestOwnerAboveItIfAny) {
    Brain& team = Put<Brain>("Team", {0, 0, 0});
    Brain& bot = team.Self().AddChild("Bot").Add<Brain>();
    // The second sensor has no owner above it and must cope with having nobody to tell. It also
    // sits where the first one is, which is why the bot notices it.
    for (Object* sensor : {&bot.Self().AddChild("Eyes"), &CreateObject("Ownerless")}) {
        sensor->Add<SphereCollider>().isTrigger = true;
        sensor->Add<CharacterSensor>();
    }
    BoxCollider& prey = Block("Prey", {0.8f, 0, 0}, Vec3(1));
    device.Run(0.1);
    prey.Self().Translate({1, 0, 0});
    device.Run(0.1);
    EXPECT_THAT(bot.noticed, ElementsAre("+Ownerless", "+Prey", "-Prey"));
    // The team is an owner as well, but the bot is nearer, so the report stops there.
    EXPECT_THAT(team.noticed, testing::IsEmpty());
}

TEST_F(Sensors, AHitBoxHandsOnItsContactsAndABlockerSparesItsOwner) {
    BoxCollider& owner = Block("Owner", {0, 0, 0}, Vec3(1));
    owner.Self().Add<Rigidbody>().isKinematic = true;
    Block("Rival", {0.5f, 0, 0}, Vec3(1)).Self().tag = StringUtils::TAG_PLAYER;
    Zone("Grass", {0, 0, 0}, Vec3(1));

    std::vector<std::string> touched;
    Instantiate({.wire = [&](Object& fist) {
        fist.Add<Rigidbody>().isKinematic = true;
        auto& block = fist.Add<BlockCharacterCollision>();
        // These two colliders are made to ignore each other. Without that the fist, which starts
        // inside its owner, would report the owner as a solid contact.
        block.characterCollider = owner;
        block.blockCollider = fist.Add<SphereCollider>();
        auto& hitBox = fist.Add<HitBox>();
        hitBox.onTriggerEnterAction.Subscribe(this, [&](Collider& other) { touched.push_back(other.Self().name); });
        hitBox.onCollisionEnterAction.Subscribe(
            this, [&](const Collision& collision) { touched.push_back("solid " + collision.collider.Self().name); });
    }});
    device.Run(0.11);
    // The solid rival comes through the collision action, the zone through the trigger action.
    EXPECT_THAT(touched, ElementsAre("solid Rival", "Grass"));
    EXPECT_EQ(device.Logged("FOUND"), 4);
}

TEST_F(Sensors, ANameLabelFollowsItsCharacterOnTheScreen) {
    Screen::Instance().size = {540, 1050};
    const Camera& camera = Put<Camera>("Camera", {0, 0, -10});
    Object& label = Put<Canvas>("Hud", {}).Self().AddChild("Name").Add<Rect>().Self();
    auto& name = label.Add<PlayerName>();
    name.targetPlayer = CreateObject("Player");
    name.positionOffset = {0, 40};
    for (const Vec3 place : {Vec3(0), Vec3(2, 1, 0)}) {
        name.targetPlayer->SetPosition(place);
        device.Step();
        // The label's centre is in canvas units and the camera's answer in pixels, so the first is
        // converted. The offset of 40 therefore holds in pixels, whatever the scale of the canvas.
        const Vec2 above = ScreenCenter(label) * Canvas::PixelsPerUnit() - Vec2(camera.WorldToScreen(place));
        EXPECT_LT(glm::distance(above, Vec2(0, 40)), 0.01f);
    }
    // The label outlives its player and has to get through its next frames without one.
    name.targetPlayer->Destroy();
    device.Step(2);
}

}  // namespace
}  // namespace game::core
