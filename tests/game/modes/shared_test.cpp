#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/modes/shared/field_of_view.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/visuals/camera.h"
#include "support/test_device.h"

namespace game::modes {
namespace {

class SharedByModes : public support::DeviceTest {
protected:
    // It reaches 10 ahead, where it is 20 wide before it is narrowed.
    FieldOfView& MakeCone() {
        auto& cone = CreateObject("Cone").Add<FieldOfView>();
        cone.meshFilter = cone.Self().Add<Shape>();
        cone.meshFilter->SetMesh({{-10, 0, 10}, {0, 0, 0}, {10, 0, 10}}, {0, 1, 2});
        return cone;
    }
    static Object& At(Vec3 position) { return Instantiate({}, {.position = position}); }
};

TEST_F(SharedByModes, AViewConeTurnsWithTheHeadAndSeesUpToItsEdgesAtAnyHeight) {
    FieldOfView& cone = MakeCone();
    EXPECT_TRUE(cone.DetectPlayer(At({5, 30, 5})));
    EXPECT_FALSE(cone.DetectPlayer(At({5.1f, 0, 5})));

    cone.targetBoneTransform = CreateObject("Head");
    cone.targetBoneTransform->SetRotation(Euler({20, 270, 0}));
    cone.isMonsterRotating = true;
    device.Step(2);
    EXPECT_TRUE(cone.DetectPlayer(At({0, 0, -9})));
    EXPECT_FALSE(cone.DetectPlayer(At({0, 0, 9})));
}

TEST_F(SharedByModes, AViewConeNarrowsOntoOneTargetUntilItIsWidenedAgain) {
    FieldOfView& cone = MakeCone();
    const Object& target = At({8, 3, 0});
    const Object& neighbour = At({8, 0, 1});
    cone.FocusPlayer(target);
    device.Run(cone.lerpFocusTime + 0.1);
    EXPECT_TRUE(cone.DetectPlayer(target));
    EXPECT_FALSE(cone.DetectPlayer(neighbour));

    cone.SetScanAllSize();
    EXPECT_TRUE(cone.DetectPlayer(neighbour));
}

// A server never touches these, so no series would notice a broken one.
TEST_F(SharedByModes, EveryGameHasWhatItsReadyScreenShowsAndATune) {
    for (const Game& game : app::MiniGames()) {
        SCOPED_TRACE(game.gameScene);
        for (const std::string& picture : {game.gameIcon, game.gamePreview}) {
            EXPECT_TRUE(Assets::Instance().Exists(picture + ".svg")) << picture;
        }
        EXPECT_GT(ClipLength(game.backgroundMusic), 10);
        Instantiate({game.controlsPrefab});
        Object& demo = Instantiate(game.demo);
        device.Run(12);
        EXPECT_TRUE(demo.GetComponent<Stage>() && demo.GetComponentInChildren<Camera>());
        demo.Destroy();
    }
}

}  // namespace
}  // namespace game::modes
