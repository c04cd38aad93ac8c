// A bare room on the networking layer alone: a server, its players, and a pawn with one of everything networked.
#pragma once

#include "platform/net/net.h"
#include "platform/net/session/network_room_manager.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "support/test_cluster.h"

namespace support {

using namespace platform::net;

class Pawn : public NetworkBehaviour {
public:
    Command<std::string> CmdSay{this, "CmdSay", [this](const std::string& text) {
                                    score += 1;
                                    RpcSay(text);
                                }};
    Command<float, Ref<Pawn>> CmdPoke{this, "CmdPoke", From::AnyPlayer, [this](float, const Ref<Pawn>& other) {
                                          pokedBy = Sender().Player();
                                          pokedWith = other;
                                      }};
    Rpc<std::string> RpcSay{this, "RpcSay", &Pawn::Hear};
    Rpc<std::string> RpcNotServer{this, "RpcNotServer", Skip::Server, &Pawn::Hear};
    Rpc<std::string> RpcNotOwner{this, "RpcNotOwner", Skip::Owner, &Pawn::Hear};
    Rpc<std::string> RpcNeither{this, "RpcNeither", Skip::ServerAndOwner, &Pawn::Hear};
    Rpc<std::string> RpcOwner{this, "RpcOwner", Skip::AllButOwner, &Pawn::Hear};
    // What its owner does and the others replay; nothing is nothing.
    Relay<std::string> Wave{this, {"CmdWave"}, {"RpcWave"}, [this](const std::string& text) {
                                if (text.empty()) return false;
                                Hear(text);
                                return true;
                            }};
    // What anybody may ask the server to do to it.
    Relay<> Nudge{this, {"CmdNudge", From::AnyPlayer}, {"RpcNudge", Skip::Server}, [this] { Hear("nudged"); }};
    Synced<int> score{this, [this](int before, int now) { Hear(fmt::format("score {}>{}", before, now)); }};
    SyncedList<int> cards{this};
    Synced<Ref<Pawn>> partner{this};
    Synced<int> stride{this, KeptByOwner{}};  // what its owner's own device decides

    // What it has heard and which hooks have run, joined by commas, since the last call.
    std::string Take() { return std::exchange(story, ""); }

    Ref<NetworkIdentity> pokedBy;
    Ref<Pawn> pokedWith;

private:
    void Hear(const std::string& text) { story += (story.empty() ? "" : ",") + text; }

    void OnCreate() override { Hear("create"); }
    void OnStartServer() override { Hear("server"); }
    void OnStartAuthority() override { Hear("authority"); }
    void OnStartClient() override { Hear("client"); }
    void OnStartLocalPlayer() override { Hear("local"); }
    void OnStart() override { Hear("start"); }
    void OnStopAuthority() override { Hear("disowned"); }
    void OnStopClient() override { Log::Info("pawn {} stopped", GetNetId()); }

    std::string story;
};

// It admits only the credential `password`, and logs its hooks.
class BareRoomManager final : public NetworkRoomManager {
public:
    std::string password;

private:
    std::optional<std::string> OnServerAdmit(NetworkConnection&, const std::string& shown) override;
    void OnServerDisconnect(NetworkConnection& connection) override;
    void OnRoomServerPlayersReady() override { Log::Info("all ready"); }
    void OnClientConnect() override;
    void OnClientDisconnect(bool hadPlayer) override;
};

struct NetRoomOptions {
    int players = 3;
    bool host = false;  // player 0's device is the server
    bool realTcp = false;
    LineQuality line;  // of each remote player
    // Adds to a game player.
    std::function<void(Object&)> wirePlayer;
};

// The scenes are "Home", "Room", "GameA" and "GameB". A game has three start positions, at x = 1, 2 and 3, and two
// pawns of its own: "Judge", and "Secret", which is authored inactive.
class NetRoom : public TestCluster {
public:
    // Returns with everybody seated in "Room".
    explicit NetRoom(NetRoomOptions options = {});

    Device& Server() { return Devices().front(); }
    Device& Player(int index) { return *players.at(index); }
    // A phone at "Home", set up to join this room.
    Device& AddPhone();
    static BareRoomManager& ManagerOf(const Device& device);

    // Runs until everybody's game player has appeared.
    void Play(const std::string& scene = "GameA");
    // Runs until whatever has been sent so far, and what that causes, has arrived.
    void Settle();

    // The id of the object that is that player's own now.
    NetId PlayerId(int index);
    // A device's copy of an object.
    template <class T = Pawn>
    static Ref<T> Copy(const Device& device, NetId id) {
        const Ref<NetworkIdentity> found = device.Do([&] { return FindSpawned(id); });
        return found ? found->GetComponent<T>() : nullptr;
    }
    // A pawn with a smoother. Call it with a device current.
    static Template Prop();

private:
    Device& Boot(std::string name, DeviceOptions device);
    void Await(const char* what, const std::function<bool()>& done);

    NetRoomOptions options;
    std::vector<Device*> players;
};

}  // namespace support
