// The ready screen: which game comes next, how it is played, and who is ready.
#pragma once

#include "game/core/match/game.h"
#include "game/core/match/listeners.h"
#include "game/room/messages/room_messages.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::room {

// It only shows. The SceneFader reports the player as loaded, and the server decides when the match begins.
class WaitingUIController : public Component {
public:
    static constexpr float kReadyButtonDelay = 3;
    static constexpr float timeCountAsStuck = 32;  // seconds after which the player is offered a way out

    static Template Recipe() { return {"room/ready_screen", Wire}; }
    // Absent on a headless server.
    static Ref<WaitingUIController> Instance();

    Ref<Text> loadingText;  // the countdown, which the fader writes
    Event<GameEnum> onGameNamed;
    Event<> OnPlayerReady;

    // The series' participants. They stay from one game to the next.
    void SetListPlayerData(std::vector<PlayerWaitingInfoData> entries);
    // For the room's current game, with nobody ready. Where games are drawn, the roulette comes first.
    void Open();
    void Close();

    void ReadyBtnClick();
    Button& ReadyButton() const { return *readyButton; }
    // The roulette, where there is one, has landed.
    bool IsGameNamed() const { return !txtGameName->text.empty(); }
    void SetReady(PlayerId id, bool forceBots);
    void PlayerQuit(PlayerId id);
    // A person on the list who has no seat in the room any more, or 0.
    PlayerId GetIdOfErrorPlayer() const;

private:
    static void Wire(Object& root);

    void SetGame(GameEnum title);
    void ShowTutorial(const Game& game);
    void ClearTutorial();
    void SetDataToUI() const;
    Routine IEOfferButtons();
    Routine AllBotReady();

    std::vector<PlayerWaitingInfoData> ListPlayerData;
    GameEnum currGame{};

    Ref<Text> txtGameName;
    Ref<Text> txtInsTruction;
    Ref<Text> txtplayer;
    Ref<SceneView> video;
    Ref<Button> readyButton;
    Ref<Button> quitWhenStuckbtn;
    Ref<Object> randomGamePanel;
    Ref<Object> controls;
    Ref<Object> demo;
};

}  // namespace game::room
