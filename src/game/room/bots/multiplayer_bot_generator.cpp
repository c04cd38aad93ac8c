/*
 * Adds bots to a room over time. The main routine waits for the remote config, seats the bots that
 * the room was listed with once somebody is seated, then loops: wait until nextBotAt has passed
 * and a seat is free, add a bot, draw the next time. People who connect or leave push nextBotAt
 * back as well. In a replay room, a second routine seats returning bots alongside it.
 */
#include "game/room/bots/multiplayer_bot_generator.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/data/records/item_ids.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {
namespace {

// Not all of them come back, just as not all people would.
int CountOfReturningBots(int before) {
    // Of 3 bots, 2 or 3 return; of 5, 4 or 5. The formula would bring back all of 4, hence the
    // case of its own. The result never exceeds `before`, so the caller's resize only shortens.
    if (before == 4) return 3;
    return std::min(before, (before < 4 ? 2 : 4) + Random::Range(0, 2));
}

// Bots wait for a person to be seated, because the first seat is the host's.
Wait FirstPersonSeated() {
    return Until([] { return !RoomPanelController::Instance()->listRoomSlotData.listData.empty(); });
}

}  // namespace

MultiplayerBotGeneratorConfig MultiplayerBotGeneratorConfig::Current() {
    return RemoteConfigSDK::Parse<MultiplayerBotGeneratorConfig>(&RemoteConfigData::multiplayer_bot_generator_config);
}

Routine MultiplayerBotGenerator::IEGenerate() {
    co_await Seconds(1);
    co_await Until([] { return RemoteConfigSDK::Instance().loaded; });
    _botGeneratorConfig = MultiplayerBotGeneratorConfig::Current();
    // Shuffled once and then dealt in a cycle, so the configured mix holds: of two easy and one
    // hard, each round of three bots has exactly one hard.
    Random::Shuffle(_botGeneratorConfig.botLevelOrderAdded);

    const auto manager = VadedNetworkManager::Instance();
    // Subscribed only after the config is read, because WaitAnew draws its interval from it.
    manager->OnNewClientConnect.Subscribe(this, &MultiplayerBotGenerator::WaitAnew);
    manager->OnClientExitRoom.Subscribe(this, &MultiplayerBotGenerator::WaitAnew);
    const int numBotAtStart = CurrentRoomDataHolder::Instance().numBot;
    Log::Info("numBot at start: {}", numBotAtStart);
    if (manager->isReplayRoom) StartRoutine(IESeatReplayBots());

    co_await FirstPersonSeated();
    for (int bot = 0; bot < numBotAtStart; ++bot) GenerateBot();
    // Still 0 unless somebody has connected or left since the subscriptions above.
    const bool secondPlayerJoin = nextBotAt > 0;
    nextBotAt =
        Time::Now() + (secondPlayerJoin ? _botGeneratorConfig.DrawInterval() : _botGeneratorConfig.firstTimeInterval);
    for (;; WaitAnew()) {
        // nextBotAt is read afresh at each check, so a push during the wait counts.
        co_await Until([&] { return Time::Now() >= nextBotAt && !manager->IsRoomFull(); });
        GenerateBot();
    }
}

void MultiplayerBotGenerator::GenerateBot() {
    const std::vector<std::string>& levels = _botGeneratorConfig.botLevelOrderAdded;
    // The check for an empty list also avoids a modulo by zero. A name that is no level falls back
    // to NORMAL.
    const std::string name = levels.empty() ? "" : UpperCaseId(levels[_indexOfBotLevel++ % levels.size()]);
    const BotLevel level = ParseEnum<BotLevel>(name).value_or(BotLevel::NORMAL);
    Log::Info("Generate bot level: {}", EnumName(level));
    GetComponent<BotDataHolder>()->AddBot(level);
}

Routine MultiplayerBotGenerator::IESeatReplayBots() {
    Log::Info("add bot for replay room");
    co_await FirstPersonSeated();
    co_await Seconds(3);

    // A copy, so that shortening it leaves the manager's list whole.
    std::vector<BotData> bots = VadedNetworkManager::Instance()->BotDatas;
    Log::Info("Add bot for replay  online room {}", bots.size());
    bots.resize(CountOfReturningBots(static_cast<int>(bots.size())));
    for (float pause = 0; const BotData& bot : bots) {
        GetComponent<BotDataHolder>()->AddBotReplay(bot);
        // After a long pause comes a short one: 1.4 seconds is followed by at most 0.75.
        pause = pause > 1.25f ? Random::Range(0.25f, 0.75f) : Random::Range(0.5f, 1.5f);
        co_await Seconds(pause);
    }
}

}  // namespace game::room
