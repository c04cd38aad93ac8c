/*
 * Plays the match as one routine on the server: players may raise shields while the clock runs,
 * then a random whole wire is cut, and the first red one ends the game. What can be seen of each
 * step runs on the server and is repeated on the clients through an Rpc. Clients answer with
 * commands that set flags on their players, and WaitForPeople holds the turn until those flags are
 * set or its time runs out.
 */
#include "game/modes/bomb/cut_the_wire/bomb_game_server_controller.h"

#include "game/core/match/base_room_controller.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/foundation/math_helper.h"

namespace game::modes::cut_the_wire {
namespace {

constexpr int kMostFakes = 2;
// A lap of the sloth and a cut, with time to spare.
constexpr float kLongestCut = 8;

// A headless server has no player to report.
std::function<void()> Reporting(Command<> BombPlayerController::* report) {
    // The player is looked up when the callback runs, not when it is made, so a device without one
    // by then simply reports nothing.
    return [report] {
        if (const auto me = GlobalGameManager::GetLocalPlayerController<BombPlayerController>()) (*me.*report)();
    };
}

}  // namespace

CutBombGameRemoteConfig CutBombGameRemoteConfig::Current() {
    try {
        return ParseJson<CutBombGameRemoteConfig>(RemoteConfigSDK::Data().cutbomb_game_config, "cutbomb_game_config");
    } catch (const JsonError& error) {
        // A config that cannot be parsed does not stop the match, which then uses the default
        // scores.
        Log::Error("{}", error.what());
        return {};
    }
}

void BombGameServerController::SetupRedWire() {
    redWireIndexs = MathHelper::GetRandomIntList(Random::Range(minRedWire, maxRedWire + 1), kWireCount);
    SetRedWire();
}

// The stand and the close-up have wires of their own, and both must agree on which are red.
void BombGameServerController::SetRedWire() const {
    scene->slothStandBombController->SetUpRedWire(redWireIndexs);
    scene->cutBombController->SetUpRedWire(redWireIndexs);
}

void BombGameServerController::GameSessionStart() {
    BaseGameController::GameSessionStart();
    CoreAnalytic::LogEvent("bomb_start");
    if (IsServer()) turns = StartRoutine(IEPlayTurns());
}

void BombGameServerController::GameSessionEnd() {
    BaseGameController::GameSessionEnd();
    // A session that ends in the middle of a turn would otherwise go on cutting wires.
    turns.Stop();
    sessionClock->Hide();
    scene->SwitchSloth(false);
}

// At least two wires are red, so this ends by the eighth turn.
Routine BombGameServerController::IEPlayTurns() {
    // Behind the news of the start.
    co_await NextFrame();
    for (bool detonated = false; !detonated;) {
        if (turn > 0) co_await Seconds(1);
        // The local call raises the number that the Rpc then sends. The Rpc skips the server, so
        // both calls are needed.
        NextTurn(turn + 1);
        RpcNextTurn(turn);
        NeedMakeDecision();
        co_await Until([this] { return !sessionClock->IsCounting(); });
        // The server's clock has run out, but those of the phones may have started later. They get
        // up to two more seconds.
        co_await WaitForPeople(&BombPlayerController::hasCountDown, 2);

        const int wire = GetCutWireIndexForThisRound();
        co_await StartCutBombScene(wire);
        co_await Seconds(0.5);
        detonated = redWireIndexs.Contains(wire);
        // Points depend on the shields of this turn, so they are given before the next NextTurn
        // lowers them.
        CalculateRoundResult(detonated);
    }
    GlobalGameManager::EndGame();
}

void BombGameServerController::NextTurn(int number) {
    turn = number;
    for (const auto& player : roomController->Participants<BombPlayerController>()) player->BeginTurn();
    StartSessionClock(SessionClock::kThinkingTime);
}

void BombGameServerController::StartSessionClock(float seconds) const {
    sessionClock->StartCountingFrom(seconds, Reporting(&BombPlayerController::CommandSendClientDoneCountDown));
}

// Picks among the wires not yet cut, so none comes up twice. The list is not empty while a red
// wire is whole, and the turns end with the first red one.
int BombGameServerController::GetCutWireIndexForThisRound() const {
    std::vector<int> whole;
    for (int wire = 0; wire < kWireCount; ++wire) {
        if (!scene->slothStandBombController->listBombWire[wire]->isCut) whole.push_back(wire);
    }
    return Random::Pick(whole);
}

Routine BombGameServerController::StartCutBombScene(int cutBombIndex) {
    SwitchSloth(true);
    for (int fakeCount = 0;; ++fakeCount) {
        co_await Seconds(1);
        // The chance of a fake falls from about 50 in 100 to 25 and then to 0, so the third pass
        // breaks at the latest and there are at most two fakes.
        if (Random::Range(0, 100) >= (kMostFakes - fakeCount) * 25) break;
        co_await IEFakeCutWire();
        // Just when everybody has breathed out.
        if (Random::Value() < 0.5f && redWireIndexs.Contains(cutBombIndex)) break;
    }

    RpcSendCutWire(cutBombIndex);
    // The capture calls CutWire once, when the lambda is made. The polling only asks its handle.
    co_await Until([cutting = CutWire(cutBombIndex)] { return !cutting.IsRunning(); }, kLongestCut);
    co_await WaitForPeople(&BombPlayerController::hasCutWire, 3.5f);
    SwitchSloth(false);
}

Routine BombGameServerController::IEFakeCutWire() {
    // Drawn once and sent along, so that all devices show the same shake.
    const bool isStrongShake = Random::Value() < 0.5f;
    FakeCutWire(isStrongShake);
    RpcFakeCutWire(isStrongShake);
    co_await WaitForPeople(&BombPlayerController::hasFakeWire, 4);
    scene->cutBombController->SetAnimatorMovement(1);
    RpcSetAnimatorMovement(1);
}

void BombGameServerController::CalculateRoundResult(bool isBombDetonate) const {
    if (isBombDetonate) {
        scene->DetonateTheBomb();
        RpcDetonateTheBomb();
    }
    for (const auto& player : roomController->Participants<BombPlayerController>()) {
        // By default a red wire gives 2 with a shield and 0 without, and any other wire gives -1
        // with a shield and 1 without.
        player->AddPoint(config.scoreConfig.GetScore(isBombDetonate, player->isShieldUp));
    }
}

void BombGameServerController::SwitchSloth(bool slothState) const {
    scene->SwitchSloth(slothState);
    RpcSwitchSloth(slothState);
}

void BombGameServerController::FakeCutWire(bool isStrongShake) const {
    scene->cutBombController->FakeCutBomb(isStrongShake,
                                          Reporting(&BombPlayerController::CommandSendClientDoneFakeWire));
}

RoutineHandle BombGameServerController::CutWire(int index) const {
    return scene->cutBombController->CutWire(index, Reporting(&BombPlayerController::CommandSendClientDoneCutWire));
}

// Until everybody who is still here has reported, so that one slow phone holds the others up only that long.
Routine BombGameServerController::WaitForPeople(Report report, float seconds) const {
    // Bots have no phone to report for them, so they count as done.
    const auto hasReported = [report](const Ref<BombPlayerController>& player) {
        return player->IsBot() || *player.*report;
    };
    co_await Until(
        [&] { return std::ranges::all_of(roomController->Participants<BombPlayerController>(), hasReported); },
        seconds);
    // A turn can hold two fakes that wait on the same flag. Left set, it would let the second wait
    // pass at once.
    for (const auto& player : roomController->Participants<BombPlayerController>()) *player.*report = false;
}

PointsMap BombGameServerController::CalculatePlayerRankDataInGame() {
    if (!RequireServer()) return {};
    // Comes first, because the ranking reads convertedGameScore.
    roomController->PlayersCalculateScore();
    return RankBy(roomController->Participants(), &BasePlayerController::convertedGameScore, Ties::SharePlace);
}

}  // namespace game::modes::cut_the_wire
