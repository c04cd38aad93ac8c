// The avatar and emote shop, the scene "UI_AvatarShop": every avatar to choose, and emotes to buy and to put in the
// row of four that a player can show in a match.
#pragma once

#include "game/data/records/shop_data.h"
#include "game/meta/shop/pricing.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::meta {

enum class AvatarEmoShopStates { Avatar, Emotions };
BOOST_DESCRIBE_ENUM(AvatarEmoShopStates, Avatar, Emotions)

class AvatarShopController;

class AvatarShopButtonController : public ShopItemButton {
public:
    Ref<AvatarShopController> avatarEmoShopController;
    Ref<Object> selectedMask;  // the equipped mark

    void SetData(std::string picture, const ItemData& item, bool selected, AvatarShopController& screen);
    void ToggleButton() override;
    void ManualActive() override;
    void OnClick();

private:
    void UnlockStep();
    void Click();
};

// In the grid, or as a preview in the row of equipped emotes.
class EmoShopButtonController : public ShopItemButton {
public:
    Ref<Object> badge;
    Ref<Text> numberingText;  // 1 to 4
    Ref<AvatarShopController> avatarEmoShopController;
    std::string emoteId;  // of a preview

    void SetData(std::string picture, const ItemData& item, std::optional<int> position, AvatarShopController& screen);
    void SetDataForPreview(std::string picture);
    void ManualActive() override;
    void ShowPosition(std::optional<int> position) const;
    void OnClick();

private:
    void UnlockStep();
};

class AvatarShopController : public Component {
public:
    static Template Scene();
    static constexpr int kMostEmotes = 4;

    Ref<Image> avatarImage;
    Ref<Object> avatarShop;
    Ref<Object> emotionsShop;
    Ref<Button> avatarButton;
    Ref<Object> avatarButtonActive;
    Ref<Button> emotionButton;
    Ref<Object> emotionButtonActive;
    Ref<Button> backButton;
    PurchaseArea purchase;
    Ref<Object> scrollContentTransform;
    Ref<Object> emotionsShopPreviewParent;

    AvatarEmoShopStates _currentState = AvatarEmoShopStates::Avatar;
    std::optional<AvatarEmoShopData> avatarEmoShopData;
    std::vector<ItemData> listCurrShopData;
    Ref<ShopItemButton> selectedBtn;
    Ref<AvatarShopButtonController> preEquipBtn;
    std::string _currentUnpurchasedAva;
    std::vector<Ref<EmoShopButtonController>> temporaryEmotionList;

    // False when that avatar is shown already.
    bool SelectAvatarWithID(const std::string& avatarId);
    void ClearUnselectedAvatar() { _currentUnpurchasedAva.clear(); }
    void SetAvatarFromFirebasePlayerData() const;
    // Puts the emote in the row, or takes it out: true when it went in. A fifth pushes out the first.
    bool AddEmotionIntoEmoList(const std::string& emoteId, EmoShopButtonController& gridButton);
    void EquipAvatar();
    void SwitchToState(AvatarEmoShopStates state);
    void OnButtonClick(AvatarEmoShopStates state);
    void GenerateShopItemUI();
    void HandOff(ShopItemButton& button);
    // The ids of the row as it is being edited.
    std::vector<std::string> PendingEmotes() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void SwitchAvatarTab(bool on);
    void SwitchEmotionTab(bool on);
    void Switch(AvatarEmoShopStates state, bool on);
    void StoreEmotes() const;
    void RemovePreview(std::size_t index);
    void Renumber() const;
    Ref<EmoShopButtonController> GridButtonOf(const std::string& emoteId) const;
    void AddPreview(const std::string& emoteId);
};

}  // namespace game::meta
