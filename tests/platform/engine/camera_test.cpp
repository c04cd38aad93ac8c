/*
 * Checks how a Camera turns points into pixels and back, which camera counts as the main one, and
 * how a CameraBrain moves the camera between virtual ones. The projection cases choose points
 * whose place on the screen can be worked out separately and compare the two.
 * Screen::Instance().size is shared state that the camera reads, so a case sets it before it asks
 * for a projection. The brain acts only in a frame, hence the device steps before its results are
 * read.
 */
#include "platform/engine/visuals/camera.h"

#include "platform/engine/template.h"
#include "platform/engine/visuals/image_effect.h"
#include "platform/engine/visuals/virtual_camera.h"
#include "support/test_device.h"

namespace platform::engine {
namespace {

using CameraTest = support::DeviceTest;

TEST_F(CameraTest, TheMainOneIsTheLatestOfTheHighestPriority) {
    EXPECT_FALSE(Camera::Main());
    Camera& first = CreateObject("First").Add<Camera>();
    Camera& second = CreateObject("Second").Add<Camera>();
    // Both have the same priority here, so the one that came later wins.
    EXPECT_EQ(Camera::Main(), &second);

    first.priority = 1;
    EXPECT_EQ(Camera::Main(), &first);
    // A hidden camera is passed over even with the highest priority.
    first.Hide();
    EXPECT_EQ(Camera::Main(), &second);
}

// An image effect mixes the corners' rays across the screen and scales the mix by a pixel's depth over the far
// distance: that must land on what the pixel shows.
TEST_F(CameraTest, TheCornerRaysPlaceEachPixelWhereItStandsInTheWorld) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.Self().SetPosition({3, 8, -9});
    camera.Self().LookAt({0, 0, 0});
    camera.farClip = 250;
    for (const Vec2 screen : {Vec2(540, 1050), Vec2(1920, 1080), Vec2(1080, 2100)}) {
        Screen::Instance().size = screen;
        const std::array<Vec3, 4> rays = ImageEffect::ViewRays(camera, screen.x / screen.y);
        for (const Vec3 point : {Vec3(0), Vec3(2, 1, 4), Vec3(-3, 0, 1)}) {
            const Vec3 seen = camera.WorldToViewport(point);
            // Keeps the test to points that are in view, so the mix below stays between the
            // corners.
            ASSERT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) << seen.x << " " << seen.y;
            // The corners run round the screen: 0 and 1 along the bottom, then 2 and 3 back along
            // the top. That is why the upper pair is mixed from 3 to 2.
            const Vec3 ray = glm::mix(glm::mix(rays[0], rays[1], seen.x), glm::mix(rays[3], rays[2], seen.x), seen.y);
            // seen.z is the depth along the view, not the distance from the camera. A ray reaches
            // the far plane at 250, so a depth of 25 takes a tenth of it.
            const Vec3 placed = camera.Position() + ray * (seen.z / camera.farClip);
            EXPECT_LT(glm::distance(placed, point), 1e-3f) << screen.x << "x" << screen.y;
        }
        const Vec3 forward = camera.Self().Rotation() * kForward;
        // The rays end on the far plane and are not of unit length. Scaling by depth relies on
        // this.
        for (const Vec3& ray : rays) EXPECT_NEAR(glm::dot(ray, forward), camera.farClip, 1e-2f);
    }
}

TEST_F(CameraTest, APointsPixelIsWhereThePictureShowsItAndTheRayThroughThatPixelMeetsIt) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.Self().SetPosition({3, 8, -9});
    camera.Self().LookAt({0, 0, 0});
    const Vec3 point{2, 1, 4};
    for (const Vec2 screen : {Vec2(540, 1050), Vec2(1920, 1080), Vec2(300, 1050)}) {
        // A size of 0 means a perspective view, any other an orthographic one.
        for (const float orthographicSize : {0.f, 7.f}) {
            Screen::Instance().size = screen;
            camera.orthographicSize = orthographicSize;
            const Vec4 clip = camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix() * Vec4(point, 1);
            // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then to pixels: the middle
            // of 1920 by 1080 is (960, 540).
            const Vec2 drawn = (Vec2(clip) / clip.w / 2.f + 0.5f) * screen;
            EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(point)), drawn), 1e-2f);
            const ViewRay ray = camera.ScreenRay(drawn);
            // The cross product vanishes when the point lies on the line of the ray, and the dot
            // product below rules out that it lies behind the origin.
            EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
            EXPECT_GT(glm::dot(point - ray.origin, ray.direction), 0);
            // This point is behind the camera, and only the sign of z tells so.
            EXPECT_LT(camera.WorldToScreen({3, 20, -30}).z, 0);
        }
    }
}

TEST_F(CameraTest, TheBrainHandsOverFromTheStartCameraToTheFollowCameraWithAGlide) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    CameraBrain& brain = camera.Self().Add<CameraBrain>();
    brain.blend = 1;
    VirtualCamera& start = CreateObject("Start").Add<VirtualCamera>();
    start.priority = 10;
    start.fieldOfView = 40;
    start.Self().SetPosition({0, 30, 0});
    start.Self().LookAt({0, 0, 0});
    VirtualCamera& follow = CreateObject("Follow").Add<VirtualCamera>();
    follow.offset = {0, 6, -6};
    Object& hero = CreateObject("Hero");
    hero.SetPosition({4, 0, 4});
    // The first virtual camera is taken over at once, although a blend of one second is set,
    // because there is nothing to glide from.
    device.Step();
    EXPECT_LT(glm::distance(camera.Position(), Vec3(0, 30, 0)), 1e-4f) << "cuts to the first";
    EXPECT_EQ(camera.fieldOfView, 40);

    follow.follow = hero;
    // With the camera of priority 10 gone, the brain turns to the other one in the next frame.
    start.Hide();
    device.Run(0.5);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.Following(), &follow);
    // The bounds only ask that the height is clearly between 30 and 6, whatever the shape of the
    // glide.
    const Vec3 midway = camera.Position();
    EXPECT_GT(midway.y, 6.5f);
    EXPECT_LT(midway.y, 29.5f);

    // 1.1 seconds in all, which is past the blend. The hero at (4, 0, 4) plus the offset gives (4,
    // 6, -2).
    device.Run(0.6);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_LT(glm::distance(camera.Position(), Vec3(4, 6, -2)), 1e-4f);
    EXPECT_LT(glm::distance(camera.Self().Forward(), Normalize(Vec3(0, -1, 1))), 1e-4f);
    EXPECT_EQ(camera.fieldOfView, 60);
    hero.SetPosition({-3, 0, 8});
    device.Step();
    EXPECT_LT(glm::distance(camera.Position(), Vec3(-3, 6, 2)), 1e-4f) << "keeps up in the same frame";
}

TEST_F(CameraTest, AWideScreenTakesItsOwnFieldOfView) {
    Camera& camera = CreateObject("Camera").Add<Camera>();
    camera.fieldOfView = 60;
    // On the top edge of a view 40 degrees high.
    const Vec3 point{0, std::tan(glm::radians(20.f)), 1};
    // The wide angle counts only on a screen wider than high, and 0 stands for none.
    const struct {
        Vec2 screen;
        float wideFieldOfView;
        float degrees;
    } cases[] = {
        {{1920, 1080}, 40, 40},
        {{1920, 1080}, 0, 60},
        {{1080, 2100}, 40, 60},
    };
    for (const auto& [screen, wideFieldOfView, degrees] : cases) {
        Screen::Instance().size = screen;
        camera.wideFieldOfView = wideFieldOfView;
        // Half the height of the view at depth 1, measured in heights of the point. At 40 degrees
        // it is 1 and the point sits at 1, the top edge. At 60 degrees it is about 1.59 and the
        // point sits at about 0.82.
        const float top = std::tan(glm::radians(degrees / 2)) / std::tan(glm::radians(20.f));
        EXPECT_NEAR(camera.WorldToViewport(point).y, 0.5f + 0.5f / top, 1e-4f) << screen.x << " by " << screen.y;
    }
}

}  // namespace
}  // namespace platform::engine
