/*
 * Shows one seat of the waiting room: the character on its pedestal, the name plate, and a bubble
 * for emoji or chat. SetData fills the seat and ResetData empties it, with roomSlotData telling
 * whether and by whom it is taken. The methods that animate do nothing on an empty seat. A locked
 * seat takes no more data.
 */
#include "game/room/lobby/room_player_dummy_ui_controller.h"

#include "game/core/animation/play_animation_on_click_controller.h"
#include "game/core/animation/special_animations.h"
#include "game/core/decor/pop_in.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/engine/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/placement.h"

namespace game::room {
namespace {

constexpr Color myPlayerColor = Color::Hex(0xFFEB5C);
constexpr Color otherPlayerColor = Color::Hex(0xFFFFFF);

// A name of one word that fits on no line, even at its smallest, is split in halves: a split where the first line
// is full leaves a scrap of it on the second.
std::string Halved(const Text& label, const std::string& name) {
    const float padding = label.padding.Total().x;
    const float room = Locate(label.Self()).size.x - padding;
    // The width at the smallest size is scaled from the current one, without the padding, which
    // does not shrink. Text 200 wide at size 40 with a minimum of 20 comes to 100, too much for a
    // room of 90.
    const float smallest = (label.Measure(0).x - padding) * label.minSize / label.size;
    // Split by decoded letters, not bytes, so that no UTF-8 sequence is cut in two.
    const std::u32string letters = DecodeComposed(name);
    if (smallest <= room || name.find(' ') != std::string::npos || letters.size() < 2) return name;
    // An odd letter goes to the first line: seven letters become four and three.
    const std::size_t half = (letters.size() + 1) / 2;
    return EncodeUtf8(letters.substr(0, half)) + '\n' + EncodeUtf8(letters.substr(half));
}

}  // namespace

RoomPlayerDummyUIController& RoomPlayerDummyUIController::Wire(Object& view, Object& pedestal) {
    auto& seat = view.Add<RoomPlayerDummyUIController>();
    seat.playerAvatar = RoomCharacterProjectionPot::Wire(pedestal.Find("Pot"));
    seat.playerAvatar->characterRenderer->Add<PlayAnimationOnClickController>();
    seat.plate = view.Find("Plate");
    seat.playerNameText = view.Find<Text>("Plate/Name");
    seat.roomMasterIndicator = view.Find("Plate/Host");
    seat.youIndicator = view.Find("Plate/You");
    seat.waitingIndicator = view.Find("Waiting");
    seat.lockIndicator = view.Find("Lock");

    // Bubbles lie in a layer of their own, over every seat's plate.
    Object& bubbles = view.Find("../../Bubbles/" + view.name);
    // The bubbles are looked up by the name of the seat's view, so the two layers must name their
    // children alike.
    seat.emojiBubble = bubbles.Find("Emoji");
    seat.emojiIcon = bubbles.Find<Image>("Emoji/Icon");
    seat.showTextChatManager = bubbles.Find("Line").Add<ShowTextChatManager>();
    view.Require<Button>().onClick.Subscribe(&seat, &RoomPlayerDummyUIController::OnButtonClick);
    return seat;
}

void RoomPlayerDummyUIController::SetData(const RoomSlotData& slot) {
    // ShowLock is final here: no method of this class clears isLock.
    if (isLock) return;
    // Whoever stays where they are is not interrupted by the others' coming and going.
    if (!roomSlotData || roomSlotData->uniqId != slot.uniqId) {
        // Takes away the previous occupant's character, emoji and chat line before the new one
        // appears. On an empty seat it returns at once.
        ResetData();
        playerAvatar->TurnCharacter(slot.skinId);
        PopIn(playerAvatar->Self());
    }
    // Copied for an unchanged occupant too, since the host mark, the name or the authority may
    // have changed.
    roomSlotData = slot;

    waitingIndicator->Hide();
    plate->Show();
    playerNameText->text = Halved(*playerNameText, slot.characterName);
    playerNameText->color = slot.hasAuthority ? myPlayerColor : otherPlayerColor;
    youIndicator->SetActive(slot.hasAuthority);
    roomMasterIndicator->SetActive(slot.isHost);
}

void RoomPlayerDummyUIController::ResetData() {
    if (!roomSlotData) return;
    // Cleared so that the next SetData counts as a new arrival, even with the same id.
    roomSlotData.reset();
    playerAvatar->TurnAllCharacterOff();
    waitingIndicator->Show();
    plate->Hide();
    emojiBubble->Hide();
    showTextChatManager->HideChat();
}

void RoomPlayerDummyUIController::ShowLock() {
    isLock = true;
    waitingIndicator->Hide();
    lockIndicator->Show();
}

void RoomPlayerDummyUIController::ShowChat(const std::string& line) {
    // Emoji and chat line replace each other; ShowEmoji likewise hides the chat first.
    emojiBubble->Hide();
    showTextChatManager->ShowChat(line);
}

void RoomPlayerDummyUIController::ShowEmoji(EmojiType emoji) {
    showTextChatManager->HideChat();
    emojiIcon->sprite = EmojiHolder::GetEmojiSprite(emoji);
    PopIn(*emojiBubble);
    // Without this, the timer of an earlier emoji would hide the new one too soon.
    emojiHide.Stop();
    emojiHide = Invoke(kEmojiSeconds, [this] { emojiBubble->Hide(); });
}

void RoomPlayerDummyUIController::OnButtonClick() {
    if (clickLock.IsRunning()) return;
    // The empty call serves only as a timer: while it is pending, further clicks are dropped. A
    // click on someone else's seat starts it as well.
    clickLock = Invoke(clickCooldown, [] {});

    const auto me = VadedNetworkManager::Instance()->LocalRoomPlayer();
    // Only the seat marked as this device's own reacts, and only once the local room player
    // exists.
    if (!me || !roomSlotData || !roomSlotData->hasAuthority) return Log::Info("Not my player slot ");
    me->PlayAnim();
}

void RoomPlayerDummyUIController::PlayAnimation(const std::string& anim) const {
    if (!roomSlotData || anim.empty()) return;
    // The name comes from another player.
    if (std::ranges::count(kEverydayAnimations, anim) == 0 &&
        anim != MenuAnimationPicker::SpecialOf(roomSlotData->skinId))
        return;
    // Reached only with an everyday animation or the special one of the skin worn here.
    playerAvatar->GetAnimationOnClickController()->PlayMainMenuAnimation(anim);
}

void RoomPlayerDummyUIController::CharacterPlayAnim() const {
    if (!roomSlotData) return;
    const std::string_view special = MenuAnimationPicker::SpecialOf(roomSlotData->skinId);
    // A skin with a special animation plays it about half the time. One without it always gets an
    // everyday animation. Either choice passes the filter in PlayAnimation.
    PlayAnimation(
        std::string(!special.empty() && Random::Value() > 0.5f ? special : Random::Pick(kEverydayAnimations)));
}

}  // namespace game::room
