// One seat of the waiting room: a pedestal with its character, the name plate, and the bubbles over its head.
#pragma once

#include "game/core/board/room_character_projection_pot.h"
#include "game/data/records/room_slot_data.h"
#include "game/room/chat/emoji.h"
#include "game/room/chat/show_text_chat_manager.h"

namespace game::room {

class RoomPlayerDummyUIController : public Component {
public:
    static constexpr float clickCooldown = 1.5f;
    static constexpr float kEmojiSeconds = 3;

    static RoomPlayerDummyUIController& Wire(Object& view, Object& pedestal);

    // A locked seat ignores both.
    void SetData(const RoomSlotData& slot);
    void ResetData();
    // The room is too small to have this seat.
    void ShowLock();

    // Each bubble takes the place of the other.
    void ShowChat(const std::string& line);
    void ShowEmoji(EmojiType emoji);

    // Both do nothing while the character is busy, and the first with what is no menu animation.
    void PlayAnimation(const std::string& anim) const;
    void CharacterPlayAnim() const;

private:
    void OnButtonClick();

    std::optional<RoomSlotData> roomSlotData;
    bool isLock = false;
    RoutineHandle clickLock;
    RoutineHandle emojiHide;

    Ref<RoomCharacterProjectionPot> playerAvatar;
    Ref<Object> plate;
    Ref<Text> playerNameText;
    Ref<Object> roomMasterIndicator;
    Ref<Object> youIndicator;
    Ref<Object> waitingIndicator;
    Ref<Object> lockIndicator;
    Ref<Object> emojiBubble;
    Ref<Image> emojiIcon;
    Ref<ShowTextChatManager> showTextChatManager;
};

}  // namespace game::room
