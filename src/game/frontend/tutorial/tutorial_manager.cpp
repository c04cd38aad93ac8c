#include "game/frontend/tutorial/tutorial_manager.h"

#include "game/core/board/end_game_leader_board_panel.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/data/local/local_data.h"
#include "game/data/local/tutorial_hooks.h"
#include "game/foundation/event_dispatcher.h"
#include "game/frontend/home/online_gate.h"
#include "game/frontend/home/quick_play_mode.h"
#include "game/meta/rewards/show_reward.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/chat/emoji.h"
#include "game/room/loading/waiting_ui_controller.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/lobby/waiting_room_screen.h"
#include "game/room/messages/room_messages.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "platform/ui/canvas.h"

namespace game::frontend {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kStepDelay = 0.5f;
constexpr float kHelloDelay = 1.5f;
constexpr float kBoardTextDelay = 2.5f;
constexpr float kBoardTextSeconds = 4;
constexpr float kReadyHintDelay = 7;
constexpr float kReadyHintSeconds = 12;
constexpr float kBotInterval = 0.1f;
constexpr double kFullRoomWait = 5;
constexpr int kBotCount = 5;
constexpr int kHelloSlot = 2;
constexpr int kEmojiSlot = 5;
constexpr int kRewardOrder = 97;  // over the blocker, under the hand and the bubble

constexpr char kWelcome[] =
    "Welcome <color=#95BF1C>Zodar</color>!\n Let's play and finish your \n <color=#D87127>first game</color> \nto "
    "get a beautiful skin!";
constexpr char kCongratulation[] = "Congratulation! Let's get your first beautiful skin!";

// The first definition of each title, in order; titles that no game has are passed over.
std::vector<const Game*> DefinitionsOf(const std::vector<GameEnum>& titles) {
    std::vector<const Game*> games;
    for (const GameEnum title : titles) {
        if (const Game* game = MiniGameManager::Instance().FindGameConfig(title)) games.push_back(game);
    }
    return games;
}

TutorialConfig LaidOver(TutorialConfig config, std::string_view text) {
    if (text.empty()) return config;
    TutorialConfig laid = config;
    try {
        const Json json = Json::Parse(text, "remote TutorialConfig");
        JsonSource(json, "remote TutorialConfig").At(json).Read(laid);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return config;
    }
    return laid;
}

Ref<room::RoomPanelController> RoomWithSlots(std::size_t count) {
    const auto panel = room::RoomPanelController::Instance();
    return panel && panel->listRoomSlotData.listData.size() >= count ? panel : nullptr;
}

}  // namespace

TutorialSettings TutorialSettings::Current() {
    return Settings::Instance().Section<TutorialSettings>("tutorial");
}

Template TutorialManager::Recipe() {
    return {"tutorial/tutorial", [](Object& root) {
                auto& tutorial = root.Add<TutorialManager>();
                tutorial.raycastBlock = root.Find("Blocker");
                tutorial.rewardLayer = root;

                Object& hand = root.Find("Guide/Hand");
                auto& pointer = hand.Add<HandInTutorial>();
                pointer.rectTransform = hand.Find("Pointer");
                pointer.animator = hand.Find<Animator>("Pointer");
                pointer.btnClick = hand.Find<Button>("Click");
                tutorial.handInTutorial = pointer;

                Object& speech = root.Find("Guide/Speech");
                auto& bubble = speech.Add<CharacterShowTextIntutorial>();
                bubble.txtShow = speech.Find<Text>("Bubble/Text");
                bubble.character = speech.Find("Character");
                bubble.bubbleText = speech.Find("Bubble");
                bubble.textTabToContinue = speech.Find("TapHint");
                bubble.bgDen = speech.Find<Box>("Dim");
                bubble.btnEndStep = speech.Find<Button>("EndStep");
                tutorial.characterShowTextIntutorial = bubble;
            }};
}

bool TutorialManager::IsUnderWay() {
    return LocalData::GetIsInprogessTutorial();
}

// Each asks for the tutorial on the screen when it is called, as the rest of the game did before the hooks.
void TutorialManager::OnCreate() {
    Singleton::OnCreate();
    TutorialHooks& hooks = TutorialHooks::Instance();
    hooks.stepUnderWay = [] {
        const auto tutorial = Instance();
        return tutorial && IsUnderWay() ? tutorial->step : 0;
    };
    hooks.nextStep = [] {
        if (const auto tutorial = Instance()) tutorial->NextStep();
    };
    hooks.whenReadyClick = [] {
        if (const auto tutorial = Instance(); tutorial && IsUnderWay()) tutorial->WhenReadyClick();
    };
    hooks.close = [] {
        if (const auto tutorial = Instance()) tutorial->Self().Destroy();
    };
}

void TutorialManager::OnStart() {
    raycastBlock->Hide();
    listGameRandomTutorial = DefinitionsOf(tutConfig.listGame);
    tutConfig = LaidOver(tutConfig, RemoteConfigSDK::Data().TutorialConfig);
    if (std::ssize(tutConfig.listGame) == kGameCount) listGameRandomTutorial = DefinitionsOf(tutConfig.listGame);
}

void TutorialManager::StartShowTutorial() {
    Invoke(kStartDelay, [this] { ShowTut(); });
}

void TutorialManager::ShowTut() {
    LogTutorialStep("FTUE_Start");
    // From here on it goes along into the room and the games.
    Self().KeepAcrossScenes();
    raycastBlock->Show();
    step = 1;
    LocalData::SaveCompleteTutorial(true);
    LocalData::SaveInprogessTutorialDone(true);
    CoreData::Instance().SaveAllData();
    characterShowTextIntutorial->ShowText(
        kWelcome,
        [this] {
            actionWhenNeedShowChar();
            LogTutorialStep("FTUE_Step_1");
            NextStepAfter(kStepDelay);
        },
        false, 0);
}

void TutorialManager::NextStepAfter(float seconds) {
    Invoke(seconds, [this] { NextStep(); });
}

void TutorialManager::NextStep() {
    Log::Info("Tutorial step {}", step);
    switch (step) {
        case 1:
            step = 2;
            if (quickPlayButton) handInTutorial->ShowHandInTut(*quickPlayButton, [this] { TutorialQuickPlay(); });
            return;
        case 2:
            step = 3;
            StartRoutine(CheckSpawnBot());
            return;
        case 3:
            step = 4;
            StartRoutine(ShowChatHello());
            return;
        case 4:
            step = 5;
            ShowStartButtonHand();
            return;
        case 5:
        case 6:
        case 7:
            ++step;
            readyHint.Stop();
            readyHint = StartRoutine(Step5());
            return;
        case 8:
            if (const auto board = FindComponent<EndGameLeaderBoardPanel>()) {
                step = 9;
                raycastBlock->Show();
                board->homeButton->Self().Hide();
                board->replayButton->Self().Hide();
                Invoke(kBoardTextDelay, [this] { ShowTextEndRound3(); });
            }
            return;
        case 9:
            step = 10;
            Step9();
            return;
        case 10:
            step = 11;
            ShowHomeButtonHand();
            return;
        default:
            return;
    }
}

void TutorialManager::TutorialQuickPlay() {
    if (!PassOnlineGate()) return GiveUp();
    CoreData::Instance().gameConfig.currGameMode = GameMode::MULTIPLAYER;
    CurrentRoomDataHolder::Instance().joinRoomType = JoinRoomType::QUICK_PLAY;
    quickPlayModeController->FindingRoom();
    LogTutorialStep("FTUE_Step_2");
    NextStep();
}

void TutorialManager::GiveUp() {
    Log::Info("The tutorial ends at step {}", step);
    HideHand();
    raycastBlock->Hide();
    CompleteTutorial();
}

Routine TutorialManager::CheckSpawnBot() {
    co_await Until([] { return static_cast<bool>(room::BotDataHolder::Instance()); });
    if (const auto screen = room::WaitingRoomScreen::Instance()) screen->SetSideButtonsInteractable(false);
    co_await Until([] { return static_cast<bool>(RoomWithSlots(1)); });
    Log::Info("Add bot");
    for (int bot = 0; bot < kBotCount; ++bot) {
        if (bot > 0) co_await Seconds(kBotInterval);
        NetworkClient::Instance().Send(room::AddBotMessage{});
    }
    LogTutorialStep("FTUE_Step_3");
    NextStepAfter(kStepDelay);
}

Routine TutorialManager::ShowChatHello() {
    constexpr std::size_t kFullRoom = kEmojiSlot + 1;
    co_await Until([] { return static_cast<bool>(RoomWithSlots(kFullRoom)); }, kFullRoomWait);
    if (const auto panel = RoomWithSlots(kFullRoom)) {
        const data::RoomSlotData& greeter = panel->listRoomSlotData.listData[kHelloSlot];
        const data::RoomSlotData& hurrier = panel->listRoomSlotData.listData[kEmojiSlot];
        NetworkClient::Instance().Send(room::ChattingMessage{
            .Content = "<color=#319AF3>" + greeter.characterName + "</color>: Hello!", .Uid = greeter.uniqId});
        NetworkClient::Instance().Send(room::ChattingMessage{.Type = room::ChattingMessage::kEmoji,
                                                             .EmojiId = static_cast<int>(room::EmojiType::Hurry),
                                                             .Uid = hurrier.uniqId});
    } else {
        Log::Warning("The tutorial's room has fewer than {} seats taken", kFullRoom);
    }
    LogTutorialStep("FTUE_Step_4");
    NextStepAfter(kHelloDelay);
}

void TutorialManager::ShowStartButtonHand() {
    const auto screen = room::WaitingRoomScreen::Instance();
    if (!screen) return Log::Warning("The tutorial found no waiting room");
    handInTutorial->ShowHandInTut(screen->StartButton().Self(), [this] {
        if (const auto panel = room::RoomPanelController::Instance()) panel->OnStartGameBtnClick();
        LogTutorialStep("FTUE_Step_5");
        raycastBlock->Hide();
    });
}

Routine TutorialManager::Step5() {
    const auto isNamed = [] {
        const auto readyScreen = room::WaitingUIController::Instance();
        return readyScreen && readyScreen->IsGameNamed();
    };
    co_await Until(isNamed);
    co_await Seconds(kReadyHintDelay);
    const auto readyScreen = room::WaitingUIController::Instance();
    if (!readyScreen || !readyScreen->Self().IsActive()) co_return;
    handInTutorial->ShowHandInTut(readyScreen->ReadyButton().Self(), [this, readyScreen] {
        if (readyScreen) readyScreen->ReadyBtnClick();
        LogTutorialStep("FTUE_Step_6");
        HideHand();
        readyHint.Stop();
    });
    // A hand over a screen that has gone would point at the match.
    co_await Until([readyScreen] { return !readyScreen || !readyScreen->Self().IsActive(); }, kReadyHintSeconds);
    HideHand();
}

void TutorialManager::WhenReadyClick() {
    readyHint.Stop();
    HideHand();
    if (step == 6) LogTutorialStep("FTUE_Step_6");
}

void TutorialManager::ShowTextEndRound3() {
    raycastBlock->Show();
    characterShowTextIntutorial->ShowText(
        kCongratulation,
        [this] {
            LogTutorialStep("FTUE_Step_7");
            NextStepAfter(kStepDelay);
        },
        true, kBoardTextSeconds);
}

void TutorialManager::Step9() {
    listDataAllCommonSkin = core::SkinTables::Instance().OfRarity("Common");
    if (listDataAllCommonSkin.empty()) {
        Log::Error("The tutorial has no common skin to give");
        return NextStep();
    }
    FirebasePlayer& player = FirebasePlayer::Instance();
    std::vector<core::DataItemShop> locked;
    std::ranges::copy_if(listDataAllCommonSkin, std::back_inserter(locked),
                         [&](const core::DataItemShop& skin) { return !player.IsUnlockSkin(skin.id); });
    if (locked.empty()) Log::Info("no common skin");
    const core::DataItemShop skin = locked.empty() ? listDataAllCommonSkin.front() : Random::Pick(locked);

    Ref<meta::ShowReward> presenter = meta::ShowReward::Instance();
    if (!presenter) {
        ownPresenter = Instantiate(meta::ShowReward::Recipe(), {.parent = rewardLayer});
        ownPresenter->Find<Canvas>("Screen").order = kRewardOrder;
        presenter = ownPresenter->Require<meta::ShowReward>();
    }
    presenter->ClearQueue();
    // Given, and kept, before its card shows: however the card ends, the skin is the player's once.
    Log::Info("Tutorial gives the skin {}", skin.name);
    player.UnlockSkin(skin.id);
    player.SaveWholePlayer();
    player.OnSkinChange();
    presenter->QueueSkins({skin});
    presenter->onAllShown.Subscribe(this, [this, presenter] {
        if (presenter) presenter->onAllShown.Unsubscribe(this);
        if (ownPresenter) ownPresenter->Destroy();
        if (IsUnderWay()) NextStep();
    });
    presenter->StartShowAllReward();
    EventDispatcher::PostEvent(EventID::ChangeSkill, this);
    LogTutorialStep("FTUE_Step_8");
}

void TutorialManager::ShowHomeButtonHand() {
    const auto board = FindComponent<EndGameLeaderBoardPanel>();
    if (!board) return Log::Warning("The tutorial found no end board");
    board->homeButton->Self().Show();
    board->replayButton->Self().Show();
    handInTutorial->ShowHandInTut(board->homeButton->Self(), [this, board] {
        if (board) board->HomeButtonClick();
        LogTutorialStep("FTUE_Step_9");
        raycastBlock->Hide();
    });
}

void TutorialManager::HideHand() {
    handInTutorial->StopShowHand();
}

std::vector<std::string> TutorialManager::GetListGameForRoom() const {
    std::vector<std::string> scenes;
    scenes.reserve(listGameRandomTutorial.size());
    for (const Game* game : listGameRandomTutorial) scenes.push_back(game->gameScene);
    return scenes;
}

void TutorialManager::CompleteTutorial() {
    data::CompleteTutorial();
}

void TutorialManager::ExportToJsonForLinuxTest() const {
    const std::string json = ToJson(tutConfig).Dump();
    Log::Info("Json: {}", json);
    const std::filesystem::path file = Runtime::Current().Options().dataFolder / "LinuxRemoteConfigTest.txt";
    if (!FileHelper::SaveFile(json + "\n", file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace game::frontend
