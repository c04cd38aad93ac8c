/*
 * Fills the board at a series' end and pays out its rewards. Wire collects the parts of the
 * prefab, and showing the panel creates the character on the stage. EndGameSetData then ranks the
 * rows, shows them, plays the outcome for this device's player, and credits coins and crowns. The
 * player's place passes through all of these steps, with -1 standing for a player without a row.
 * The buttons leave through MatchHooks, each of which may be unset.
 */
#include "game/core/board/end_game_leader_board_panel.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/board/pop.h"
#include "game/core/board/rewards.h"
#include "game/core/costume/skin_portrait.h"
#include "game/core/match/match_hooks.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/game_event_tracker.h"
#include "game/data/analytics/game_flow_event_helper.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/local/core_data.h"
#include "game/foundation/string_utils.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scenes.h"

namespace game::core {
namespace {

// In seconds. The coin card and its sound share this delay, and the crown card follows 0.2 later,
// at 1.1.
constexpr float kRewardDelay = 0.9f;

// Adds one to a preference, and returns what it was.
int CountUp(const char* key) {
    Preferences& preferences = Preferences::Instance();
    const int before = preferences.GetInt(key);
    preferences.SetInt(key, before + 1);
    return before;
}

// The counter is read before it is raised, so the first series logs game_end_count_0. The second
// logs game_end_count_1 and also the "second" event. The sixth logs game_end_count_5, and from the
// seventh on no count is sent.
void LogSeriesCompleted() {
    constexpr int kLastCountLogged = 5;
    CoreAnalytic::LogFirstTimeEvent("first_endgame_screen");
    const int before = CountUp(StringUtils::PREFS_COMPLETE_GAME_COUNT);
    if (before <= kLastCountLogged) CoreAnalytic::LogEvent(fmt::format("game_end_count_{}", before));
    if (before > 0) CoreAnalytic::LogFirstTimeEvent("first_endgame_screen_second");
    GameFlowEventHelper::Instance().EndFirstSeries();
}

int GameCount() {
    const auto& count = MatchHooks::Instance().gameCount;
    return count ? count() : 0;
}

// A place of -1 still counts as a completed game, but not as a win, and is sent as the rank.
void AnnounceResult(int place) {
    GameEventTracker& events = GameEventTracker::Instance();
    if (place == 1) events.OnPlayerWin();
    events.OnPlayerCompleteGame();
    if (CoreData::Instance().gameConfig.currGameMode == GameMode::MULTIPLAYER) events.OnPlayerCompleteMultiplayerGame();
    CoreAnalytic::LogEvent(
        "endgame_result_request",
        {{"NumOfGame", GameCount()}, {"NumOfPlayer", LeaderBoardManager::Instance()->numRoomSlots}, {"Rank", place}});
}

void ShowReward(Text& label, std::string amount, float delay) {
    label.text = std::move(amount);
    // The label's parent is the card, so the whole card appears and pops, not just the number.
    Object& card = *label.Self().Parent();
    card.Show();
    Pop(card, 0, 0.4f, delay);
}

}  // namespace

void EndGameLeaderBoardPanel::Wire(Object& object, Object& stage) {
    Object& content = object.Find("Content");
    auto& panel = object.Add<EndGameLeaderBoardPanel>();
    for (Object& row : content.Find("Rows").Children()) {
        panel.listRow.emplace_back(row);
        panel.listTextName.emplace_back(row.Find<Text>("Name"));
        panel.listTextScore.emplace_back(row.Find<Text>("Score"));
        panel.listIsMe.emplace_back(row.Find("IsMe"));
        row.Find("Portrait").Add<SkinPortrait>();
    }
    panel.contentWin = content.Find("Win");
    panel.contentLose = content.Find("Lose");
    panel.txtCoinReward = content.Find<Text>("Coins/Amount");
    panel.txtCrownReward = content.Find<Text>("Crowns/Amount");
    panel.homeButton = content.Find<Button>("Home");
    panel.replayButton = content.Find<Button>("Replay");
    panel.endGameAudioSourceController = EndGameAudioSourceController::Wire(object.AddChild("Stingers"));
    panel.characterPrefabs = {"board/end_character", RoomCharacterProjectionPot::Wire};
    panel.stage = stage;
}

// EndGameSetData uses this character, so the panel has to be shown before it gets its data.
void EndGameLeaderBoardPanel::OnEnable() {
    character = Instantiate(characterPrefabs, {.parent = stage}).Require<RoomCharacterProjectionPot>();
}

void EndGameLeaderBoardPanel::OnStart() {
    homeButton->onClick.Subscribe(this, &EndGameLeaderBoardPanel::HomeButtonClick);
    replayButton->onClick.Subscribe(this, &EndGameLeaderBoardPanel::OnButtonReplayClick);
    LogSeriesCompleted();
}

void EndGameLeaderBoardPanel::OnDisable() {
    // The character hangs under the stage, not under this panel, and would stay in view if only
    // the panel were hidden.
    if (character) character->Hide();
}

void EndGameLeaderBoardPanel::EndGameSetData(RankRows rows) {
    const RankRows ranked = RankByTotal(std::move(rows));
    const PlayerRankData* mine = FindOwnRow(ranked);
    // With no row of its own the device gets no headline, stinger or character animation, yet the
    // reward steps below still run with -1. GetRewardByRank and CalculateCrown must therefore
    // accept it.
    const int place = mine ? mine->Rank : -1;
    Log::Info("Show endgame leaderboard here");
    Log::Info("My player rank: {}, numPlayer: {}", place, ranked.size());

    ShowStandings(ranked);
    if (mine) {
        character->TurnCharacter(mine->CostumeJson);
        ShowOutcome(place == 1);
    } else {
        CoreAnalytic::LogEvent("error_not_found_my_player_in_ranking");
    }
    AddRewad(place);
    AddCrowns(place);
    if (const auto& shown = MatchHooks::Instance().standingsShown) shown();
    AnnounceResult(place);
}

// Row n of the ranking goes to row n of the prefab, so there must be at least as many prefab rows
// as players. Prefab rows beyond the ranking are not touched. Each row pops 0.08 after the one
// above it, so the fourth starts at 0.24.
void EndGameLeaderBoardPanel::ShowStandings(const RankRows& ranked) const {
    for (int index = 0; index < std::ssize(ranked); ++index) {
        const PlayerRankData& row = ranked[index];
        listTextName[index]->text = row.PlayerName;
        listTextScore[index]->text = std::to_string(row.Score);
        listIsMe[index]->SetActive(row.IsOwner);
        listRow[index]->Find<SkinPortrait>("Portrait").ShowSkin(row.CostumeJson);
        listRow[index]->Show();
        Pop(*listRow[index], 0, 0.3f, 0.08f * static_cast<float>(index));
    }
}

void EndGameLeaderBoardPanel::ShowOutcome(bool hasWon) {
    const auto boards = LeaderBoardCanvas::Instance();
    // ShowEndGame has already put up the loser's scenery; a winner's replaces it here.
    boards->ShowBuffer(hasWon ? boards->endGameWinnerBuffer : boards->endGameLoserBuffer);
    Object& headline = hasWon ? *contentWin : *contentLose;
    headline.Show();
    Pop(headline, 0, 0.45f);

    if (hasWon) {
        Log::Info("Play top 1 anim");
        endGameAudioSourceController->PlayVictorySound();
        Invoke(0.5, [this] { character->PlayAnimTop1Endranking(); });
    } else {
        endGameAudioSourceController->PlayLoseSound();
        Invoke(0.5, [this] { character->PlayAnimWithRank(RankingAnimatorState::Lose); });
    }
}

// The card is shown in any case, even for a reward of 0, which only drops the sound. The account
// is credited only when FirebaseSDK exists.
void EndGameLeaderBoardPanel::AddRewad(int place) const {
    const GameRewardData reward = GameRewardController::GetRewardByRank(place);
    ShowReward(*txtCoinReward, fmt::format("+{}", reward.coin), kRewardDelay);
    if (reward.coin > 0) SoundManager::Instance().PlaySfx("board_coins", 0.7f, kRewardDelay);
    Log::Info("Add game rewad{}", ToJson(reward).Dump());
    if (!FirebaseSDK::Exists()) return;
    FirebasePlayer::Instance().AddCoin(reward.coin);
    if (reward.gem > 0) FirebasePlayer::Instance().AddDiamon(reward.gem);
}

void EndGameLeaderBoardPanel::AddCrowns(int place) const {
    const int crowns = CrownCaculator::CalculateCrown(place);
    // Only a gain needs a sign added, since a negative number brings its own: 3 gives "+3", 0
    // gives "0" and -2 gives "-2".
    ShowReward(*txtCrownReward, fmt::format("{}{}", crowns > 0 ? "+" : "", crowns), kRewardDelay + 0.2f);
    if (crowns < 0) txtCrownReward->color = Color::Hex(0xFF8C8C);
    Log::Info("Reward: {} Crown", crowns);
    // A loss goes through the same call, as a negative amount.
    if (FirebaseSDK::Exists()) FirebasePlayer::Instance().AddCrown(crowns);
}

void EndGameLeaderBoardPanel::HomeButtonClick() const {
    // The hook goes first because it may itself start a scene change. The load below is only for
    // when none is under way.
    if (const auto& goHome = MatchHooks::Instance().goHome) goHome();
    // A remote client has no session left whose end would take it home.
    if (!Scenes::Instance().IsLoading()) Scenes::Instance().Load(SceneName::OFFLINE_SCENE);
}

void EndGameLeaderBoardPanel::OnButtonReplayClick() const {
    // CountUp returns the count before this click, so 1 is added to send 1 for the first click.
    CoreAnalytic::LogEvent("replay_game_click", {{"click_counter", CountUp("replay_game_click") + 1}});
    if (const auto& replay = MatchHooks::Instance().replay) replay();
}

}  // namespace game::core
