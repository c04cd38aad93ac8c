/*
 * Builds a list of made-up rooms from the remote configuration, changes it at a fixed interval and
 * hosts a room when the player joins it. IERun waits for the configuration, adds the first rooms
 * and starts the timer; each tick then updates, adds or removes rooms. A room is drawn with fewer
 * players than seats, and an update caps its players at one below maxPlayers.
 */
#include "game/room/fake/fake_list_room_manager.h"

#include <charconv>

#include "game/core/costume/character_selector.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/names/name_service_controller.h"
#include "game/foundation/string_extensions.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/sequence/random_game_helper.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {
namespace {

// A number between the text's bounds, and whatever they are, from `least` to `most`.
int DrawWithin(const std::string& bounds, int least, int most) {
    std::vector<int> numbers;
    for (const std::string& item : StringExtensions::ToList(bounds)) {
        int number = 0;
        // Text that is no number counts as 0, since from_chars writes nothing on failure.
        std::from_chars(item.data(), item.data() + item.size(), number);
        numbers.push_back(std::clamp(number, 0, 100));
    }
    // Only the first and last numbers count, and the upper end of Range is exclusive: "3,5" gives
    // Range(3, 6), so 3, 4 or 5, and "5" gives 5.
    const int drawn = numbers.empty() ? least : Random::Range(numbers.front(), numbers.back() + 1);
    // std::clamp needs an upper bound that is not below the lower one, hence the max.
    return std::clamp(drawn, least, std::max(least, most));
}

}  // namespace

Routine FakeListRoomManager::IERun() {
    while (!RemoteConfigSDK::Instance().loaded) co_await NextFrame();
    config = RemoteConfigSDK::Parse<FakeRoomConfig>(&RemoteConfigData::fake_room_config);
    for (int room = 0; room < config.numFakeRoom; ++room) AddSingleRoom();
    InvokeRepeating(updateListRoomInterval, updateListRoomInterval, [this] { UpdateListRoomFake(); });
}

// It drifts toward three to five rooms.
void FakeListRoomManager::UpdateListRoomFake() {
    const float draw = Random::Value();
    // A list this short is never cut, so RemoveRandomRoom always has a room to erase. On an empty
    // list UpdateRandomRoom does nothing.
    if (listFakeRoom.size() <= 2) return draw < 0.5f ? UpdateRandomRoom() : AddNewRoom();
    if (listFakeRoom.size() >= 5) return draw < 0.5f ? RemoveRandomRoom() : UpdateRandomRoom();
    if (draw < 0.33f) return UpdateRandomRoom();
    draw < 0.66f ? AddNewRoom() : RemoveRandomRoom();
}

void FakeListRoomManager::AddSingleRoom() {
    const int size = DrawWithin(config.maxPlayer, 2, VadedNetworkManager::kMostSeats);
    // The size is drawn first because it caps the players: with 5 seats, a draw of 5 players is
    // cut to 4.
    const int players = DrawWithin(config.numOfPlayer, 1, size - 1);
    const auto scenes = GetListGame(DrawWithin(config.numOfGame, 1, MiniGameManager::MaxGameARound()));

    // A made-up room's players are all bots.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    GameContainer& room = listFakeRoom.emplace_back(MiniGameManager::CreateRandomRoomInfo(
        scenes, players, NameServiceController::Instance().GetRandomName(), size));
    room.uniqueId = std::to_string(Random::Range(0, std::numeric_limits<int>::max()));
    room.isFakeRoom = true;
    room.currentPlayers = players;
    room.hostCostumeJson = CostumeRandomer::GetRandomCostumeId();
    room.hostSkinSelected = BotDataHolder::GetRandomSkinidRoomMaster();
}

std::vector<std::string> FakeListRoomManager::GetListGame(int numGame) const {
    std::vector<std::string> scenes = MiniGameManager::Instance().KnownScenes(config.listGame);
    // Cutting before the shuffle keeps the front of the list: of 8 scenes with numGame 5, the
    // first 5 stay, in random order.
    if (std::ssize(scenes) > numGame) scenes.resize(numGame);
    Random::Shuffle(scenes);
    return scenes;
}

void FakeListRoomManager::AddNewRoom() {
    for (int left = Random::Range(1, 3); left > 0; --left) AddSingleRoom();
}

void FakeListRoomManager::RemoveRandomRoom() {
    listFakeRoom.erase(listFakeRoom.begin() + Random::Range(0, static_cast<int>(listFakeRoom.size())));
}

void FakeListRoomManager::UpdateRandomRoom() {
    const int count = static_cast<int>(listFakeRoom.size());
    // One to three picks, and the same room may come up more than once.
    for (int left = std::min(Random::Range(1, 4), count); left > 0; --left) {
        GameContainer& room = listFakeRoom[Random::Range(0, count)];
        room.UpdateNumPlayer();
        room.currentPlayers = std::min(room.currentPlayers, room.maxPlayers - 1);
    }
}

std::optional<GameContainer> FakeListRoomManager::GetRandomRoom() const {
    // A copy is filtered, so the full rooms stay in the list.
    std::vector<GameContainer> open = listFakeRoom;
    std::erase_if(open, std::mem_fn(&GameContainer::IsFull));
    return open.empty() ? std::nullopt : std::optional(Random::Pick(open));
}

void FakeListRoomManager::Join(const GameContainer& room) {
    CurrentRoomDataHolder::Instance().SetCurrentRoomData(room);
    const auto manager = VadedNetworkManager::Instance();
    manager->FetchListGameFromRoom(RandomGameHelper::Instance().ChooseRandomGameLocal());
    // Hosting starts last, once the room and its games are set.
    manager->StartHost();
}

}  // namespace game::room
