/*
 * Gets the player into a room from one tap. FindingRoom puts up the popup and starts one routine:
 * the tutorial's, which hosts its own games after a delay, or the usual one, which asks the
 * servers for their rooms. OnGetListRoom joins a random open room from the answer, and with no
 * answer or no open room goes on to JoinRandomBotRoom, which either joins a fake room or hosts one
 * here. Both ways of hosting fill CurrentRoomDataHolder first, and then have VadedNetworkManager
 * fetch the games and start the host.
 */
#include "game/frontend/home/quick_play_mode.h"

#include "game/data/account/firebase_player.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/frontend/tutorial/tutorial_manager.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/fake/fake_list_room_manager.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::frontend {
namespace {

constexpr float kFakeRoomChance = 0.5f;

}  // namespace

void QuickPlayMode::FindingRoom() {
    try {
        // Read before the popup goes up, so an exception here leaves no popup on the screen and no
        // routine running.
        quickPlayConfig = RemoteConfigSDK::Parse<QuickPlayConfig>(&RemoteConfigData::quick_play_config);
        NotificationController::Instance()
            ->Initialize()
            .WithLoadingImage()
            .WithTitle("Finding room")
            .WithExitButton([this] { CancelFindingRoom(); })
            .Show();
        // Ends a search that is still waiting, so that two taps cannot lead to two rooms.
        StopAllRoutines();
        StartRoutine(TutorialManager::IsUnderWay() ? IEFindingRoom2() : IEFindingRoom());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        CoreAnalytic::LogEvent("qg_request_failed");
    }
}

Routine QuickPlayMode::IEFindingRoom() {
    CoreAnalytic::LogEvent("qg_request_success");
    co_await Seconds(startDelay);
    const Future<RoomList> answer = DedicatedServerCommunicationManager::Instance().GetListRoom();
    // Waits for the answer or for the timeout, whichever comes first. With the start delay that is
    // about 1 + 5 = 6 seconds at most. An answer that comes later is dropped, and the empty list
    // passed on instead counts as a failed request.
    co_await Until([&] { return answer.IsReady(); }, timeout);
    OnGetListRoom(answer.IsReady() ? answer.Result() : std::nullopt);
}

Routine QuickPlayMode::IEFindingRoom2() {
    CoreAnalytic::LogEvent("qg_request_success");
    co_await Seconds(tutorialDelay);
    StartTutorialGame();
}

std::vector<std::string> QuickPlayMode::GetListGameForRoom() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial ? tutorial->GetListGameForRoom() : std::vector<std::string>{};
}

void QuickPlayMode::StartTutorialGame() const {
    constexpr int kSeats = VadedNetworkManager::kMostSeats;
    auto& room = CurrentRoomDataHolder::Instance();
    room.SetCurrentRoomData(MiniGameManager::CreateRandomRoomInfo(GetListGameForRoom(), 0,
                                                                  FirebasePlayer::Instance().DisplayName(), kSeats));
    // Played in the given order.
    room.roomType = RoomType::SELECT_GAME;
    const auto manager = VadedNetworkManager::Instance();
    manager->FetchListGameFromRoom();
    manager->StartHost();
}

void QuickPlayMode::CancelFindingRoom() {
    // A search waits inside its routine, so stopping it is enough to keep a late list from joining
    // a room.
    StopAllRoutines();
    NotificationController::Instance()->Hide();
    // A tutorial left waiting for its room would keep the home screen covered.
    if (const auto tutorial = TutorialManager::Instance(); tutorial && TutorialManager::IsUnderWay())
        tutorial->GiveUp();
}

void QuickPlayMode::OnGetListRoom(RoomList listRoom) const {
    // From here a room is joined or hosted at once. CancelFindingRoom can stop a waiting routine
    // but not undo that, so the way out is taken away first.
    NotificationController::Instance()->WithoutExitButton();
    if (!listRoom) return JoinRandomBotRoom();
    Log::Info("Get list room successful");
    // Rooms with a password or without a free seat cannot be entered by chance. The list is this
    // method's own copy, and it may end up empty, which has to be checked before a room is picked
    // from it.
    std::erase_if(*listRoom, [](const GameContainer& room) { return !room.password.empty() || room.IsFull(); });
    if (listRoom->empty()) return JoinRandomBotRoom();
    DedicatedServerCommunicationManager::Instance().JoinRoom(Random::Pick(*listRoom));
    CoreAnalytic::LogEvent("qg_join_request_success");
}

void QuickPlayMode::JoinRandomBotRoom() const {
    CoreAnalytic::LogEvent("qg_create_request");
    // Empty in about half of the cases by the draw alone, and then the room is hosted here.
    const auto fakeRoom =
        Random::Value() < kFakeRoomChance ? FakeListRoomManager::Instance().GetRandomRoom() : std::nullopt;
    fakeRoom ? DedicatedServerCommunicationManager::Instance().JoinRoom(*fakeRoom) : StartLocalRoom();
}

void QuickPlayMode::StartLocalRoom() const {
    constexpr int kSeats = VadedNetworkManager::kMostSeats;
    const MiniGameManager& games = MiniGameManager::Instance();
    const int most = std::min(quickPlayConfig.maxNumGame, static_cast<int>(games.ListGame().size()));
    // The upper bound is exclusive, hence most + 1. With limits 3 and 5 and ten games, most is 5
    // and the draw gives 3, 4 or 5. With limits 5 and 3 the lower one is cut to 3, so the result
    // is 3. Limits of 0 would draw 0, which is raised to one game.
    const int numGame = std::max(1, Random::Range(std::min(quickPlayConfig.minNumGame, most), most + 1));
    CurrentRoomDataHolder::Instance().SetCurrentRoomData(MiniGameManager::CreateRandomRoomInfo(
        games.GetListGameForRoom(numGame), kSeats - 1, FirebasePlayer::Instance().DisplayName(), kSeats));

    const auto manager = VadedNetworkManager::Instance();
    manager->FetchListGameFromRoom();
    manager->StartHost();
}

}  // namespace game::frontend
