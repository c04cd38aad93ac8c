/*
 * Runs the quiz as a cycle that the server leads. SendQuestion opens a question, and answers or
 * the idle timeout close it. The teacher's punishment then plays, and its end leads to NextTurn,
 * which starts another turn or ends the game. Clients follow by remote calls and run their own
 * clock for the local pupil. A set _currentRightAnswerIndex means that the question is still open.
 */
#include "game/modes/score/math_quiz/math_game_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/match/ranking.h"
#include "game/core/score/game_score_manager.h"

namespace game::modes::math_quiz {
namespace {

// Seconds beyond the answer clock for which the server waits, so that a last-moment answer still arrives.
constexpr float kIdleGrace = 2;

Ref<MathPlayerController> LocalPupil() {
    return GlobalGameManager::GetLocalPlayerController<MathPlayerController>();
}

}  // namespace

void MathGameController::SetTeacher(TeacherController& newTeacher) {
    teacher = newTeacher;
    teacher->onPunishmentEnd.Subscribe(this, &MathGameController::OnPunishmentEnd);
}

std::vector<Ref<MathPlayerController>> MathGameController::Pupils() const {
    return roomController->Participants<MathPlayerController>();
}

void MathGameController::SetTurnRoutine(Routine routine) {
    // One routine at a time drives the turn, so an old countdown cannot run on beside a new one.
    turnRoutine.Stop();
    turnRoutine = StartRoutine(std::move(routine));
}

void MathGameController::GameSessionStart() {
    CoreAnalytic::LogFirstTimeEvent("math_start");
    BaseGameController::GameSessionStart();
    // A question is already under way, and the countdown would write its numbers over it.
    if (currTurn > 0 || shownQuestion > 0) return;  // this client loaded late
    mathUiController->ResetUIProps();
    SetTurnRoutine(IEStartGame());
}

Routine MathGameController::IEStartGame() {
    co_await Seconds(0.5);
    for (const char* count : {"3", "2", "1"}) {
        SoundManager::Instance().PlayCount1();
        mathUiController->SetQuestionText(count);
        co_await Seconds(1);
    }
    SoundManager::Instance().PlayCount2();
    // Every device counts down, but only the server opens the question; the others wait for its
    // call.
    if (IsServer()) SendQuestion();
}

void MathGameController::SendQuestion() {
    if (!RequireServer() || IsEndGame()) return;
    // Cleared before the question opens, or last turn's answers would count as answers to this
    // one.
    for (const auto& pupil : Pupils()) pupil->isPlayerAnswer = false;
    currTurn = currTurn + 1;
    _numPlayerAnswerCorrect = 0;

    Question question = _questionController.GetQuestionObject(currTurn);
    // Takes the right answer out of the question before it is sent, so clients receive only
    // kNoAnswer in its place.
    _currentRightAnswerIndex = std::exchange(question.indexRightAnswer, kNoAnswer);
    RpcClientShowQuestion(question);
    // Bots start thinking on this event, so the right answer has to be stored by now.
    OnSendQuestion();
    ShowQuestion(question);
    idleTimeout = StartRoutine(StartTimeoutCountdown());
}

void MathGameController::ShowQuestion(const Question& question) {
    // On a client this ends a countdown or a pending HideQuestion that would disturb the new
    // question. The server must not do it, because its turn routine is the one that is calling.
    if (IsClientOnly()) turnRoutine.Stop();
    shownQuestion = question.index;
    _isDoneAnswer = false;
    if (const auto pupil = LocalPupil()) pupil->StartCountTime();
    turnTimeout.Stop();
    turnTimeout = Invoke(mathGameConfig.timeEachRound, [this] { TurnTimeout(); });

    // Questions count from 1 and dots from 0, so question 4 lights dot 3.
    _questionCountController->SetCurrQuestion(question.index - 1);
    mathUiController->ShowQuestion(question);
    mathUiController->ShowCountDownClock(mathGameConfig.timeEachRound);
    teacher->PlayPointing();
}

void MathGameController::ClientSubmitAnswer(int answerIndex) {
    const auto pupil = LocalPupil();
    if (_isDoneAnswer || !pupil) return;
    // The time goes ahead of the answer, the same order as for bots and for pupils who time out.
    pupil->CmdAddTimeSubmitAnswer(pupil->CalculateTimeWhenSubmit());
    pupil->CmdSubmitAnswer(answerIndex);
    StopAnswering(answerIndex);
}

void MathGameController::StopAnswering(int answerIndex) {
    // Only the first call for a question takes effect, so a later timeout or result cannot replace
    // the button the pupil chose.
    if (std::exchange(_isDoneAnswer, true)) return;
    turnTimeout.Stop();
    mathUiController->LockAnswer(answerIndex);
    mathUiController->HideCountDownClock();
}

void MathGameController::TurnTimeout() {
    if (const auto pupil = LocalPupil(); pupil && !pupil->isPlayerFinish) ClientSubmitAnswer(kTimedOut);
}

void MathGameController::ShowLocalResult(bool isCorrect) {
    StopAnswering(kTimedOut);  // when it was the server that answered
    _questionCountController->Answer(shownQuestion, isCorrect);
    isCorrect ? mathUiController->AnswerCorrect() : mathUiController->AnswerWrong();
}

Routine MathGameController::StartTimeoutCountdown() {
    // With 10 seconds a round, the server waits 12 before it answers for the silent pupils.
    const float clientInactiveTimeout = mathGameConfig.timeEachRound + kIdleGrace;
    co_await Seconds(clientInactiveTimeout);
    Log::Info("Done Timeout");
    for (const auto& pupil : Pupils()) {
        if (pupil->isPlayerAnswer) continue;
        // A silent pupil is charged the full round, without the grace.
        pupil->AddTimeSubmitAnswer(mathGameConfig.timeEachRound);
        pupil->SubmitAnswer(kTimedOut);
    }
    // Closes the question even when the loop had nobody to answer for.
    CloseQuestionIfAllAnswered();
}

void MathGameController::PlayerAnswerWrong(const MathPlayerController& player) {
    if (!RequireServer()) return;
    DetectPlayer(player.uniquePlayerId);
    RpcDetectPlayer(player.uniquePlayerId);
}

void MathGameController::DetectPlayer(PlayerId playerId) const {
    const auto pupil = roomController->FindParticipant<MathPlayerController>(playerId);
    if (!pupil) return Log::Error("can't find player name {}", playerId);
    teacher->DetectPlayerDie(pupil);
}

// Returns how many have been right so far, this pupil included, so the first right answer gets 1.
// The pupil's isPlayerAnswer must be set before the call, or the question will still be waiting
// for it.
int MathGameController::OnPlayerSubmitAnswer(bool isCorrect) {
    if (isCorrect) ++_numPlayerAnswerCorrect;
    CloseQuestionIfAllAnswered();
    return _numPlayerAnswerCorrect;
}

void MathGameController::CloseQuestionIfAllAnswered() {
    const auto owesAnswer = [](const auto& pupil) { return !pupil->isPlayerAnswer && !pupil->isPlayerFinish; };
    if (!_currentRightAnswerIndex || std::ranges::any_of(Pupils(), owesAnswer)) return;
    // Emptying this makes the close happen once per question, however many more answers or
    // timeouts come in.
    _currentRightAnswerIndex.reset();
    idleTimeout.Stop();
    // Set before the punishment starts, because OnPunishmentEnd moves on only if it finds this
    // flag.
    waitingToNextTurn = true;
    teacher->KillPlayer();
    RpcKillPlayer();
}

void MathGameController::OnPunishmentEnd() {
    mathUiController->ResetUIProps();
    if (!waitingToNextTurn) return;
    Log::Info("Next turn here");
    NextTurn();
}

void MathGameController::NextTurn() {
    if (!RequireServer()) return;
    waitingToNextTurn = false;
    // currTurn is the question just played: of 10 questions, turn 9 leads to another and turn 10
    // to the end.
    if (currTurn < mathGameConfig.numberOfQuestions) {
        StartNewTurn();
        RpcStartNewTurn();
    } else {
        GlobalGameManager::EndGame();
        RpcClientEndgame();
    }
}

void MathGameController::StartNewTurn() {
    mathUiController->ResetUIProps();
    for (const auto& pupil : Pupils()) pupil->FaceTheBoard();
    SetTurnRoutine(IEStartNewTurn());
}

Routine MathGameController::IEStartNewTurn() {
    co_await Seconds(0.5);
    mathUiController->HideQuestion();
    // Clients stop after hiding the old text; the server waits half a second more, giving the fade
    // time, and sends the next question.
    if (!IsServer()) co_return;
    co_await Seconds(0.5);
    SendQuestion();
}

void MathGameController::GameSessionEnd() {
    if (IsEndGame()) return;
    turnRoutine.Stop();
    idleTimeout.Stop();
    // With this empty and the waiting flag cleared, neither a late answer nor the end of a
    // punishment can start another turn.
    _currentRightAnswerIndex.reset();
    waitingToNextTurn = false;
    StopAnswering(kTimedOut);
    teacher->PlayIdle();
    BaseGameController::GameSessionEnd();
}

void MathGameController::ClientEndgame() const {
    if (const auto pupil = LocalPupil()) pupil->PlayerEndGame();
}

PointsMap MathGameController::CalculatePlayerRankDataInGame() {
    if (!RequireServer()) return {};
    // Scores are worked out first, since the ranking below reads convertedGameScore.
    roomController->PlayersCalculateScore();
    // The quicker first among equals.
    return RankBy(Pupils(), [](const MathPlayerController& pupil) {
        // The pair compares scores first. Negating the time makes the quicker pupil the larger on
        // a tie: 12 seconds against 15 compares as -12 against -15.
        return std::pair(pupil.convertedGameScore, -pupil.timeSubmitAnswer.Get());
    });
}

}  // namespace game::modes::math_quiz
