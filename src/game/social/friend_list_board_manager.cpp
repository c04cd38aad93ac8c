/*
 * Runs the friend list screen, whose three tabs share one area for cards. Each tab's loader first
 * calls Choose, which records the tab and clears the old cards, then builds new ones from the
 * local friend list or the suggestions and shows a message if none were made. When the links
 * change, the recorded tab decides which loader runs again. The screen also sends requests to a
 * typed id and keeps the red dot for open requests.
 */
#include "game/social/friend_list_board_manager.h"

#include "game/core/board/pop.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/core_data.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/kit/home_hooks.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/scenes.h"
#include "platform/ui/shell.h"

namespace game::social {
namespace {

constexpr char kMyIdText[] = "<size=32>Your ID: </size><color=#BAFF00>{0}</color>";
constexpr char kFriendCountText[] = "Your friends ({0}/{1})";

// A reference to the live list, not a copy, so nothing called while looping over it may add or
// remove links.
const std::vector<PlayerFriendData>& LocalList() {
    return FirebasePlayer::Instance().playerData->friendListDatas;
}

// Every status but ACCEPTED counts as open, so a request put off as PENDING in the popup still
// lights the dot.
bool HasOpenRequests() {
    return std::ranges::any_of(
        LocalList(), [](const PlayerFriendData& link) { return link.friendData.status != FriendStatus::ACCEPTED; });
}

}  // namespace

Template FriendListBoardManager::Scene() {
    return {"social/friend_list", [](Object& root) {
                auto& screen = root.Add<FriendListBoardManager>();
                Object& window = root.Find("Window");
                screen.window = window;
                screen.backBtn = window.Find<Button>("Close");
                screen.idTxt = window.Find<Text>("Me/Id");
                screen.copyBtn = window.Find<Button>("Me/Copy");
                screen.idInputField = window.Find<TextInput>("Add/Id");
                screen.addBtn = window.Find<Button>("Add/Send");
                screen.friendBtn = window.Find<Toggle>("Tabs/Friends");
                screen.suggestBtn = window.Find<Toggle>("Tabs/Suggested");
                screen.inviteBtn = window.Find<Toggle>("Tabs/Requests");
                screen.redDot = window.Find("Tabs/Requests/RedDot");
                screen.friendNumTxt = window.Find<Text>("Count");
                // The message sits beside the cards' container, not inside it, so ClearDataList
                // does not destroy it along with the cards.
                screen.notificationTxt = window.Find<Text>("Tray/Empty");
                screen.scrollViewContentTransform = window.Find("Tray/Cards/Content");
                screen.deleteFriendsBtn = window.Find<Button>("DeleteAll");
            }};
}

void FriendListBoardManager::OnEnable() {
    if (const auto zones = BufferZoneHelper::Instance()) zones->ActiveBaseZone();
    Pop(*window, 0.7f);
}

void FriendListBoardManager::OnStart() {
    backBtn->onClick.Subscribe(this, [] { Scenes::Instance().Unload(SceneName::FRIEND_LIST); });
    copyBtn->onClick.Subscribe(this, &FriendListBoardManager::OnCopyMyId);
    addBtn->onClick.Subscribe(this, &FriendListBoardManager::OnAddFriendId);
    // Submitting from the text field takes the same path as the button, which is why OnAddFriendId
    // checks for itself whether the button is enabled.
    idInputField->onSubmit.Subscribe(this, [this](const std::string&) { OnAddFriendId(); });
    idTxt->text = fmt::format(kMyIdText, FirebasePlayer::Instance().userId());
    friendNumTxt->text = fmt::format(kFriendCountText, 0, 0);
    friendBtn->onClick.Subscribe(this, &FriendListBoardManager::OnLoadFriendList);
    suggestBtn->onClick.Subscribe(this, &FriendListBoardManager::OnLoadSuggestList);
    inviteBtn->onClick.Subscribe(this, &FriendListBoardManager::OnLoadInviteList);
    const bool debug = CoreData::Instance().globalData.isDebug;
    deleteFriendsBtn->SetActive(debug);
    // Subscribed only in debug, so otherwise the button is both hidden and without effect.
    if (debug) deleteFriendsBtn->onClick.Subscribe(this, &FriendListBoardManager::OnDeleteFriendsButtonClick);
    // A link that arrives or leaves while the screen is up shows at once on the tab that lists it.
    FriendDatabase::Instance().onFriendsChanged.Subscribe(this, [this] {
        // The suggestions tab is left alone, since its cards are not built from the links. The
        // loaders keep the tab they were called for, so at most one of these two runs.
        if (chosen == Tab::Friends) OnLoadFriendList();
        if (chosen == Tab::Requests) OnLoadInviteList();
    });
    OnLoadFriendList();
}

// Must come before a loader adds its cards, because it destroys whatever the area holds.
void FriendListBoardManager::Choose(Tab tab) {
    chosen = tab;
    const std::pair<Tab, Ref<Toggle>> tabs[] = {
        {Tab::Friends, friendBtn}, {Tab::Suggestions, suggestBtn}, {Tab::Requests, inviteBtn}};
    // The chosen tab shows as chosen, and a tap on it only lists its cards again.
    for (const auto& [which, button] : tabs) button->isOn = which == tab;
    ClearDataList();
}

// The lists hold references to the cards, so they are emptied together with the area. Otherwise
// the loaders' empty checks would count cards of an earlier load.
void FriendListBoardManager::ClearDataList() {
    for (Object& card : Content().Children()) card.Destroy();
    listFriendCards.clear();
    listSuggestCards.clear();
    listInviteCards.clear();
}

void FriendListBoardManager::ShowEmpty(bool empty, std::string_view message) const {
    notificationTxt->text = std::string(message);
    notificationTxt->SetActive(empty);
}

void FriendListBoardManager::OnLoadFriendList() {
    Choose(Tab::Friends);
    int online = 0;
    int order = 0;
    for (const PlayerFriendData& link : LocalList()) {
        // A skipped link uses up no number: with an accepted link, an open request and another
        // accepted link, the cards get orders 1 and 2.
        if (link.friendData.status != FriendStatus::ACCEPTED) continue;
        auto& card = Instantiate(FriendCardUI::Recipe(), {.parent = Content()}).Require<FriendCardUI>();
        card.SetData(link.friendId, link.friendData, ++order, online);
        listFriendCards.emplace_back(card);
    }
    ShowEmpty(listFriendCards.empty(), "YOU HAVE NO FRIENDS!");
    friendNumTxt->SetActive(true);
    friendNumTxt->text = fmt::format(kFriendCountText, online, LocalList().size());
    // Opening this tab, which OnStart does, also brings the dot up to date without the requests
    // tab being visited.
    SetActiveRedDot(HasOpenRequests());
}

void FriendListBoardManager::OnLoadSuggestList() {
    Choose(Tab::Suggestions);
    friendNumTxt->SetActive(false);
    for (const SuggestInviteData& suggestion : FriendDatabase::Instance().ListSuggestDatas()) {
        // Guests get no card, and the message below goes by cards made, so a list of nothing but
        // guests still reads as empty.
        if (FriendDatabase::IsGuestPlayer(suggestion)) continue;
        auto& card = Instantiate(SuggestCardUI::Recipe(), {.parent = Content()}).Require<SuggestCardUI>();
        card.SetData(suggestion);
        listSuggestCards.emplace_back(card);
    }
    ShowEmpty(listSuggestCards.empty(), "NO SUGGESTED");
}

void FriendListBoardManager::OnLoadInviteList() {
    Choose(Tab::Requests);
    friendNumTxt->SetActive(false);
    // A copy, so that erasing matches below shortens later searches without touching the
    // database's own suggestions.
    std::vector<SuggestInviteData> suggestions = FriendDatabase::Instance().ListSuggestDatas();
    for (const PlayerFriendData& link : LocalList()) {
        if (link.friendData.status == FriendStatus::ACCEPTED) continue;
        int played = 0;
        if (const auto met = std::ranges::find(suggestions, link.friendId, &SuggestInviteData::userId);
            met != suggestions.end()) {
            // Read before the erase, which invalidates the iterator. A requester met in 3 games
            // gets a card with 3; one who is not among the suggestions gets 0.
            played = met->gamePlayedNum;
            suggestions.erase(met);
        }
        auto& card = Instantiate(InviteFriendCardUI::Recipe(), {.parent = Content()}).Require<InviteFriendCardUI>();
        card.SetData({link.friendId, link.friendData.avatarId, link.friendData.name, played},
                     [this](InviteFriendCardUI& accepted) { OnAcceptButtonClick(accepted); });
        listInviteCards.emplace_back(card);
    }
    ShowEmpty(listInviteCards.empty(), "NO INVITES");
    redDot->SetActive(!listInviteCards.empty());
}

void FriendListBoardManager::OnCopyMyId() const {
    Shell::Instance().SetClipboard(FirebasePlayer::Instance().userId());
    NotificationController::Instance()->ShowToastCopied();
}

void FriendListBoardManager::OnAddFriendId() {
    if (!addBtn->interactable) return;
    // Switched off before the call, since a completion that ran at once would enable the button
    // only for this line to disable it again for good. It also holds back a second request until
    // the first is answered.
    addBtn->interactable = false;
    // The screen may be unloaded before the answer arrives, so the completion holds a Ref and does
    // nothing once the screen is gone.
    FriendDatabase::Instance().AddFriend(idInputField->text, [self = Ref(this)](bool added) {
        if (self) self->OnCompleteAddFriend(added);
    });
    idInputField->text.clear();
    CoreAnalytic::LogEvent("add_friend_click");
}

// The button comes back after a failure too, so the player can try again.
void FriendListBoardManager::OnCompleteAddFriend(bool) const {
    addBtn->interactable = true;
}

void FriendListBoardManager::OnAcceptButtonClick(InviteFriendCardUI& card) {
    // Also drops references whose card no longer exists, so that the empty check below counts only
    // cards still waiting for an answer.
    std::erase_if(listInviteCards, [&](const Ref<InviteFriendCardUI>& shown) { return !shown || shown == &card; });
    // The same request may be queued for the home screen's popup; removing it there keeps the
    // player from being asked twice.
    FriendDatabase::Instance().RemovePendingRequest(card.userId);
    if (listInviteCards.empty()) SetActiveRedDot(false);
}

void FriendListBoardManager::OnDeleteFriendsButtonClick() {
    // The cards go without waiting for the routine to finish. Links that leave the local list
    // raise onFriendsChanged, which loads the chosen tab again.
    StartRoutine(FriendDatabase::Instance().DeleteAllFriendsData());
    ClearDataList();
    NotificationController::Instance()->ShowToastDeleted();
}

// Sets the dot on the requests tab and the one on the home screen together, so the two agree.
void FriendListBoardManager::SetActiveRedDot(bool active) const {
    redDot->SetActive(active);
    HomeHooks::Instance().setFriendsRedDot(active);
}

}  // namespace game::social
