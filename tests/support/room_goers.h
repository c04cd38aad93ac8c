// Phones that list, make and join rooms through the back-end switch, as the room screens do.
#pragma once

#include "game/hosting/switch/server_communication.h"
#include "sim/party.h"
#include "support/test_cluster.h"

namespace support {

struct RoomGoersOptions {
    std::vector<game::Game> miniGames = app::MiniGames();
    Json settings = Json::Members{};  // every phone's, over the defaults
    // Real sockets to real servers, and frames that take their time.
    bool real = false;
    double frame = 1 / 60.0;
};

// Whatever waits throws, saying where everybody is, when it waits in vain.
class RoomGoers : public TestCluster {
public:
    explicit RoomGoers(RoomGoersOptions options);

    // Gives a phone its way to the cloud. Real phones have one; simulated ones without it are offline guests.
    std::function<void(net::Device&)> connectToCloud;

    // At its home screen, and able to reach its room back-end unless told not to wait for that.
    net::Device& AddPhone(std::string host = std::string(net::kLoopback), bool awaitBackEnd = true);

    void Create(net::Device& phone, const game::GameContainer& room);
    // Two new phones seated in that room, which the first has made and the second found in the list.
    std::vector<net::Device*> SeatTwo(const game::GameContainer& room);
    void Join(net::Device& phone, const game::GameContainer& room);
    void JoinByCode(net::Device& phone, const std::string& code);
    game::RoomList List(net::Device& phone);
    game::GameContainer AwaitListed(net::Device& phone, std::string_view roomName);
    void Leave(net::Device& phone);

    // Until each of them sees that many seats taken.
    void AwaitSeated(const std::vector<net::Device*>& phones, int seats);
    void PressStart(const std::vector<net::Device*>& phones);
    void AwaitStage(const std::vector<net::Device*>& phones, tools::Stage stage, double limit = 300);
    void Await(std::string_view what, const std::function<bool()>& done, double limit = 30);
    void Wait(double seconds);

    static bool Shows(const net::Device& phone, std::string_view text);
    static int WrongPasswords(const net::Device& phone);

protected:
    const RoomGoersOptions options;

private:
    bool RunAtPace(const std::function<bool()>& done, double limit);

    std::vector<net::Device*> phones;
};

}  // namespace support
