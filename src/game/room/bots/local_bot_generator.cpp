/*
 * Decides which bots a hosted room gets, and when. Both ways in first try to bring back the bots
 * of the last series, and draw new ones by chance of level only if there were none. For a fake
 * room, a routine then goes on adding bots at intervals until the room is full, waits a little and
 * presses start itself.
 */
#include "game/room/bots/local_bot_generator.h"

#include "game/data/local/local_data.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/bots/multiplayer_bot_generator.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {

// One draw is held against cumulative limits: with 0.2 and 0.4, a draw of 0.1 is easy, 0.3 normal
// and 0.7 hard, so 60% are hard.
BotLevel LocalBotGenerator::ChooseBotLevel() const {
    const float draw = Random::Value();
    if (draw < percentEasy) return BotLevel::EASY;
    return draw < percentNormal ? BotLevel::NORMAL : BotLevel::HARD;
}

// The answer says whether there were bots to bring back, not whether each found a seat.
bool LocalBotGenerator::SeatBotsOfLastSeries() const {
    const std::vector<BotData>& bots = VadedNetworkManager::Instance()->BotDatas;
    for (const BotData& bot : bots) GetComponent<BotDataHolder>()->AddBotReplay(bot);
    return !bots.empty();
}

void LocalBotGenerator::GenerateBot() const {
    // The order matters: returning bots are seated even during the tutorial, which only stops new
    // ones.
    if (SeatBotsOfLastSeries() || LocalData::GetIsInprogessTutorial()) return;
    for (int bot = 0; bot < 5; ++bot) GetComponent<BotDataHolder>()->AddBot(ChooseBotLevel());
}

void LocalBotGenerator::GenerateBotForFakeRoom() {
    const auto holder = GetComponent<BotDataHolder>();
    auto& room = CurrentRoomDataHolder::Instance();
    if (SeatBotsOfLastSeries()) {
        Log::Info("Generate bot replay fake room");
    } else {
        Log::Info("Generate bot for fake room {}", room.numBot);
        for (int seat = 0; seat < room.numBot; ++seat) holder->AddBot(ChooseBotLevel(), seat == 0);
    }
    room.numBot = holder->numBot;
    StartRoutine(IEFillFakeRoom());
}

Routine LocalBotGenerator::IEFillFakeRoom() {
    const auto config = MultiplayerBotGeneratorConfig::Current();
    auto& room = CurrentRoomDataHolder::Instance();
    while (!room.IsRoomFull()) {
        co_await Seconds(config.DrawInterval());
        GetComponent<BotDataHolder>()->AddBot(ChooseBotLevel());
        ++room.numBot;
    }
    co_await Seconds(Random::Range(config.minTimeStartGame, config.maxTimeStartGame));
    room.roomType = RoomType::RANDOM_GAME;
    RoomPanelController::Instance()->OnStartGameBtnClick();
}

}  // namespace game::room
