// Runs the quiz on the server, and shows each question on every device.
#pragma once

#include "game/core/match/base_room_controller.h"
#include "game/modes/score/math_quiz/hud/math_ui_controller.h"
#include "game/modes/score/math_quiz/hud/question_count_controller.h"
#include "game/modes/score/math_quiz/math_player_controller.h"
#include "game/modes/score/math_quiz/questions/question_controller.h"
#include "game/modes/score/math_quiz/teacher/teacher_controller.h"

namespace game::modes::math_quiz {

// The answers are 1 to 4. These two are always wrong.
inline constexpr int kNoAnswer = -1;
inline constexpr int kTimedOut = -4;

class MathGameController : public BaseGameController {
public:
    static Ref<MathGameController> Instance() { return GlobalGameManager::GetGameController<MathGameController>(); }

    Rpc<Question> RpcClientShowQuestion{this, "RpcClientShowQuestion", Skip::Server, &MathGameController::ShowQuestion};
    Rpc<> RpcStartNewTurn{this, "RpcStartNewTurn", Skip::Server, &MathGameController::StartNewTurn};
    Rpc<> RpcKillPlayer{this, "RpcKillPlayer", Skip::Server, [this] { teacher->KillPlayer(); }};
    Rpc<PlayerId> RpcDetectPlayer{this, "RpcDetectPlayer", Skip::Server, &MathGameController::DetectPlayer};
    Rpc<> RpcClientEndgame{this, "RpcClientEndgame", Skip::Nobody, &MathGameController::ClientEndgame};

    Synced<int> currTurn{this};  // the question's number; 0 before the first

    Ref<MathUIController> mathUiController;
    Ref<QuestionCountController> _questionCountController;
    const MathGameConfig mathGameConfig = MathGameConfig::Load();

    Event<> OnSendQuestion;  // on the server

    void SetTeacher(TeacherController& newTeacher);

    // For the local player.
    void ClientSubmitAnswer(int answerIndex);
    void ShowLocalResult(bool isCorrect);

    // On the server. There is a right answer only while a question is open.
    std::optional<int> RightAnswerIndex() const { return _currentRightAnswerIndex; }
    bool ServerCheckAnswer(int answerIndex) const { return RequireServer() && _currentRightAnswerIndex == answerIndex; }
    void PlayerAnswerWrong(const MathPlayerController& player);
    // Returns how many have been right so far.
    int OnPlayerSubmitAnswer(bool isCorrect);
    void CloseQuestionIfAllAnswered();

    void GameSessionStart() override;
    void GameSessionEnd() override;
    // By score, and equals by the time they took.
    PointsMap CalculatePlayerRankDataInGame() override;

private:
    std::vector<Ref<MathPlayerController>> Pupils() const;
    void SetTurnRoutine(Routine routine);

    Routine IEStartGame();
    void SendQuestion();
    void ShowQuestion(const Question& question);
    void TurnTimeout();
    Routine StartTimeoutCountdown();
    void StopAnswering(int answerIndex);
    void DetectPlayer(PlayerId playerId) const;
    void OnPunishmentEnd();
    void NextTurn();
    void StartNewTurn();
    Routine IEStartNewTurn();
    void ClientEndgame() const;

    Ref<TeacherController> teacher;
    QuestionController _questionController{mathGameConfig};
    std::optional<int> _currentRightAnswerIndex;
    int _numPlayerAnswerCorrect = 0;
    bool waitingToNextTurn = false;

    int shownQuestion = 0;  // `currTurn` can reach a client before or after its question
    bool _isDoneAnswer = true;

    RoutineHandle turnRoutine;  // what leads up to the next question
    RoutineHandle turnTimeout;
    RoutineHandle idleTimeout;
};

class MathRoomController : public BaseRoomController {
public:
    // The one who left may have been the last to owe an answer.
    void OnClientDissconnected(PlayerId id) override {
        BaseRoomController::OnClientDissconnected(id);
        MathGameController::Instance()->CloseQuestionIfAllAnswered();
    }
};

}  // namespace game::modes::math_quiz
