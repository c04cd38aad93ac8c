/*
 * Builds the cards of the friends screen from prefabs and fills them with data. Each Recipe adds
 * its component and binds the child objects by path, which has to happen before SetData writes to
 * them. A friend card then follows the avatar, name, crowns and online time in the database
 * through OnMemberValue. The suggestion and request cards are filled once; their button passes the
 * answer to FriendDatabase and removes the card.
 */
#include "game/social/friend_cards.h"

#include "game/core/players/avatar_emotions_config.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "platform/engine/preferences.h"

namespace game::social {
namespace {

constexpr char kNumFriendAdded[] = "NumFriendAdded";

std::string TextOf(const Json& value) {
    // A string comes without its quotes, and any other value as its JSON text: 12 becomes "12".
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

void OnMemberValue(Component& card, const std::string& path, std::function<void(const Json&)> apply) {
    cloud::Database* database = FirebaseSDK::GetDatabase();
    // Without a database the card keeps showing the values SetData gave it.
    if (!database) return;
    // The card owns the listener, which ends with it.
    database->OnValue(path, &card, [apply = std::move(apply)](const cloud::Result<cloud::Snapshot>& value) {
        if (!value) return Log::Error("{}", value.GetError().message);
        if (value->Exists()) apply(value->value);
    });
}

std::string AvatarPicture(const std::string& avatarId) {
    const AvatarEmotionsConfig& avatars = AvatarEmotionsConfig::Instance();
    return avatarId.empty() ? avatars.GetDefaultAvatar() : avatars.GetAvatarByID(avatarId);
}

std::string GamesPlayedText(int gamePlayedNum) {
    static constexpr std::array kTexts = {"", "ONE GAME PLAYED TOGETHER RECENTLY", "TWO GAMES PLAYED TOGETHER RECENTLY",
                                          "THREE GAMES PLAYED TOGETHER RECENTLY"};
    // The count is the index: 0 gives an empty line, 3 the last fixed text, and 4 or more the
    // general one below.
    if (gamePlayedNum >= 0 && gamePlayedNum < static_cast<int>(kTexts.size())) return kTexts[gamePlayedNum];
    return "OVER THREE GAMES PLAYED TOGETHER RECENTLY";
}

Template FriendCardUI::Recipe() {
    return {"social/friend_card", [](Object& card) {
                auto& ui = card.Add<FriendCardUI>();
                ui.imgAvatar = card.Find<Image>("Avatar/Picture");
                ui.txtOrder = card.Find<Text>("Order");
                ui.txtName = card.Find<Text>("Name");
                ui.txtCrownNumber = card.Find<Text>("Crowns/Count");
                ui.txtLastOnline = card.Find<Text>("LastOnline");
                ui.onlineDot = card.Find("Avatar/Online");
            }};
}

void FriendCardUI::SetData(const std::string& friendId, const FriendData& data, int order, int& onlineCount) {
    // Must be set before SetUpCheckDataChange, which builds the database paths from it.
    userId = friendId;
    txtOrder->text = std::to_string(order);
    UpdateAvatarIcon(data.avatarId);
    UpdateNameText(data.name);
    UpdateCrownText(std::to_string(data.crown));
    // The friend is counted here, while the card is filled. Changes that arrive later through the
    // listener update the card but not the count.
    if (UpdateLastTimeOnlineText(data.lastTimeOnline)) ++onlineCount;
    SetUpCheckDataChange();
}

void FriendCardUI::UpdateAvatarIcon(const std::string& avatarId) {
    imgAvatar->sprite = AvatarPicture(avatarId);
}

void FriendCardUI::UpdateNameText(const std::string& name) {
    txtName->text = name;
}

void FriendCardUI::UpdateCrownText(const std::string& crown) {
    txtCrownNumber->text = crown;
}

bool FriendCardUI::UpdateLastTimeOnlineText(double lastTimeOnline) {
    // A negative value stands for a friend who is online now. Other values are the moment of
    // leaving, in milliseconds, and are shown as elapsed time.
    const bool online = lastTimeOnline < 0;
    txtLastOnline->text = online ? "Online" : FriendDatabase::GetLastTimeOnlineString(lastTimeOnline);
    txtLastOnline->color = online ? Color::Hex(0x35C24A) : Color::Hex(0x6F67A8);
    onlineDot->SetActive(online);
    return online;
}

void FriendCardUI::SetUpCheckDataChange() {
    OnMemberValue(*this, FriendDatabase::GetAvatarReference(userId), [this](const Json& value) {
        if (value.IsString()) UpdateAvatarIcon(value.AsString());
    });
    OnMemberValue(*this, FriendDatabase::GetNameReference(userId), [this](const Json& value) {
        // An empty name is ignored, so the card keeps the last one it had.
        if (value.IsString() && !value.AsString().empty()) UpdateNameText(value.AsString());
    });
    // Taken without a type check: TextOf can show a number as well as a string.
    OnMemberValue(*this, FriendDatabase::GetCrownReference(userId),
                  [this](const Json& value) { UpdateCrownText(TextOf(value)); });
    OnMemberValue(*this, FriendDatabase::GetLastTimeOnlineReference(userId), [this](const Json& value) {
        if (value.IsNumber()) UpdateLastTimeOnlineText(value.AsNumber());
    });
}

Template SuggestCardUI::Recipe() {
    return {"social/suggest_card", [](Object& card) {
                auto& ui = card.Add<SuggestCardUI>();
                ui.imgAvatar = card.Find<Image>("Avatar/Picture");
                ui.txtName = card.Find<Text>("Name");
                ui.txtLastGamePlayed = card.Find<Text>("Played");
                ui.btnSend = card.Find<Button>("Send");
            }};
}

void SuggestCardUI::SetData(const SuggestInviteData& data) {
    imgAvatar->sprite = AvatarPicture(data.avatarId);
    txtName->text = data.name;
    txtLastGamePlayed->text = GamesPlayedText(data.gamePlayedNum);
    // The id is copied into the handler, because `data` belongs to the caller and may be gone by
    // the time of the click.
    btnSend->onClick.Subscribe(this, [this, userId = data.userId] {
        // Blocks a second click from sending the request twice.
        btnSend->interactable = false;
        // The empty completion means the card does not wait for the outcome; it is removed below
        // even if the request fails later.
        FriendDatabase::Instance().AddSuggestFriend(userId, {});
        CoreAnalytic::LogEvent("add_friend_suggested");
        Self().Destroy();
    });
}

Template InviteFriendCardUI::Recipe() {
    return {"social/request_card", [](Object& card) {
                auto& ui = card.Add<InviteFriendCardUI>();
                ui.imgAvatar = card.Find<Image>("Avatar/Picture");
                ui.txtName = card.Find<Text>("Name");
                ui.txtLastGamePlayed = card.Find<Text>("Played");
                ui.btnAccept = card.Find<Button>("Accept");
            }};
}

void InviteFriendCardUI::SetData(const SuggestInviteData& data, std::function<void(InviteFriendCardUI&)> onAccept) {
    userId = data.userId;
    imgAvatar->sprite = AvatarPicture(data.avatarId);
    txtName->text = data.name;
    txtLastGamePlayed->text = GamesPlayedText(data.gamePlayedNum);
    btnAccept->onClick.Subscribe(this, [this, onAccept = std::move(onAccept)] {
        btnAccept->interactable = false;
        FriendDatabase::Instance().AcceptFriend(userId, {});
        // The callback receives the card itself, so it has to run before Destroy. It does not wait
        // for the database to confirm the acceptance.
        onAccept(*this);
        LogAcceptFriendEvent();
        Self().Destroy();
    });
}

void InviteFriendCardUI::LogAcceptFriendEvent() {
    Preferences& preferences = Preferences::Instance();
    // Counts the acceptances before this one. The first finds 0, the second to the sixth find 1 to
    // 5, the seventh to the eleventh find 6 to 10, and the twelfth finds 11 and falls into the
    // last group.
    const int accepted = preferences.GetInt(kNumFriendAdded);
    const char* milestone = accepted == 0    ? "friend_accept_first"
                            : accepted <= 5  ? "friend_accept_up_to_5"
                            : accepted <= 10 ? "friend_accept_up_to_10"
                                             : "friend_accept_more_than_10";
    CoreAnalytic::LogFirstTimeEvent(milestone);
    // Raised after the milestone is chosen; raising it earlier would keep the first acceptance
    // from matching 0.
    preferences.SetInt(kNumFriendAdded, accepted + 1);
    preferences.Save();
}

}  // namespace game::social
