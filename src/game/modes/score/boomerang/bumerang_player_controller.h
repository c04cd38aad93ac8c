// A participant of the boomerang targets, person or bot. It stands in the row and throws: the throw clip releases the
// boomerang on every device that plays it, and the catch clip takes it back. The device that judges its hits (its
// owner's phone; a host for everybody; a headless server for bots) reports each one, and the points go to the server.
#pragma once

#include "game/core/players/base_player_controller.h"
#include "game/modes/score/boomerang/bumerang_controller.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::boomerang {

class BumerangBotController;
class BumerangScore;
class TargetMonster;

class BumerangPlayerController : public BasePlayerController {
    using Self_ = BumerangPlayerController;

public:
    // A person's throw: its phone plays the clip at once, and the server and the others follow.
    Relay<> PlayThrow{this, {"CmdPlayThrowAnimation"}, {"RpcPlayThrowAnimation"}, &Self_::PlayThrowAnimation};
    // A release without the clip, from the owner. A host has released its own copy already.
    Command<> CmdThrowBumerang{this, "CmdThrowBumerang", &Self_::ServerThrowBumerang};
    // A bot's throw, which the server plays first.
    Rpc<> RpcThrowBumerang{this, "RpcThrowBumerang", Skip::ServerAndOwner, &Self_::PlayThrowAnimation};
    // The owner's points for what it hit, 1, 3 or -1 only. A host has counted them from its own copy of the flight.
    Command<int> CmdGetPoint{this, "CmdGetPoint", &Self_::ServerGetPoint};
    // A hit that the owner judged on its own screen, passed on to everybody but it. A host judged it itself.
    Command<Ref<NetworkIdentity>, int> CmdHitPillar{this, "CmdHitPillar", &Self_::ServerHitPillar};
    Rpc<Ref<NetworkIdentity>, int> RpcHitPillar{this, "RpcHitPillar", Skip::ServerAndOwner, &Self_::HitPillarOf};
    // Each phone shows skin 1 on its own participant's boomerangs and skin 0 on the others'.
    Synced<int> bumerangSkinIndex{this, &Self_::OnBumerangSkinIndexChange};

    Ref<BumerangController> bumerang;  // the one that flies, hidden while in the hand
    Ref<Object> bumerangRenderer;      // the one in the hand
    Template hitEffect;                // where the boomerang hits
    Ref<BumerangScore> bumerangScore;
    Ref<BumerangBotController> bumerangBotController;

    Event<> OnStartThrow;
    Event<> OnCompleteThrow;
    bool isThrowing = false;  // a bot's throw is under way
    // What this device saw it hit, for the end of the match.
    int hitBallCount = 0;
    int hitRabbitCount = 0;
    int hitBombCount = 0;

    // From the HUD, on the owner's phone.
    void ClientPlayThrowAnimation() { PlayThrow(); }
    // On the server. Nothing while its boomerang is out.
    void BotThrowBumerang();

    // The clips' events, on every device.
    void ThrowBumerang();
    void CatchBumerang();
    void PlayCatchBumerangEndAnimation();
    void PlayCatchAnimation() const { playerAnimatorController->PlayCatchBumerangAnimation(); }

    // This device judges the hits of this participant's boomerang.
    bool DecidesHitsHere() const;
    // A hit that this device judged: it knocks the pillar here and tells the others.
    void ReportHit(const TargetMonster& pillar, int direction);
    void HitPillar(TargetMonster& target, int direction);
    // From the pillar, on every device that applies the hit: the sound and the count, and the score where it is kept.
    void GetPoint(int point);
    void SetBumerangSkin() const;

    void GameSessionStart() override;
    void GameSessionEnd() override;
    void CalculateScore() override;
    EventParameters InduceDataForEndStatusEvent() const override;

protected:
    void OnStart() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void UpdateScoreUI(int oldScore, int newScore) override;

private:
    bool PlayThrowAnimation();
    void ServerThrowBumerang();
    void ServerGetPoint(int point);
    void ServerHitPillar(const Ref<NetworkIdentity>& target, int direction);
    void HitPillarOf(const Ref<NetworkIdentity>& target, int direction);
    void OnBumerangSkinIndexChange(int oldIndex, int newIndex);
    void ShowPoint(int point) const;
    void Heard(const char* sound) const;
    bool MayScore() const;
};

// On the participant's model: its clips' events, which release and take back the boomerang.
class BumerangGameAnimatorEventReceiver : public Component {
protected:
    void OnCreate() override;
};

}  // namespace game::modes::boomerang
