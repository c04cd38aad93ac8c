#include "platform/engine/visuals/camera.h"

#include "platform/engine/template.h"
#include "support/test_device.h"

namespace platform::engine {
namespace {

using CameraTest = support::DeviceTest;

TEST_F(CameraTest, TheMainOneIsTheLatestOfTheHighestPriority) {
    EXPECT_FALSE(Camera::Main());
    Camera& first = CreateObject("First").Add<Camera>();
    Camera& second = CreateObject("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &second);

    first.priority = 1;
    EXPECT_EQ(Camera::Main(), &first);
    first.Hide();
    EXPECT_EQ(Camera::Main(), &second);
}

TEST_F(CameraTest, TheRayThroughAPointsPixelMeetsThePoint) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.Self().SetPosition({3, 8, -9});
    camera.Self().LookAt({0, 0, 0});
    const Vec3 point{2, 1, 4};
    for (const Vec2 screen : {Vec2(540, 1050), Vec2(1920, 1080), Vec2(300, 1050)}) {
        for (const float orthographicSize : {0.f, 7.f}) {
            Screen::Instance().size = screen;
            camera.orthographicSize = orthographicSize;
            const ViewRay ray = camera.ScreenRay(Vec2(camera.WorldToScreen(point)));
            EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
            EXPECT_LT(camera.WorldToScreen({3, 20, -30}).z, 0);
        }
    }
}

}  // namespace
}  // namespace platform::engine
