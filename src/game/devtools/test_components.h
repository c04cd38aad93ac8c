// Components of the test scenes, each of which tries one service or mechanic by hand.
#pragma once

#include "game/core/match/game.h"
#include "game/core/score/game_score_manager.h"
#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/contacts.h"
#include "platform/physics/queries.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/stick.h"

namespace platform::engine {
class Animator;
}

namespace game::devtools {

// A column of buttons, one for each of the test's operations, labelled with its name.
class BaseTestScript : public Component {
public:
    struct Method {
        std::string name;
        std::function<void()> call;
    };

    std::vector<Method> methods;
    float fontSize = 40;
    Vec2 position{40, -40};  // of the column's top-left corner, from the screen's top left

    // Calls the operation of that name; false when there is none.
    bool Call(std::string_view name) const;

protected:
    void OnStart() override;
};

// Asks the ads policy for an interstitial and for a rewarded video.
class TestAdsManager : public BaseTestScript {
public:
    void ShowFullAds() const;
    void ShowRewardVideo() const;

protected:
    void OnCreate() override;
};

// Sends an attribution event by its token, through the game's analytics, where the back-end keeps it with the rest.
class TestAdjust : public BaseTestScript {
public:
    static constexpr char kEvent[] = "attribution";

    std::string testEvent = "a1b2c3";

    void TestAdjustEvent() const;

protected:
    void OnCreate() override;
};

// Grants and reads through the player's records.
class UserDatabaseTest : public BaseTestScript {
public:
    std::string testFriendId;
    std::string testPlayerId;

protected:
    void OnCreate() override;
};

// Writes and reads sample paths of the cloud database. They are written only to a back-end started for development.
class TestFirebaseSDK : public BaseTestScript {
protected:
    void OnCreate() override;
};

// Six made-up rows that the board between games shows with new points.
class TestLeaderBoardController : public Component {
public:
    std::vector<PlayerRankData> fakeData;

    void ProcMoveLeaderboard();
    void ClearFakeDate();
    bool IsInWork() const { return _isInWork; }

protected:
    void OnStart() override;

private:
    Routine GenerateNewData();
    bool _isInWork = false;
};

// Grows to its size, and S lays the board scene over it.
class TestShowLeaderBoard : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;
};

// Its button reloads the current scene.
class TestHelperCanvas : public Component {
public:
    Ref<Button> resetBtn;  // the "Reset" below it, unless set

protected:
    void OnCreate() override;
};

// Each space adds a step and moves it five units along x.
class McoreBoard : public Component {
public:
    int step = 0;

private:
    void OnUpdate() override;
};

struct StandardDictionary {
    StandardDictionary();

    std::vector<std::string> listOfNames;
    std::map<std::string, int> myDictionary;
};

// Walks and jumps with a character controller that it adds to its object.
class TestPlayerController : public Component {
public:
    Ref<CharacterController> controller;
    Vec3 playerVelocity{0};
    bool groundedPlayer = false;
    float playerSpeed = 10;
    float jumpHeight = 1;
    float gravityValue = -9.81f;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
};

// The same walk, slower, as a prototype of its own.
struct testMovement : TestPlayerController {
    testMovement() { playerSpeed = 2; }
};

// Walks with W, A, S and D on a character controller of its own object and falls unless its foot finds the ground.
// Space lets it drop through the ground's collider.
class TestCharacterController : public Component {
public:
    Ref<CharacterController> _controller;
    Vec3 _playerVelocity{0};
    float GravityValue = 9.81f;  // downwards: the fall moves by the velocity turned round
    float playerSpeed = 4;
    bool isGrounded = false;
    float groundDetectionRadius = 0.05f;
    float checkingGrounDistance = 0.3f;
    LayerMask groundLayerMask = kAllLayers;
    Ref<Object> footTransform;
    Ref<Object> ground;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    bool FootTouchesGround() const;
};

// Lists the colliders in a box in front of it, every frame.
class TestOverlapBox : public Component {
public:
    Vec3 m_DetectorSize{0};
    float m_DetectorOffsetZ = 1;
    float m_DetectorOffsetY = 0.5f;
    LayerMask punchLayerMask = kAllLayers;
    LayerMask everythingMask = kAllLayers;
    std::vector<std::string> found;  // this frame's

private:
    void OnUpdate() override;
};

// Heads for its target and says how far it still has to go.
class TestNavMesh : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Object> target;
    float push = 0;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
};

// Names everything that it runs into.
class TestCollision : public Component, public ContactListener {
    void OnCollisionEnter(const Collision& collision) override;
};

// Its button and a press on it each write a line.
class TestUI : public Component {
public:
    Ref<Button> testButton;

protected:
    void OnCreate() override;
};

// A character with three states, for trying out movement and animation by hand.
class TestPlayerAnimationController : public Component {
public:
    Ref<Animator> animator;

    void PlayIdle() const;
    void PlayRun() const;
    void PlayJump() const;
};

class DorrinTestPlayerController : public Component {
public:
    enum class State { None, Idle, Run, Jump };

    static Ref<DorrinTestPlayerController>& Instance();

    State currentState = State::None;
    float movingSpeed = 10;
    float startJumpSpeed = 10;
    float gravity = 30;
    Vec3 Velocity{0};

    void ChangeState(State next);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void Enter(State state);

    Ref<TestPlayerAnimationController> _animationController;
    float groundHeight = 0;  // where the jump took off
};

// Steers the test character with the keys.
class KeyboardAsisDriver : public Component {
public:
    Ref<DorrinTestPlayerController> dorrinTestPlayerController;
    float speed = 6;

private:
    void OnUpdate() override;
};

// Steers the test character with an on-screen stick, shown only while the driver is enabled.
class JoyStickPlayerDirver : public Component {
public:
    Ref<Stick> joystick;
    Ref<DorrinTestPlayerController> dorrinTestPlayerController;
    float speed = 6;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
};

// Turns its object as the mouse moves across.
class RotationByMouse : public Component {
public:
    float rotationSpeed = 10;

private:
    void OnUpdate() override;
    std::optional<Vec2> _oldMousePos;
};

// Shows a picture of a sprite folder by its name, at the start and again on A.
class SpritePackaerTest : public Component {
public:
    std::string uiAtlas = "icons";
    Ref<Image> testImg;
    std::string spriteName = "crown";

    // False, with a log line, when the folder has no such picture; the image keeps what it showed.
    bool ShowSprite() const;

protected:
    void OnStart() override { ShowSprite(); }

private:
    void OnUpdate() override;
};

// The replay tests' flag of an empty stamina bar. It has no behaviour of its own.
class TestReplay : public FastSingleton<TestReplay> {
public:
    bool isOutOfEnergy = false;
};

// How the random choice of games plays out over many series.
class TestRandomGame : public Component {
public:
    int numTest = 100;
    int numRoundHasBoringGame = 0;
    int numRoundHasSurvivalGame = 0;
    std::vector<GameEnum> listFirstGame, listSecondGame, listThirdGame;

    void PrintInfoListGame(const std::vector<GameEnum>& list) const;

protected:
    void OnStart() override;

private:
    void PrintList(const std::vector<GameEnum>& list) const;
};

}  // namespace game::devtools
