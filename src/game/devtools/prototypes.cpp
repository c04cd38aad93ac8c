/*
 * A set of independent scene components, each driven by its own engine callbacks, with no state
 * shared between them. The largest, a networked mover, turns the owner's steering into local steps
 * and reports positions by command. The answering broadcast fills a buffer from which the
 * instances without authority draw a slightly delayed, smoothed position. The others try out one
 * idea each: custom messages and a ping, a map stored as two lists, waits on routines and worker
 * threads, a spreading scan, grass placement and a drawn navigation path.
 */
#include "game/devtools/prototypes.h"

#include <future>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "game/room/messages/room_messages.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scenes.h"
#include "platform/net/ping.h"
#include "platform/physics/queries.h"
#include "platform/ui/input.h"

namespace game::devtools {
namespace {

// Seconds that both variants of the experiment wait before they move the object.
constexpr double kExperimentWait = 2;

}  // namespace

// The networked movement.

void simpleCubeMovement::OnUpdate() {
    // Only the side with authority reads the input. The axes stay in the fields until the next
    // physics step uses them, so when several frames pass between two steps, the last reading
    // counts.
    if (!HasAuthority()) return;
    const Vec2 axes = Input::Instance().Steering();
    horizAxis = axes.x;
    vertAxis = axes.y;
}

void simpleCubeMovement::OnPhysicsStep() {
    if (HasAuthority()) {
        // The newest move goes to the front, the order that CorrectState relies on when it
        // searches and replays. The cap drops the oldest move from the back.
        moveHistory.push_front({horizAxis, vertAxis, NetworkTime::Now()});
        if (moveHistory.size() > kMostMoves) moveHistory.pop_back();
        MovementStep();
    } else if (stateCount > 0) {
        Interpolate(NetworkTime::Now());
    }
}

void simpleCubeMovement::MovementStep() {
    Self().SetLocalPosition(Self().LocalPosition() + Vec3(horizAxis, 0, vertAxis) * moveSpeed * Time::Delta());
    // CmdProcessInput also runs this step on an instance without authority. That instance moves
    // but must not report a position as if it were the owner.
    if (!HasAuthority()) return;
    if (syncTimeCount >= syncTransformInterval) return CmdUpdatePosition(Self().Position());
    // Spaces the reports by summing step times. With steps of 0.03 s the counter reads 0.12 on the
    // fourth step, which passes 0.1, so that step sends and the count starts again from zero.
    syncTimeCount += Time::Delta();
    if (syncTimeCount < kPerObjectSyncInterval) return;
    CmdUpdatePosition(Self().Position());
    syncTimeCount = 0;
}

void simpleCubeMovement::Interpolate(double now) {
    // Showing the past leaves two known states to blend between. At now = 10.0 with a delay of 0.1
    // the target is 9.9; states stamped 9.95 and 9.85 give a fraction of 0.5, halfway between
    // them. When even the newest state is not later than the target, the object stays where it is.
    const double renderTime = now - interpolationBackTime;
    if (stateCount == 0 || stateBuffer[0].timeStamp <= renderTime) return;
    // Starts at the oldest state in case the whole buffer is later than the target. The fraction
    // is then negative and is clamped to 0, which shows that oldest position.
    int older = stateCount - 1;
    for (int index = 0; index < stateCount; ++index) {
        if (stateBuffer[index].timeStamp <= renderTime) {
            older = index;
            break;
        }
    }
    const NetworkState& from = stateBuffer[older];
    const NetworkState& to = stateBuffer[std::max(older - 1, 0)];
    const double span = to.timeStamp - from.timeStamp;
    // The span is zero when the buffer holds a single state, since both ends are then the same
    // entry, or when two states share a stamp. The threshold avoids dividing by it.
    const float fraction = span > 0.0001 ? static_cast<float>((renderTime - from.timeStamp) / span) : 0.f;
    Self().SetLocalPosition(glm::mix(from.position, to.position, std::clamp(fraction, 0.f, 1.f)));
}

void simpleCubeMovement::BufferState(NetworkState state) {
    // Shifting by one drops the last entry and frees index 0, which keeps the newest state first
    // as Interpolate expects. The count stops at the buffer's size, so entries past it are never
    // read as states.
    std::shift_right(stateBuffer.begin(), stateBuffer.end(), 1);
    stateBuffer[0] = state;
    lastReceivedPosition = state.position;
    stateCount = std::min(stateCount + 1, kBufferSize);
}

void simpleCubeMovement::CorrectState(Vec3 corrected, double time) {
    // The first move at or before the correction; with no history there is nothing to replay.
    const auto first = std::ranges::find_if(moveHistory, [time](const Move& move) { return move.timeStamp <= time; });
    const std::ptrdiff_t from = first == moveHistory.end() ? 0 : first - moveHistory.begin();
    Self().SetLocalPosition(corrected);
    // Replays from older to newer, hence the falling index. With moves stamped 5.2, 5.1 and 5.0
    // and a correction at 5.1, index 1 runs first, then index 0. An empty history makes the start
    // -1 and skips the loop.
    for (std::ptrdiff_t index = std::min<std::ptrdiff_t>(from, std::ssize(moveHistory) - 1); index >= 0; --index) {
        horizAxis = moveHistory[index].horizontalAxis;
        vertAxis = moveHistory[index].verticalAxis;
        MovementStep();
    }
    // The replayed moves are now part of the position, so a later correction must not apply them
    // again.
    moveHistory.clear();
}

void CustomPlayer::OnStartClient() {
    NetworkClient::Instance().RegisterHandler<MyCustomMessage>(this, [this](const MyCustomMessage& message) {
        received.push_back(message.playerName + "- " + message.message);
        Log::Info("Receive from server{}", received.back());
    });
}

std::string CustomPlayer::LocalIPAddress() {
    std::array<char, 256> host{};
    // One byte less than the array is offered, so the last one stays zero and the name is
    // terminated even if it was cut short.
    if (gethostname(host.data(), host.size() - 1) != 0) return {};
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.data(), nullptr, &wanted, &found) != 0 || !found) return {};
    std::array<char, INET_ADDRSTRLEN> text{};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool written = inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr;
    // The address points into this list, so the list can be released only after the text has been
    // written.
    freeaddrinfo(found);
    return written ? std::string(text.data()) : std::string();
}

void CustomPlayer::OnUpdate() {
    if (!HasAuthority() || !NetworkClient::Active()) return;
    if (Input::Instance().KeyDown(Key::A)) NetworkClient::Instance().Send(MyCustomMessage{playerName, "Hello server"});
    if (Input::Instance().KeyDown(Key::P)) StartRoutine(PingRemote());
}

Routine CustomPlayer::PingRemote() {
    Ping ping(remoteIp);
    // Yields once per frame, so the game keeps running while the answer is awaited. Setting
    // forceBreak ends the routine at its next check and leaves lastPing as it was, as does a
    // failed ping, which a negative time marks.
    while (!ping.IsDone() && !forceBreak) {
        Log::Info("ping...");
        co_await NextFrame();
    }
    if (forceBreak) co_return;
    if (ping.Time() < 0) {
        Log::Warning("Ping of {} failed: {}", remoteIp, ping.Failure());
        co_return;
    }
    lastPing = ping.Time();
    Log::Info("Ping: {}", lastPing);
}

// The small ones.

void SimpleMovementTest::OnUpdate() {
    const Vec2 axes = Input::Instance().Steering();
    Self().SetLocalPosition(Self().LocalPosition() + Vec3(axes.x, 0, axes.y) * moveSpeed * Time::Delta());
}

void DictionaryStoreExample::OnStart() {
    _myDictionary[1] = "Hi";
    _myDictionary[2] = "Hello";
}

void DictionaryStoreExample::OnBeforeSerialize() {
    // The lists are rebuilt from nothing, so their starting values or an earlier save cannot mix
    // with the map. Both are filled in the same pass, which pairs equal indices.
    _keys.clear();
    _values.clear();
    for (const auto& [key, value] : _myDictionary) {
        _keys.push_back(key);
        _values.push_back(value);
    }
}

void DictionaryStoreExample::OnAfterDeserialize() {
    _myDictionary.clear();
    // Stops at the shorter list, so a key without a value, or the reverse, is left out. If a key
    // occurs twice, the later value wins.
    for (std::size_t index = 0; index < std::min(_keys.size(), _values.size()); ++index) {
        _myDictionary[_keys[index]] = _values[index];
    }
}

std::vector<std::string> DictionaryStoreExample::Labels() const {
    std::vector<std::string> labels;
    labels.reserve(_myDictionary.size());
    for (const auto& [key, value] : _myDictionary) labels.push_back(fmt::format("Key: {} value: {}", key, value));
    return labels;
}

std::string RandomTen::RandomPart() {
    std::string part;
    for (int character = 0; character < 7; ++character) {
        const float draw = Random::Value();
        // One draw picks the kind of character: below 0.3 a digit, from there to below 0.8 a small
        // letter, otherwise a capital.
        if (draw < 0.3f) {
            part += static_cast<char>('0' + Random::Range(0, 10));
        } else {
            const char first = draw < 0.8f ? 'a' : 'A';
            part += static_cast<char>(first + static_cast<int>(Random::Value() * 25));
        }
    }
    return part;
}

void RandomTen::OnStart() {
    std::string names;
    for (int name = 0; name < numName; ++name) names += ",\"User" + RandomPart() + "\"";
    Log::Info("{}", names);
}

void RotateCuber::OnUpdate() {
    if (Input::Instance().KeyDown(Key::Escape)) Scenes::Instance().Load("SampleScene");
    // The turn is multiplied on the left, so it goes about the parent's up axis even if the object
    // is tilted. At 45 degrees a second, a frame of 0.02 s adds 0.9 degrees.
    Self().SetLocalRotation(glm::angleAxis(glm::radians(speed * Time::Delta()), Vec3(0, 1, 0)) *
                            Self().LocalRotation());
}

// The experiment.

void AsyncAwaitExperiment::OnUpdate() {
    if (Input::Instance().KeyDown(Key::A)) StartOnMainThread();
    if (Input::Instance().KeyDown(Key::B)) StartOnWorkers();
}

void AsyncAwaitExperiment::StartOnMainThread() {
    Log::Info("Start");
    for (int run = 0; run < kRuns; ++run) {
        StartRoutine([this]() -> Routine {
            co_await Seconds(kExperimentWait);
            Log::Info("Hello");
            // Each run returns to the local origin before its step, so three runs end at x = 1,
            // while the runs of StartOnWorkers add up to 3 from where the object stood.
            Self().SetLocalPosition(Vec3(0));
            Self().SetLocalPosition(Self().LocalPosition() + Vec3(1, 0, 0));
            ++movesDone;
        });
    }
    Log::Info("End");
}

void AsyncAwaitExperiment::StartOnWorkers() {
    Log::Info("Start");
    for (int run = 0; run < kRuns; ++run) {
        // The worker works out the step; the wait and the move stay on the main thread, where objects live.
        StartRoutine(MoveWhenDone(std::async(std::launch::async, [] { return Vec3(1, 0, 0); }).share()));
    }
    Log::Info("End");
}

// The job comes by value, so the suspended routine holds its own share of the result. A future
// from std::async that is dropped early would block in its destructor until the worker ends.
Routine AsyncAwaitExperiment::MoveWhenDone(std::shared_future<Vec3> job) {
    co_await Seconds(kExperimentWait);
    // A wait of zero seconds only polls, so the main thread never blocks and get() returns at
    // once. This needs the explicit async launch: a deferred job would never report ready.
    co_await Until([job] { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    Self().SetLocalPosition(Self().LocalPosition() + job.get());
    ++movesDone;
    Log::Info("Done");
}

// The scanner.

void ScannerEffectDemo::OnEnable() {
    _camera = Self().GetComponent<Camera>();
    if (_camera) _camera->depthTexture = true;
}

void ScannerEffectDemo::OnStart() {
    // Collected once, so a scannable that is added later takes no part. Those that go away are
    // passed over by the check in OnUpdate.
    _scannables = FindComponents<Scannable>();
}

void ScannerEffectDemo::OnUpdate() {
    if (Input::Instance().KeyDown(Key::C)) StartScan();
    if (Input::Instance().FirstTouchIs(TouchPhase::Began) && !Input::Instance().PointerOverControl()) ScanFromTap();
    if (!_scanning) return;
    ScanDistance += speed * Time::Delta();
    const Vec3 origin = ScannerOrigin ? ScannerOrigin->Position() : Vec3(0);
    for (const Ref<Scannable>& scannable : _scannables) {
        if (!scannable || !scannable->UIAnim) continue;
        if (glm::distance(scannable->Self().Position(), origin) <= ScanDistance) scannable->UIAnim->SetTrigger("Ping");
    }
}

void ScannerEffectDemo::StartScan() {
    _scanning = true;
    ScanDistance = 0;
}

void ScannerEffectDemo::ScanFromTap() {
    if (!_camera) return;
    const ViewRay ray = _camera->ScreenRay(Input::Instance().Touches().front().Pixel());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction);
    // A tap that hits nothing changes neither the origin nor a sweep in progress. After a hit, the
    // origin moves before the new sweep starts from it.
    if (!hit) return;
    if (ScannerOrigin) ScannerOrigin->SetPosition(hit->point);
    StartScan();
}

// What the camera's pass draws with, after everything has moved.
void ScannerEffectDemo::OnLateUpdate() {
    if (!EffectMaterial) return;
    EffectMaterial->SetVector("_WorldSpaceScannerPos", Vec4(ScannerOrigin ? ScannerOrigin->Position() : Vec3(0), 1));
    EffectMaterial->SetFloat("_ScanDistance", ScanDistance);
    EffectMaterial->SetFloat("_ScanWidth", width);
    // Follows the width, so the rings keep their proportion: a width of 6 gives a spacing of 1.5.
    EffectMaterial->SetFloat("_RingSpacing", width / 4);
    EffectMaterial->SetVector("_LeadColor", lead.ToVec4());
    EffectMaterial->SetVector("_MidColor", mid.ToVec4());
    EffectMaterial->SetVector("_TrailColor", trail.ToVec4());
}

void EditGrass::ChangeGrass() const {
    for (Object& marker : grassparent->Children()) {
        // Takes only the marker's x and z; the height becomes 0 and the rotation is the identity,
        // so a marker's own height or tilt does not carry over. The copies go under the other
        // parent, which must differ from the one being walked.
        const Vec3 at = marker.Position();
        Object& copy = Instantiate(
            grass, {.parent = grassparentNew, .position = Vec3(at.x, 0, at.z), .rotation = Quat(1, 0, 0, 0)});
        copy.name = "Grass";
    }
}

void NavMeshDebugger::OnUpdate() {
    if (!agent || !lineRenderer) return;
    if (!agent->HasPath()) return lineRenderer->SetEnabled(false);
    // A little above the ground, which would hide it.
    const Vec3 lift(0, 0.05f, 0);
    // The agent's position and its corners are world positions, so the line must not apply its own
    // transform to them.
    lineRenderer->worldSpace = true;
    // Assigning a single point discards the path of the last frame before the corners are added.
    lineRenderer->points.assign(1, agent->Self().Position() + lift);
    for (const Vec3 corner : agent->Corners()) lineRenderer->points.push_back(corner + lift);
    lineRenderer->SetEnabled(true);
}

}  // namespace game::devtools
