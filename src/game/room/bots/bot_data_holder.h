// The bots in the waiting room. It is part of that scene, and on the server starts the generator that suits the room.
#pragma once

#include "game/core/players/bot_data.h"
#include "game/data/records/room_slot_data.h"
#include "platform/net/net.h"

namespace game::room {

// The seat that a bot takes in the waiting room.
RoomSlotData SlotOfBot(const BotData& bot);

class BotDataHolder : public NetworkBehaviour {
public:
    // Absent outside the waiting room.
    static Ref<BotDataHolder> Instance() { return FindComponent<BotDataHolder>(); }
    // The name of any skin in the shop.
    static std::string GetRandomSkinidRoomMaster();

    Synced<int> numBot{this};

    // The rest is for the server.
    std::vector<BotData> _botDatas;
    bool isStarting = false;

    // Both seat a bot, and answer false when the room is full or starting. One that stands in for the host takes the
    // name and the skin that the room was listed with; any other takes a name and a skin that nobody seated has, while
    // one is left.
    bool AddBot(BotLevel level, bool asHost = false);
    bool AddBotReplay(const BotData& bot);

protected:
    void OnStartServer() override;

private:
    BotData GenerateRandomBot(BotLevel level) const;
    // That field of the bots and of everybody in the seats, so with repeats.
    std::vector<std::string> Seated(std::string RoomSlotData::* field) const;
    PlayerId GetUniqueId() const;
    bool HasUseBotId(PlayerId id) const;
};

}  // namespace game::room
