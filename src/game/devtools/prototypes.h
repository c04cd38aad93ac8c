// Prototypes and experiments that a developer places in a scene by hand; no game scene uses them.
#pragma once

#include <array>
#include <deque>
#include <future>

#include "game/prelude.h"
#include "platform/engine/describe.h"
#include "platform/engine/visuals/camera.h"
#include "platform/engine/visuals/image_effect.h"
#include "platform/engine/visuals/strokes.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/net/replication/network_behaviour.h"
#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/synced.h"
#include "platform/net/session/network_client.h"

namespace platform::engine {
class Animator;
}

namespace game::devtools {

struct NetworkState {
    Vec3 position{0};
    double timeStamp = 0;  // the network's shared clock, in seconds
};
BOOST_DESCRIBE_STRUCT(NetworkState, (), (position, timeStamp))

struct Move {
    float horizontalAxis = 0;
    float verticalAxis = 0;
    double timeStamp = 0;
};

// Movement with the owner predicting and the others interpolating between buffered states.
class simpleCubeMovement : public NetworkBehaviour {
public:
    static constexpr int kBufferSize = 20;
    static constexpr std::size_t kMostMoves = 200;
    static constexpr float kPerObjectSyncInterval = 0.1f;

    float moveSpeed = 5;
    Vec3 lastReceivedPosition{0};
    std::array<NetworkState, kBufferSize> stateBuffer{};  // the newest first
    int stateCount = 0;
    float interpolationBackTime = 0.1f;
    float syncTransformInterval = 1;
    float syncTimeCount = 0;
    float horizAxis = 0, vertAxis = 0;
    std::deque<Move> moveHistory;  // the newest first

    Synced<Vec3> position{this, Vec3(0), &simpleCubeMovement::UpdatePosition};
    Command<Vec3> CmdUpdatePosition{this, "CmdUpdatePosition", From::Owner,
                                    [this](Vec3 at) { RpcBufferState({at, NetworkTime::Now()}); }};
    Command<float, float, Vec3> CmdProcessInput{this, "CmdProcessInput", From::Owner,
                                                [this](float horizontal, float vertical, Vec3) {
                                                    if (HasAuthority()) return;
                                                    horizAxis = horizontal;
                                                    vertAxis = vertical;
                                                    MovementStep();
                                                }};
    Rpc<NetworkState> RpcBufferState{this, "RpcBufferState", Skip::Nobody, &simpleCubeMovement::BufferState};
    Rpc<Vec3, double> RpcNetUpdate{this, "RpcNetUpdate", Skip::Owner,
                                   [this](Vec3 at, double time) { BufferState({at, time}); }};
    Rpc<Vec3, double> RpcCorrectState{this, "RpcCorrectState", Skip::AllButOwner, &simpleCubeMovement::CorrectState};

    void BufferState(NetworkState state);
    void CorrectState(Vec3 corrected, double time);
    // Where the others show it, `interpolationBackTime` behind the shared clock.
    void Interpolate(double now);
    void MovementStep();

protected:
    void OnStart() override { lastReceivedPosition = Self().Position(); }

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void UpdatePosition() { Self().SetLocalPosition(position.Get()); }
};

// Trades a custom message with the server of a bare manager; A says hello. P pings the remote address, and the
// frames go on while the answer is awaited.
class CustomPlayer : public NetworkBehaviour {
public:
    std::string playerName = "varo";
    bool forceBreak = false;
    std::string remoteIp = "127.0.0.1";
    std::vector<std::string> received;
    // Of the last ping that was answered, in milliseconds; -1 before.
    int lastPing = -1;

    void OnStartClient() override;
    // The first IPv4 address of this machine's name, or an empty text.
    static std::string LocalIPAddress();

private:
    void OnUpdate() override;
    Routine PingRemote();
};

// Moves by the steering, at its speed.
class SimpleMovementTest : public Component {
public:
    float moveSpeed = 5;

private:
    void OnUpdate() override;
};

// A map that is stored as two lists.
class DictionaryStoreExample : public Component {
public:
    std::vector<int> _keys{3, 4, 5};
    std::vector<std::string> _values{"apple", "pear", "plum"};
    std::map<int, std::string> _myDictionary;

    void OnBeforeSerialize();
    void OnAfterDeserialize();
    std::vector<std::string> Labels() const;

protected:
    void OnStart() override;
};

// Logs made-up user names, for filling a list by hand.
class RandomTen : public Component {
public:
    int numName = 50;

    static std::string RandomPart();

protected:
    void OnStart() override;
};

// Turns about the up axis; Escape goes to the sample scene.
class RotateCuber : public Component {
public:
    float speed = 45;

private:
    void OnUpdate() override;
};

// A waits on the main thread; B hands its waits to workers, whose results come back to the main thread.
class AsyncAwaitExperiment : public Component {
public:
    static constexpr int kRuns = 3;

    int movesDone = 0;

    void StartOnMainThread();
    void StartOnWorkers();

private:
    void OnUpdate() override;
    Routine MoveWhenDone(std::shared_future<Vec3> job);
};

// Draws the path of its agent, from where the agent stands; the line is hidden while the agent has no path.
class NavMeshDebugger : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Line> lineRenderer;

private:
    void OnUpdate() override;
};

// Something that a scan finds: its animator is told "Ping" while the sweep has passed it.
class Scannable : public Component {
public:
    Ref<Animator> UIAnim;
};

// A sweep that spreads over the world from a point. C starts one from where the origin is; a tap moves the origin to
// what it lands on and starts one there. The camera's image effect draws it from "_WorldSpaceScannerPos" and
// "_ScanDistance", which are set every frame.
class ScannerEffectDemo : public Component {
public:
    Ref<Object> ScannerOrigin;
    Ref<ImageEffect> EffectMaterial;
    float ScanDistance = 0;
    float speed = 9;  // units a second
    // The colours of the game's palette in which it is drawn: the rim, the band behind it and where that fades.
    Color lead = Color::Hex(0xFFF6E5);
    Color mid = Color::Hex(0x3FDCCB);
    Color trail = Color::Hex(0xA374FF);
    float width = 6;

    bool IsScanning() const { return _scanning; }
    // From the origin where it stands, outward from nothing.
    void StartScan();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ScanFromTap();

    Ref<Camera> _camera;
    bool _scanning = false;
    std::vector<Ref<Scannable>> _scannables;
};

// Plants a copy of the grass at each marker, on the ground.
class EditGrass : public Component {
public:
    Template grass;
    Ref<Object> grassparent;
    Ref<Object> grassparentNew;

    void ChangeGrass() const;
};

}  // namespace game::devtools
