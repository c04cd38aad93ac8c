/*
 * Checks raycasts and overlap queries against hand-computed answers. One test loads a scaled
 * prefab with one collider of each shape and shoots rays at and past them; the other checks the
 * layer mask, the order of results and that a moved collider is found without a step. Nothing here
 * runs the device, so the answers come from the colliders as they stand at the call.
 */
#include "platform/physics/queries.h"

#include "support/physics_stage.h"

namespace stage {
namespace {

using testing::ElementsAre;
using Queries = support::DeviceTest;

// Keeps the order of the query, so that a comparison also checks which collider came first.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Self().name);
    return names;
}

TEST_F(Queries, RaysMeetEachShapeOfAPrefabWhereItIs) {
    // The scale of 2 applies to positions as well as sizes: the sphere placed at 5 with its centre
    // 1 up ends at (10, 2, 0) with radius 2.
    device.AddAsset("shapes.json", R"({"scale": 2, "children": [
        {"position": [0, 0, 0], "rotation": [0, 45, 0], "BoxCollider": {"size": [1, 1, 4]}},
        {"position": [5, 0, 0], "SphereCollider": {"radius": 1, "center": [0, 1, 0]}},
        {"position": [10, 0, 0], "rotation": [90, 0, 0], "CapsuleCollider": {"height": 4, "isTrigger": true}},
        {"position": [15, 0, 0], "CylinderCollider": {"radius": 2}}]})");
    Instantiate({"shapes"});

    const struct {
        Vec3 origin, direction, point, normal;
    } rays[] = {
        {{2, 9, 2}, -kUp, {2, 1, 2}, kUp},
        {{-5, 0, 0}, kRight, {-1.414f, 0, 0}, {-0.707f, 0, 0.707f}},
        {{10, 2, -9}, 7.f * kForward, {10, 2, -2}, -kForward},
        {{20, 0, 9}, -kForward, {20, 0, 4}, kForward},
        {{32, 9, 3}, -kUp, {32, 1, 3}, kUp},
        {{30, 0, -9}, kForward, {30, 0, -4}, -kForward},
    };
    for (const auto& ray : rays) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction);
        ASSERT_TRUE(hit) << &ray - rays;
        EXPECT_THAT(hit->point, IsNear(ray.point, 0.01f));
        EXPECT_THAT(hit->normal, IsNear(ray.normal, 0.01f));
        EXPECT_NEAR(hit->distance, glm::distance(ray.origin, ray.point), 0.01f);
    }
    EXPECT_FALSE(Physics::Raycast({2, 9, -2}, -kUp)) << "beside the turned box";
    // This ray is 4.95 from the axis, outside the radius of 4 but inside the square around it, so
    // a test against bounds alone would hit.
    EXPECT_FALSE(Physics::Raycast({33.5f, 9, 3.5f}, -kUp)) << "beside the cylinder";
    EXPECT_FALSE(Physics::Raycast({2, 9, 2}, -kUp, 7.9f)) << "too short";
    EXPECT_FALSE(Physics::Raycast({10, 3, 0}, -kUp)) << "from inside";
    EXPECT_FALSE(Physics::Raycast({2, 9, 2}, {})) << "no direction";
}

TEST_F(Queries, AnswersAreMaskedNearestFirstAndNeedNoStep) {
    // Far is made before Near, so the order in which they were made cannot pass for the order by
    // distance.
    Block("Far", {0, 0, 3}, Vec3(1)).Self().layer = Layers::Named("Wall");
    Zone("Near", {0, 0, 1}, Vec3(1));
    Block("Off", {0, 0, 1}, Vec3(1)).SetEnabled(false);
    BoxCollider& mover = Block("Mover", {9, 0, 9}, Vec3(1));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 3)), ElementsAre("Near", "Far"));

    mover.Self().SetPosition({0, 0, 2});
    // Mover now spans z 1.5 to 2.5 and no step has run since it moved. Radius 2 reaches it but not
    // Far, which begins at 2.5.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 2)), ElementsAre("Near", "Mover"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 9, Layers::Mask({"Wall"}))), ElementsAre("Far"));
    // The sizes are halves. Turned by 45 degrees, the thin box runs along z = x + 3 as far as
    // about (0.1, 3.1): it passes Near by, clips the corner of Mover and enters Far.
    EXPECT_THAT(Names(Physics::OverlapBox({-2, 0, 1}, {0.1f, 1, 3}, Euler({0, 45, 0}))), ElementsAre("Mover", "Far"));

    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, kForward);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_THAT(Names({hits[0].collider, hits[1].collider, hits[2].collider}), ElementsAre("Near", "Mover", "Far"));
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, kForward, 9, Layers::Mask({"Wall"}))->collider->Self().name, "Far");
}

}  // namespace
}  // namespace stage
