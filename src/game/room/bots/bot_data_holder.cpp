/*
 * Chooses how a server gets its bots, and seats them one by one. AddBot draws a random bot and
 * hands it to AddBotReplay, which also takes ready-made ones. That method refuses or seats the
 * bot, replaces an id or skin that is already in use, and then tells the room panel. Names, skins
 * and ids are checked against what Seated and the bot list hold at that moment, so each bot must
 * be listed before the next is drawn.
 */
#include "game/room/bots/bot_data_holder.h"

#include "game/core/costume/character_selector.h"
#include "game/core/costume/skin_tables.h"
#include "game/core/players/avatar_emotions_config.h"
#include "game/data/names/name_service_controller.h"
#include "game/room/bots/bot_hosting.h"
#include "game/room/bots/local_bot_generator.h"
#include "game/room/bots/multiplayer_bot_generator.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {

// Gives a bot the same form as the panel's entries, so that Seated can read one field from both.
RoomSlotData SlotOfBot(const BotData& bot) {
    return {.uniqId = bot.uniqueId,
            .skinId = bot.botSkinId,
            .avatarId = bot._botAvatar,
            .characterName = bot._botName,
            .isHost = bot.isHost,
            .isBot = true};
}

std::string BotDataHolder::GetRandomSkinidRoomMaster() {
    return Random::Pick(SkinTables::Instance().All()).name;
}

void BotDataHolder::OnStartServer() {
    // The bots of an earlier series count again only as they are seated.
    VadedNetworkManager::Instance()->SetNumBot(0);
    // A server with a client in the same process fills its room through the local generator alone.
    // Without one it gets BotHosting, and the multiplayer generator only if the room is not
    // private.
    if (NetworkClient::Active()) {
        Self().Add<LocalBotGenerator>();
        return;
    }
    Log::Info("Batch mode true");
    Self().Add<BotHosting>();
    if (!CurrentRoomDataHolder::Instance().IsPrivateRoom()) Self().Add<MultiplayerBotGenerator>();
}

bool BotDataHolder::AddBot(BotLevel level, bool asHost) {
    BotData bot = GenerateRandomBot(level);
    if (asHost) {
        const auto& room = CurrentRoomDataHolder::Instance();
        // This also exempts the bot from the skin check in AddBotReplay, so it keeps the room
        // host's costume even if somebody else wears it.
        bot.isHost = true;
        bot._botName = room.hostName;
        bot.botSkinId = room.roomHostCostumeJson;
    }
    return AddBotReplay(bot);
}

bool BotDataHolder::AddBotReplay(const BotData& bot) {
    const auto manager = VadedNetworkManager::Instance();
    // Nothing has been changed up to here, so a refused bot leaves no trace in the list or the
    // count.
    if (!RequireServer() || isStarting) return false;
    if (manager->IsRoomFull()) {
        Log::Info("Room full!");
        return false;
    }

    // A newcomer may have drawn this id or put on this skin since the last series.
    const bool skinTaken = !bot.isHost && CostumeRandomer::IsWorn(Seated(&RoomSlotData::skinId), bot.botSkinId);
    // The worn skins were read before this line, or the bot's own skin would count as taken.
    // Changes below go to the listed copy, and the caller's bot stays as it was.
    BotData& seated = _botDatas.emplace_back(bot);
    // The bot itself is already in the list and counts once, so only a count of 2 or more means a
    // clash.
    if (std::ranges::count(_botDatas, bot.uniqueId, &BotData::uniqueId) > 1) seated.uniqueId = GetUniqueId();
    if (skinTaken) seated.botSkinId = CostumeRandomer::GetRandomCostumeId(Seated(&RoomSlotData::skinId));
    manager->SetNumBot(++numBot);
    Log::Info("{}, {}", seated._botName, seated.uniqueId);
    // Comes last, so that the panel receives the final id and skin.
    RoomPanelController::Instance()->OnRoomPlayerEnter(SlotOfBot(seated));
    return true;
}

BotData BotDataHolder::GenerateRandomBot(BotLevel level) const {
    return {._botName = NameServiceController::Instance().GetRandomName(Seated(&RoomSlotData::characterName)),
            .botSkinId = CostumeRandomer::GetRandomCostumeId(Seated(&RoomSlotData::skinId)),
            ._botAvatar = AvatarEmotionsConfig::Instance().GetRandomAvatarID(),
            ._botLevel = level,
            .uniqueId = GetUniqueId()};
}

// Collects one field from the bots and from the panel's slots. Without a panel only the bots
// count. A value may occur more than once, which does no harm in a list of what to avoid.
std::vector<std::string> BotDataHolder::Seated(std::string RoomSlotData::* field) const {
    std::vector<RoomSlotData> seats;
    std::ranges::transform(_botDatas, std::back_inserter(seats), SlotOfBot);
    if (const auto panel = RoomPanelController::Instance()) {
        std::ranges::copy(panel->listRoomSlotData.listData, std::back_inserter(seats));
    }
    std::vector<std::string> values;
    std::ranges::transform(seats, std::back_inserter(values), field);
    return values;
}

// The network gives no person an id in this range.
PlayerId BotDataHolder::GetUniqueId() const {
    PlayerId id = 0;
    // Draws again until no listed bot has the id. It ends only while the range still has a free
    // one, so the bots must stay well below 200.
    do id = Random::Range(100, 300);
    while (HasUseBotId(id));
    return id;
}

bool BotDataHolder::HasUseBotId(PlayerId id) const {
    return std::ranges::count(_botDatas, id, &BotData::uniqueId) > 0;
}

}  // namespace game::room
