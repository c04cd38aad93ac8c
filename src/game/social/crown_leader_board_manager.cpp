/*
 * Fetches the top list, corrects the player's own row from the local account and builds one card
 * for each row. OnStart puts up the loading sign and then starts InitializieData, which ends
 * either in the error message or in ShowRows. From then on OnUpdate watches the scroll position
 * and passes changes to OnValueChange, which computes from the fixed card sizes whether the
 * player's row is in view and shows or hides the pinned card. The cards are created in the order
 * of `rows`, so an index in that list also gives a place on the screen.
 */
#include "game/social/crown_leader_board_manager.h"

#include "game/core/board/pop.h"
#include "game/core/match/scene_name.h"
#include "game/core/players/avatar_emotions_config.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/kit/home_hooks.h"
#include "game/social/friend_cards.h"
#include "platform/engine/scenes.h"
#include "platform/ui/rect.h"

namespace game::social {
namespace {

// Medals and tones of the first three places, then of everyone else.
struct PlaceLook {
    const char* tone;
    Color name;
};
constexpr PlaceLook kTopLooks[] = {
    {"yellow", Color::Hex(0x8A3A0A)}, {"white", Color::Hex(0x2B2160)}, {"orange", Color::Hex(0x7A2E00)}};
constexpr PlaceLook kOtherLook{"white", Color::Hex(0x2B2160)};
constexpr char kMyTone[] = "teal";

}  // namespace

Template LeaderBoardCardUI::Recipe() {
    return {"social/rank_card", [](Object& card) { Wire(card, false); }};
}

LeaderBoardCardUI& LeaderBoardCardUI::Wire(Object& card, bool isBottomCard) {
    auto& ui = card.Add<LeaderBoardCardUI>();
    ui.isBottomCard = isBottomCard;
    ui.imgBackground = card.Require<Box>();
    ui.txtRank = card.Find<Text>("Place/Rank");
    ui.txtName = card.Find<Text>("Name");
    ui.txtCrownNumber = card.Find<Text>("Crowns/Count");
    ui.imgAvatar = card.Find<Image>("Avatar/Picture");
    // The medal objects are numbered from 1, the array from 0: "Place/Medal1" goes to slot 0.
    for (int place = 0; place < 3; ++place) ui.topGroups[place] = card.Find(fmt::format("Place/Medal{}", place + 1));
    ui.topOtherGroup = card.Find("Place/Rank");
    ui.myIndicator = card.Find("You");
    return ui;
}

void LeaderBoardCardUI::SetData(const LeaderBoardCardData& shown) {
    data = shown;
    // ShowRows passes -1 for a player without a place, which ends up here as "--".
    txtRank->text = data.rank <= 0 ? "--" : std::to_string(data.rank);
    // The pinned card shows its rank as a number even for the first three places, and it keeps the
    // background and name colour it was built with.
    const bool medal = !isBottomCard && data.rank >= 1 && data.rank <= 3;
    for (int place = 0; place < 3; ++place) topGroups[place]->SetActive(medal && data.rank == place + 1);
    topOtherGroup->SetActive(!medal);
    myIndicator->SetActive(data.isMine);
    if (!isBottomCard) {
        const PlaceLook& look = medal ? kTopLooks[data.rank - 1] : kOtherLook;
        // The player's own row turns teal from the fourth place on. In second place it stays
        // "white" like any other second place, and the indicator alone marks it.
        imgBackground->tone = data.isMine && !medal ? kMyTone : look.tone;
        txtName->color = look.name;
    }
    txtName->text = data.playerName;
    txtCrownNumber->text = std::to_string(data.crownNumber);
    // A row without an avatar gets one of the pictures, as a player would have.
    imgAvatar->sprite =
        data.avatarId.empty()
            ? AvatarEmotionsConfig::Instance().GetAvatarByID(AvatarEmotionsConfig::Instance().GetRandomAvatarID())
            : AvatarPicture(data.avatarId);
}

Template CrownLeaderBoardManager::Scene() {
    return {"social/ranking", [](Object& root) {
                auto& screen = root.Add<CrownLeaderBoardManager>();
                Object& window = root.Find("Window");
                screen.window = window;
                screen.backBtn = window.Find<Button>("Close");
                screen.scrollRect = window.Find<ScrollView>("Tray/Rows");
                screen.scrollViewParentTransform = window.Find("Tray/Rows/Content");
                screen.errorMessage = window.Find("Tray/Error");
                screen.loadingObj = window.Find("Tray/Loading");
                screen.myPlayerCard = LeaderBoardCardUI::Wire(window.Find("Mine"), true);
            }};
}

void CrownLeaderBoardManager::OnEnable() {
    Pop(*window, 0.7f);
    // The home panel stays hidden for as long as this screen lives; OnDestroy brings it back.
    HomeHooks::Instance().showHomePanel(false);
}

void CrownLeaderBoardManager::OnDestroy() {
    HomeHooks::Instance().showHomePanel(true);
    // The override replaces the base's handler, so the base has to be called for its own part of
    // the teardown.
    FastSingleton::OnDestroy();
}

void CrownLeaderBoardManager::OnStart() {
    backBtn->onClick.Subscribe(this, &CrownLeaderBoardManager::OnBackBtnClick);
    myPlayerCard->Self().Hide();
    errorMessage->SetActive(false);
    loadingObj->SetActive(true);
    CoreAnalytic::LogEvent("leader_board_init");
    Invoke(0.1, [this] { StartRoutine(InitializieData()); });
}

void CrownLeaderBoardManager::OnBackBtnClick() {
    Scenes::Instance().Unload(SceneName::RANKING);
}

Routine CrownLeaderBoardManager::InitializieData() {
    LeaderBoardDBCollection& boards = LeaderBoardDBCollection::Instance();
    // Kept in a member because ShowRows and OnValueChange both find the player's row by it.
    myPlayerId = FirebasePlayer::Instance().userId();
    CoreAnalytic::LogEvent("leader_board_start_fetch");
    const TopRank top = co_await boards.GetTopScore(boards.number);
    if (!top) Log::Error("Exception while fetch leaderboard! {}", top.GetError().message);
    loadingObj->SetActive(false);
    // A failed fetch and an empty list end the same way for the player; the error log above tells
    // them apart. Both also turn `caching` off, and a list with rows turns it on.
    if (!top || top->empty()) {
        errorMessage->SetActive(true);
        boards.caching = false;
        CoreAnalytic::LogEvent("leader_board_fetch_failed");
        co_return;
    }
    errorMessage->SetActive(false);
    boards.caching = true;
    CoreAnalytic::LogEvent("leader_board_fetch_success");
    ShowRows(*top);
}

void CrownLeaderBoardManager::ShowRows(std::vector<LeaderBoardCardData> fetched) {
    const FirebasePlayer& me = FirebasePlayer::Instance();
    bool found = false;
    // The cached list may be older than the player's own crowns and name.
    for (LeaderBoardCardData& row : fetched) {
        row.isMine = row.playerId == myPlayerId;
        if (!row.isMine) continue;
        found = true;
        row.avatarId = me.GetAvatarID();
        row.crownNumber = me.playerData->playerProgressData.crown;
        row.playerName = me.DisplayName();
        Log::Info("Update crown: {}, name: {}", row.crownNumber, row.playerName);
    }
    // Added before the sort, so the player's row takes its place by crowns among the fetched ones.
    if (!found) fetched.push_back(me.GetMyPlayerRankData());
    // Sorting has to follow the corrections above, because a new crown count can move the player's
    // row. Ranks are then given by position, so two rows with equal crowns still get different
    // numbers.
    SortByCrowns(fetched);
    for (std::size_t index = 0; index < fetched.size(); ++index) fetched[index].rank = static_cast<int>(index) + 1;

    // Filling `rows` also lets OnUpdate start its work, since it returns early while the list is
    // empty.
    rows = std::move(fetched);
    for (const LeaderBoardCardData& row : rows) {
        auto& card = Instantiate(LeaderBoardCardUI::Recipe(), {.parent = *scrollViewParentTransform})
                         .Require<LeaderBoardCardUI>();
        card.SetData(row);
        listRankingCard.emplace_back(card);
    }
    const auto mine = std::ranges::find_if(rows, &LeaderBoardCardData::isMine);
    LeaderBoardCardData pinned = mine != rows.end() ? *mine : me.GetMyPlayerRankData();
    if (mine == rows.end()) pinned.rank = -1;
    myPlayerCard->SetData(pinned);
    myPlayerCard->Self().Show();
    // The list opens at its top, and this decides at once whether the pinned card is needed there.
    OnValueChange(1);
}

void CrownLeaderBoardManager::OnUpdate() {
    if (rows.empty()) return;
    const float progress = scrollRect->Progress();
    // `lastProgress` starts empty, which equals no number, so the first update with rows goes
    // through even if nothing has scrolled.
    if (lastProgress == progress) return;
    lastProgress = progress;
    // Progress grows towards the end of the list while `y` falls, hence the flip.
    OnValueChange(1 - progress);
}

// Finds the rows in view by arithmetic alone. Row i starts at paddingTop + i * step, with a step
// of 150 + 14 = 164. In a viewport 840 high at offset 0, the last whole row is floor((840 - 20 -
// 150) / 164) = 4, which ends at 826; row 5 would end at 990.
void CrownLeaderBoardManager::OnValueChange(float y) {
    const float viewPortRectHeight = SizeOf(scrollRect->Self()).y;
    const float step = cardHeight + spacing;
    numItemPerPage = static_cast<int>(std::floor((viewPortRectHeight - paddingTop * 0.5f) / step)) + 1;
    // Turns `y` into the distance scrolled: 1 gives 0 and 0 gives the full range. The clamp holds
    // values from beyond either end.
    const float offset = (1 - std::clamp(y, 0.f, 1.f)) * scrollRect->Range();
    // At offset 0 the division gives -1 because of the padding, so the index is held at 0. A row
    // cut by the upper edge still counts: at offset 200, row 1 starts at 184 and is included.
    indexAtTop = std::max(0, static_cast<int>(std::floor((offset - paddingTop) / step)));
    const int last = static_cast<int>(std::floor((offset + viewPortRectHeight - paddingTop - cardHeight) / step));
    bool mineInSight = false;
    // `last` can point past a short list, so the size bounds the loop too. A negative `last` skips
    // it, and the pinned card shows.
    for (int index = indexAtTop; index <= last && index < static_cast<int>(rows.size()); ++index) {
        mineInSight = mineInSight || rows[index].playerId == myPlayerId;
    }
    myPlayerCard->Self().SetActive(!mineInSight);
}

}  // namespace game::social
