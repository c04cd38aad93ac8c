// The friends screen, laid over the home scene: my id to share, a field to ask someone by id, and three tabs of
// friends, suggestions and requests.
#pragma once

#include "game/foundation/singleton.h"
#include "game/social/friend_cards.h"
#include "platform/ui/text_input.h"

namespace game::social {

class FriendListBoardManager : public FastSingleton<FriendListBoardManager> {
public:
    static Template Scene();

    void OnLoadFriendList();
    void OnLoadSuggestList();
    void OnLoadInviteList();
    void OnCopyMyId() const;
    void OnAddFriendId();
    void OnCompleteAddFriend(bool added) const;
    void OnAcceptButtonClick(InviteFriendCardUI& card);
    void OnDeleteFriendsButtonClick();
    void ClearDataList();
    // The screen's marker and the home top bar's.
    void SetActiveRedDot(bool active) const;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    enum class Tab { Friends, Suggestions, Requests };

    void Choose(Tab tab);
    void ShowEmpty(bool empty, std::string_view message) const;
    Object& Content() const { return *scrollViewContentTransform; }

    Ref<Object> window;
    Ref<Button> backBtn;
    Ref<Button> copyBtn;
    Ref<Button> addBtn;
    Ref<Text> idTxt;
    Ref<Text> friendNumTxt;
    Ref<TextInput> idInputField;
    Ref<Object> scrollViewContentTransform;
    Ref<Toggle> friendBtn;
    Ref<Toggle> suggestBtn;
    Ref<Toggle> inviteBtn;
    Ref<Object> redDot;
    Ref<Text> notificationTxt;
    Ref<Button> deleteFriendsBtn;

    std::vector<Ref<FriendCardUI>> listFriendCards;
    std::vector<Ref<SuggestCardUI>> listSuggestCards;
    std::vector<Ref<InviteFriendCardUI>> listInviteCards;
    std::optional<Tab> chosen;
};

}  // namespace game::social
