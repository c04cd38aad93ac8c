// The first launch: a newcomer is walked through one series of three games with bots, and given a skin at the end.
// The ready screens, the end board and the reward cards tell it of their milestones. See docs/front-end.md.
#pragma once

#include "game/core/costume/skin_tables.h"
#include "game/core/match/game.h"
#include "game/foundation/singleton.h"
#include "game/frontend/tutorial/character_show_text_in_tutorial.h"
#include "game/frontend/tutorial/hand_in_tutorial.h"

namespace game::frontend {

class QuickPlayMode;

// The remote key "TutorialConfig": the tutorial's games, in the order in which they are played.
struct TutorialConfig {
    std::vector<GameEnum> listGame;
};
BOOST_DESCRIBE_STRUCT(TutorialConfig, (), (listGame))

// The settings section "tutorial".
struct TutorialSettings {
    static TutorialSettings Current();

    bool startDone = false;  // the device counts the tutorial as finished, as a test that starts afresh needs
};
BOOST_DESCRIBE_STRUCT(TutorialSettings, (), (startDone))

// One in the home scene. While it runs it goes along into the room and the games; the home scene it comes back to
// brings another, which gives way to it.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr int kGameCount = 3;

    static Template Recipe();

    int step = 0;  // 0 before the start, then 1 to 11
    TutorialConfig tutConfig{{GameEnum::MonsterGame, GameEnum::KickBombGame, GameEnum::MathGame}};
    std::vector<const Game*> listGameRandomTutorial;  // one definition for each game, in play order
    Ref<Object> raycastBlock;                         // keeps every tap but the hand's off the screen
    Ref<HandInTutorial> handInTutorial;
    Ref<CharacterShowTextIntutorial> characterShowTextIntutorial;
    Ref<QuickPlayMode> quickPlayModeController;
    Ref<Object> quickPlayButton;  // the home panel's
    Ref<Object> rewardLayer;      // where the skin card is shown when no scene has a presenter
    Event<> actionWhenNeedShowChar;
    std::vector<core::DataItemShop> listDataAllCommonSkin;

    static bool IsUnderWay();
    // Finished for good: the preferences say so, and the tutorial's objects go. Nothing else happens without one.
    static void CompleteTutorial();

    void StartShowTutorial();
    void NextStep();
    void WhenReadyClick();
    void HideHand();
    // The scene names of the tutorial's games, in play order.
    std::vector<std::string> GetListGameForRoom() const;
    // The way into the room was refused or cancelled: the home screen must not stay covered.
    void GiveUp();
    // For developers: writes the tutorial's configuration as the remote key would give it, on one line of
    // "LinuxRemoteConfigTest.txt" in the data folder, and logs it. Throws when it cannot be written.
    void ExportToJsonForLinuxTest() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowTut();
    void TutorialQuickPlay();
    Routine CheckSpawnBot();
    Routine ShowChatHello();
    void ShowStartButtonHand();
    Routine Step5();
    void ShowTextEndRound3();
    void Step9();
    void ShowHomeButtonHand();
    void NextStepAfter(float seconds);

    RoutineHandle readyHint;
    Ref<Object> ownPresenter;
};

}  // namespace game::frontend
