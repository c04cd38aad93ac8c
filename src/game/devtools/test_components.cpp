/*
 * Runs tests by hand: columns of buttons that call services, and small probes of movement,
 * physics, pictures and animation. A button test fills its methods in OnCreate, and
 * BaseTestScript::OnStart then turns that list into buttons, so the list has to be complete before
 * the start. The test character is split up: a driver writes the horizontal velocity,
 * DorrinTestPlayerController moves by it and picks the state, and the animation controller only
 * sets triggers. Results go mainly to the log.
 */
#include "game/devtools/test_components.h"

#include "game/core/board/leader_board_canvas.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/cloud/user_database.h"
#include "game/devtools/framework_helpers.h"
#include "game/meta/ads/ads_manager.h"
#include "game/room/sequence/random_game_helper.h"
#include "game/social/leader_board_db.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/assets.h"
#include "platform/engine/scenes.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace game::devtools {
namespace {

// One game goes to each of the three lists. A shorter series is skipped whole, so the lists stay
// equally long and one index means the same series in all three.
constexpr int kGamesLooked = 3;

}  // namespace

void TestRandomGame::OnStart() {
    RandomGameHelper& helper = RandomGameHelper::Instance();
    for (int test = 0; test < numTest; ++test) {
        const std::vector<GameEnum> series = helper.ChooseRandomGameNewAlgorithm();
        if (series.size() < kGamesLooked) {
            Log::Error("A series of {} games is shorter than {}", series.size(), kGamesLooked);
            continue;
        }
        listFirstGame.push_back(series[0]);
        listSecondGame.push_back(series[1]);
        listThirdGame.push_back(series[2]);
        // Takes the kind as a member pointer so that both counters share one scan. The whole
        // series is scanned, not just its first three games, and the bool adds 0 or 1: a series
        // with two boring games still counts once.
        const auto has = [&](bool (RandomGameHelper::*kind)(GameEnum) const) {
            return std::ranges::any_of(series, [&](GameEnum game) { return (helper.*kind)(game); });
        };
        numRoundHasBoringGame += has(&RandomGameHelper::IsBoringGame);
        numRoundHasSurvivalGame += has(&RandomGameHelper::IsSurvivalGame);
    }
    Log::Info("Num round has boring: {}", numRoundHasBoringGame);
    Log::Info("Num round has survival: {}", numRoundHasSurvivalGame);
    for (const auto* list : {&listFirstGame, &listSecondGame, &listThirdGame}) {
        PrintList(*list);
        Log::Info("************");
    }
}

void TestRandomGame::PrintInfoListGame(const std::vector<GameEnum>& list) const {
    PrintList(list);
    Log::Info("---------------");
}

void TestRandomGame::PrintList(const std::vector<GameEnum>& list) const {
    const RandomGameHelper& helper = RandomGameHelper::Instance();
    for (const GameEnum game : list) {
        // The order of the tests decides: a game that is both boring and racing prints yellow, and
        // one that is neither prints red.
        const char* color = helper.IsBoringGame(game) ? "yellow" : helper.IsRacingGame(game) ? "green" : "red";
        Log::Info("<color={}>{}</color>", color, EnumName(game));
    }
}

// The button tests.

bool BaseTestScript::Call(std::string_view name) const {
    // The first entry of that name wins. True means only that an entry was found and called, not
    // that its operation succeeded.
    const auto found = std::ranges::find(methods, name, &Method::name);
    if (found == methods.end()) return false;
    found->call();
    return true;
}

// Reads methods, position and fontSize once. An entry added later gets no button, though Call
// still finds it.
void BaseTestScript::OnStart() {
    Object& column = Instantiate({"devtools/test_buttons"}, {.parent = &Self()});
    column.Find<Rect>("Column").at = position;
    for (const Method& method : methods) {
        Object& button = Instantiate({"devtools/test_button"}, {.parent = &column.Find("Column")});
        button.name = method.name;
        Text& label = button.Find<Text>("Label");
        label.text = method.name;
        label.size = fontSize;
        button.Require<Button>().onClick.Subscribe(this, method.call);
    }
}

void TestAdsManager::OnCreate() {
    methods = {{"ShowFullAds", [this] { ShowFullAds(); }}, {"ShowRewardVideo", [this] { ShowRewardVideo(); }}};
}

void TestAdsManager::ShowFullAds() const {
    AdsManager::Instance().CheckAndShowInterstitialAds();
}

void TestAdsManager::ShowRewardVideo() const {
    // The callback captures nothing, so it does not depend on this component still being there
    // when the video ends. It only logs the outcome; nothing is granted here.
    AdsManager::Instance().ShowRewardAds(VIDEO_REWARD::GETSTAMINA,
                                         [](bool watched) { Log::Info("Add stamina: {}", watched); });
}

void TestAdjust::OnCreate() {
    methods = {{"TestAdjustEvent", [this] { TestAdjustEvent(); }}};
}

void TestAdjust::TestAdjustEvent() const {
    Log::Info("Test adjust event {}", testEvent);
    // The event name is the same for every token; the token travels as a parameter, read when the
    // button is pressed.
    CoreAnalytic::LogEvent(kEvent, {{"token", testEvent}});
}

void UserDatabaseTest::OnCreate() {
    // Looks the player up at each press, so building the list neither needs nor keeps a reference
    // to it. The lambdas that capture this read testFriendId at the press too, so it can be set
    // after OnCreate.
    const auto player = []() -> FirebasePlayer& { return FirebasePlayer::Instance(); };
    methods = {
        {"Login",
         [this, player] {
             StartRoutine([player]() -> Routine {
                 Log::Info("login...");
                 co_await Seconds(1);
                 Log::Info("Logged");
                 co_await player().Initialize(false);
             });
         }},
        {"TestGetUserData",
         [this] { StartRoutine([]() -> Routine { co_await UserDatabase::GetPlayerData("sampleUser"); }); }},
        {"AddFriend", [this, player] { player().AddFriend(testFriendId); }},
        {"TestAddCoin", [player] { player().AddCoin(10); }},
        {"TestMinusCoin", [player] { player().MinusCoin(5); }},
        {"TestGetCoin", [player] { Log::Info("Coin: {}", player().GetCurrCoin()); }},
        {"TestAddDiamon", [player] { player().AddDiamon(10); }},
        {"TestMinusDiamon", [player] { player().MinusDiamon(5); }},
        {"TestGetDiamon", [player] { Log::Info("Diamon: {}", player().GetCurrDiamon()); }},
        {"TestAddStamina", [player] { player().AddStamina(10); }},
        {"TestMinusStamina", [player] { player().MinusStamina(5); }},
        {"TestGetStamina", [player] { Log::Info("Stamina: {}", player().GetCurrStamina()); }},
        {"TestUnlockedData", [] {}},
        {"LogoutGGFB", [] { SocialUtils::LogoutGGFB(); }},
    };
}

namespace {

constexpr const char* kSampleUser = "Sample User";

// The sample paths are somebody's data on a back-end that players use.
bool MayWriteSamples() {
    if (IsDevelopmentBackEnd()) return true;
    Log::Warning("The sample paths are written only to a back-end started for development");
    return false;
}

Routine TestGet() {
    Log::Info("TEST GET DATA");
    const auto read = co_await FirebaseSDK::GetData("LeaderBoard/0/email");
    // A read that brings nothing leaves the text empty, which ends as FAILED below.
    const std::string text = read ? read->value.Dump() : std::string();
    Log::Info("{}", text);
    // Dump gives JSON, where a string keeps its quotes, so the expected text needs them too:
    // "Sample User" with the quotes passes, and without them it would not.
    Log::Info("{}", text == fmt::format("\"{}\"", kSampleUser) ? "PASS" : "FAILED");
}

}  // namespace

void TestFirebaseSDK::OnCreate() {
    methods = {
        {"SaveTest",
         [] {
             // Asked at the press rather than when the list is built, so the button is there in
             // either case and a refused press only logs the warning.
             if (!MayWriteSamples()) return;
             FirebaseSDK::SaveRawJsonData(
                 "user-scores", "user1", Json::Members{{"username", kSampleUser}, {"score", "10"}},
                 [](bool saved) { Log::Info("{}", saved ? "Save successful" : "Save failed"); });
         }},
        {"SaveSingleFieldTest",
         [] {
             if (MayWriteSamples()) FirebaseSDK::SaveRawJsonData("user-scores/user1/username", kSampleUser);
         }},
        {"DeleteTest",
         [] {
             if (MayWriteSamples()) FirebaseSDK::DeleteData("user-scores", "score");
         }},
        {"TestGet", [this] { StartRoutine(TestGet()); }},
        {"InitializeFakeTopScore", [] { InitializeFakeTopScore(social::LeaderBoardDBCollection::Instance()); }},
    };
}

// The board between games.

void TestLeaderBoardController::OnStart() {
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    // The first row is the owner, with rank 1 and id 0; the last has rank 6 and id 5.
    // GenerateNewData later changes only the scores, so these ranks stay as they are set here.
    for (int row = 0; row < 6; ++row) {
        fakeData.push_back({.IsOwner = row == 0,
                            .Rank = row + 1,
                            .PlayerName = names[row],
                            .Id = static_cast<PlayerId>(row),
                            .CostumeJson = "101"});
    }
}

void TestLeaderBoardController::ProcMoveLeaderboard() {
    // A press while a move is under way is dropped, not queued.
    if (!_isInWork) StartRoutine(GenerateNewData());
}

Routine TestLeaderBoardController::GenerateNewData() {
    _isInWork = true;
    // One value for each of the six rows. The loop below indexes it by row without a check, so it
    // must be at least as long as fakeData. Shuffled to 3, 13, 1, 8, 2, 5, it gives the owner 3
    // points and the second row 13.
    std::vector<int> points{13, 8, 5, 3, 2, 1};
    Random::Shuffle(points);
    for (std::size_t row = 0; row < fakeData.size(); ++row) fakeData[row].Score = points[row];
    // Without a board the rows still get their points and the wait still runs.
    if (const Ref<LeaderBoardCanvas> board = LeaderBoardCanvas::Instance()) board->ShowMidGame(fakeData);
    // Holds _isInWork for a second, which spaces out repeated presses.
    co_await Seconds(1);
    _isInWork = false;
}

void TestLeaderBoardController::ClearFakeDate() {
    // Changes the rows without telling the board. The next move gives every row a new score
    // anyway.
    for (PlayerRankData& row : fakeData) row.Score = 0;
}

void TestShowLeaderBoard::OnStart() {
    // Set before the tween so that the growth starts from nothing. It ends at scale 1, whatever
    // the scale was before.
    Self().SetLocalScale(Vec3(0));
    TweenScale(Self(), Vec3(1), {.seconds = 1});
}

void TestShowLeaderBoard::OnUpdate() {
    if (Input::Instance().KeyDown(Key::S)) Scenes::Instance().Load("Ranking", LoadMode::Additive);
}

void TestHelperCanvas::OnCreate() {
    if (!resetBtn) resetBtn = Self().Find<Button>("Reset");
    resetBtn->onClick.Subscribe(this, [] { Scenes::Instance().Load(Scenes::Instance().ActiveName()); });
}

void McoreBoard::OnUpdate() {
    if (!Input::Instance().KeyDown(Key::Space)) return;
    ++step;
    Self().SetLocalPosition(Self().LocalPosition() + Vec3(5, 0, 0));
}

// The vector keeps the order given, while the map sorts by key: the names read Hi, Hello, but the
// entries are walked as Hello, Hi.
StandardDictionary::StandardDictionary() : listOfNames{"Hi", "Hello"}, myDictionary{{"Hi", 1}, {"Hello", 5}} {}

// The physics probes.

void TestPlayerController::OnStart() {
    controller = Self().GetComponent<CharacterController>();
    if (!controller) controller = &Self().Add<CharacterController>();
}

void TestPlayerController::OnUpdate() {
    // Read before either Move, so the jump test below goes by where the earlier moves left the
    // controller.
    groundedPlayer = controller->IsGrounded();
    // Without this the fall speed would keep growing while it stands. Only a downward speed is
    // cleared, so a jump that has just begun keeps its rise.
    if (groundedPlayer && playerVelocity.y < 0) playerVelocity.y = 0;
    const Vec2 axes = Input::Instance().Steering();
    const Vec3 move(axes.x, 0, axes.y);
    controller->Move(move * Time::Delta() * playerSpeed);
    if (glm::length(move) > 0) Self().SetLocalRotation(LookRotation(move));
    if (Input::Instance().KeyDown(Key::Space) && groundedPlayer) {
        // The minus cancels the sign of gravityValue and keeps the root real: 1 * -3 * -9.81 is
        // 29.43, a take-off speed of about 5.4.
        playerVelocity.y += std::sqrt(jumpHeight * -3.f * gravityValue);
    }
    // Added on the ground as well, so the second Move always presses down a little.
    playerVelocity.y += gravityValue * Time::Delta();
    controller->Move(playerVelocity * Time::Delta());
}

void TestCharacterController::OnStart() {
    _controller = Self().GetComponent<CharacterController>();
    if (!_controller) _controller = &Self().Add<CharacterController>();
}

bool TestCharacterController::FootTouchesGround() const {
    const Vec3 foot = footTransform ? footTransform->Position() : Self().Position();
    // The controller's own collider may lie within the sphere and would count as ground, so it is
    // left out. A hit must also meet the controller; lying near the foot is not enough.
    return std::ranges::any_of(
        Physics::OverlapSphere(foot, groundDetectionRadius, groundLayerMask),
        [&](const Ref<Collider>& hit) { return hit.Get() != _controller.Get() && hit->Meets(*_controller); });
}

void TestCharacterController::OnUpdate() {
    const Input& input = Input::Instance();
    isGrounded = FootTouchesGround();
    // The velocity points up while it falls, as the fall moves by it turned round.
    if (isGrounded && _playerVelocity.y > 0) _playerVelocity.y = 0;
    // Opposite keys cancel out: D and A together give 1 - 1 = 0.
    const Vec3 move(float(input.KeyHeld(Key::D)) - float(input.KeyHeld(Key::A)), 0,
                    float(input.KeyHeld(Key::W)) - float(input.KeyHeld(Key::S)));
    // The check keeps a zero vector from being normalized. Normalizing makes a diagonal no faster:
    // W and D give (1, 0, 1), of length 1.41, which is cut to 1.
    if (glm::length(move) > 0) {
        _controller->Move(glm::normalize(move) * playerSpeed * Time::Delta());
        Self().SetLocalRotation(LookRotation(move));
    }
    if (input.KeyDown(Key::Space) && ground) {
        // Nothing in this class undoes this, so one press is enough for as long as the pair stays
        // ignored.
        if (const Ref<Collider> floor = ground->GetComponent<Collider>()) floor->IgnoreCollision(*_controller);
    }
    if (!isGrounded) {
        // Grows positive during a fall: after half a second it is about 4.9, and the Move below
        // turns it into 4.9 units a second downwards.
        _playerVelocity.y += GravityValue * Time::Delta();
        _controller->Move(-_playerVelocity * Time::Delta());
    }
}

void TestOverlapBox::OnUpdate() {
    const Vec3 forward = Self().Rotation() * Vec3(0, 0, 1);
    // Only the heading counts, so looking up or down does not shift the box. Facing straight up
    // leaves no heading to normalize, and the world's z axis stands in.
    const Vec3 flat =
        glm::length(Vec3(forward.x, 0, forward.z)) > 0 ? glm::normalize(Vec3(forward.x, 0, forward.z)) : Vec3(0, 0, 1);
    Vec3 center = Self().Position() + flat * m_DetectorOffsetZ;
    // A height in the world, not an offset from the object: from (2, 3, 0), facing along z, the
    // default offsets put the centre at (2, 0.5, 1).
    center.y = m_DetectorOffsetY;
    std::vector<Ref<Collider>> hits = Physics::OverlapBox(center, m_DetectorSize, Self().Rotation(), punchLayerMask);
    // Keeps the first ten, so the logged count stops at 10 however many overlap.
    if (hits.size() > 10) hits.resize(10);
    found.clear();
    Log::Error("{}", hits.size());
    for (const Ref<Collider>& hit : hits) {
        found.push_back(hit->Self().name);
        Log::Error("{}", hit->Self().name);
    }
}

bool SpritePackaerTest::ShowSprite() const {
    const std::string path = uiAtlas + "/" + spriteName;
    // The name may come with or without its extension: "crown" is found as icons/crown.svg, and a
    // name with an extension by its full path. The result speaks of the file alone, and is true
    // even when there is no image to show it.
    if (!Assets::Instance().Exists(path + ".svg") && !Assets::Instance().Exists(path)) {
        Log::Error("{} has no picture named {}", uiAtlas, spriteName);
        return false;
    }
    if (testImg) testImg->sprite = path;
    return true;
}

void SpritePackaerTest::OnUpdate() {
    if (Input::Instance().KeyDown(Key::A)) ShowSprite();
}

void TestNavMesh::OnStart() {
    if (!agent) agent = Self().GetComponent<NavMeshAgent>();
    // Set once. If the target moves later, the agent still heads for the old place, while OnUpdate
    // measures to the new one.
    if (agent && target) agent->SetDestination(target->Position());
}

void TestNavMesh::OnUpdate() {
    if (!agent || !target) return;
    // A straight line, not the length of the path, so a target just behind a wall can read as
    // reached.
    const float distance = glm::distance(Self().Position(), target->Position());
    if (distance <= agent->stoppingDistance) {
        Log::Error("Reached {}", distance);
    } else {
        Log::Error("Still going {}", distance);
    }
}

void TestCollision::OnCollisionEnter(const Collision& collision) {
    Log::Info("Touch: {}", collision.collider.Self().name);
}

void TestUI::OnCreate() {
    if (testButton) testButton->onClick.Subscribe(this, [] { Log::Error("Test UI: the button was clicked"); });
    if (const Ref<Button> own = Self().GetComponent<Button>()) {
        own->onPress.Subscribe(this, [] { Log::Error("Test UI: the object was pressed"); });
    }
}

// The test character.

void TestPlayerAnimationController::PlayIdle() const {
    if (animator) animator->SetTrigger("Idle");
}

void TestPlayerAnimationController::PlayRun() const {
    if (animator) animator->SetTrigger("Run");
}

void TestPlayerAnimationController::PlayJump() const {
    if (animator) animator->SetTrigger("Jump");
}

Ref<DorrinTestPlayerController>& DorrinTestPlayerController::Instance() {
    // A type local to this function, so other code reaches the slot only through here. The
    // reference is returned so that OnCreate and OnDestroy can assign to it; it is null while no
    // character is there.
    struct Slot {
        Ref<DorrinTestPlayerController> instance;
    };
    return Service<Slot>().instance;
}

void DorrinTestPlayerController::OnCreate() {
    Instance() = this;
    // Must come before ChangeState, whose Enter plays the idle animation through it. The state
    // starts as None so that this first change to Idle is not dropped as a repeat.
    _animationController = Self().GetComponent<TestPlayerAnimationController>();
    ChangeState(State::Idle);
}

void DorrinTestPlayerController::OnDestroy() {
    // Clears the slot only if it is still this one's, so a character created later keeps its
    // place.
    if (Instance().Get() == this) Instance() = nullptr;
}

void DorrinTestPlayerController::ChangeState(State next) {
    if (next == currentState) return;
    // OnUpdate adds Velocity in every state, so a fall speed left over here would go on sinking
    // the character in Idle.
    if (currentState == State::Jump) Velocity.y = 0;
    currentState = next;
    Enter(next);
}

void DorrinTestPlayerController::Enter(State state) {
    // Set before the early return, so the jump works without an animation controller too.
    if (state == State::Jump) Velocity.y = startJumpSpeed;
    if (!_animationController) return;
    if (state == State::Idle) _animationController->PlayIdle();
    if (state == State::Run) _animationController->PlayRun();
    if (state == State::Jump) _animationController->PlayJump();
}

void DorrinTestPlayerController::OnUpdate() {
    Self().SetLocalPosition(Self().LocalPosition() + Velocity * Time::Delta());
    // Used only after the switch, so a press in the very frame of landing takes off again at once.
    const bool jumpPressed = Input::Instance().KeyDown(Key::Space);
    switch (currentState) {
        case State::Idle:
            if (glm::length(Velocity) >= 0.1f) ChangeState(State::Run);
            break;
        case State::Run:
            if (glm::length(Velocity) < 0.1f) ChangeState(State::Idle);
            break;
        // Starting at 10 with gravity 30, the rise lasts about 0.33 s and reaches about 1.67
        // units. The speed test keeps the way up from counting as a landing.
        case State::Jump:
            // Coming down to where it rose from ends the jump, and it stays at that height.
            if (Velocity.y <= 0.2f && Self().LocalPosition().y <= groundHeight) {
                Self().SetLocalPosition({Self().LocalPosition().x, groundHeight, Self().LocalPosition().z});
                ChangeState(State::Idle);
            } else {
                Velocity.y -= Time::Delta() * gravity;
            }
            break;
        case State::None:
            break;
    }
    if (jumpPressed && (currentState == State::Idle || currentState == State::Run)) {
        // Landing is judged by this height alone, not by what lies below: a jump from 2 ends at 2.
        // It has to be stored before the state changes.
        groundHeight = Self().LocalPosition().y;
        ChangeState(State::Jump);
    }
    // The vertical speed is left out so that a jump does not tip the character, and at near
    // standstill it keeps its last facing.
    const Vec3 flat{Velocity.x, 0, Velocity.z};
    if (glm::length(flat) > 0.01f) Self().SetLocalRotation(LookRotation(flat));
}

void KeyboardAsisDriver::OnUpdate() {
    if (!dorrinTestPlayerController) return;
    const Vec2 axes = Input::Instance().Steering();
    // Only x and z are written; y belongs to the jump. Both axes are overwritten each frame, so
    // two enabled drivers would undo each other.
    dorrinTestPlayerController->Velocity.x = axes.x * speed;
    dorrinTestPlayerController->Velocity.z = axes.y * speed;
}

void JoyStickPlayerDirver::OnCreate() {
    // Matches the stick to the driver's state at creation; OnEnable and OnDisable keep the two in
    // step from then on.
    if (joystick) joystick->Self().SetActive(IsEnabled());
}

void JoyStickPlayerDirver::OnEnable() {
    if (joystick) joystick->Self().Show();
}

void JoyStickPlayerDirver::OnDisable() {
    if (joystick) joystick->Self().Hide();
}

void JoyStickPlayerDirver::OnUpdate() {
    if (!dorrinTestPlayerController || !joystick) return;
    const Vec2 direction = joystick->Direction();
    dorrinTestPlayerController->Velocity.x = direction.x * speed;
    dorrinTestPlayerController->Velocity.z = direction.y * speed;
}

void RotationByMouse::OnUpdate() {
    const auto touches = Input::Instance().Touches();
    // Forgetting the position makes the next touch start afresh, with no sudden turn from where
    // the last one ended.
    if (touches.empty()) return _oldMousePos.reset();
    const Vec2 now = touches.front().position;
    if (_oldMousePos) {
        // 30 pixels in a frame of 1/60 s at speed 10 turn it by 5 degrees. The turn is multiplied
        // on the left, so it goes about the parent's y axis even when the object is tilted.
        const float degrees = (now.x - _oldMousePos->x) * rotationSpeed * Time::Delta();
        Self().SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)) * Self().LocalRotation());
    }
    _oldMousePos = now;
}

}  // namespace game::devtools
