// Full-screen cards that present what a player has just been given, one after another. They only show: whoever queues
// a card has granted its reward already.
//
//     auto presenter = ShowReward::Instance();
//     presenter->ClearQueue();
//     FirebasePlayer::Instance().AddCoin(500);
//     presenter->QueueCoins(500);
//     presenter->QueueSkins({*SkinTables::Instance().Find("104")});
//     presenter->StartShowAllReward();
#pragma once

#include <deque>

#include "game/core/costume/character_selector.h"
#include "game/core/costume/skin_tables.h"
#include "game/foundation/singleton.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/curve.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::meta {

// 1 is kept free.
enum class RewardType { CoinReward = 0, RandomSkin = 2 };

// The three coin piles of a coin card, from the smallest.
enum class CoinTypeToShow { Start, Middle, End };
BOOST_DESCRIBE_ENUM(CoinTypeToShow, Start, Middle, End)

class ShowReward;

class RewardToShow : public Component {
public:
    int amount = 0;
    RewardType rewardType = RewardType::CoinReward;
    Ref<ShowReward> presenter;

    virtual void Show() = 0;
    // Also ends whatever the card still had planned.
    virtual void EndShow();
};

// Counts coins into the counter, and moves on by itself once they have landed.
class CoinReward : public RewardToShow {
public:
    static constexpr float kPileGrowSeconds = 0.5f;
    static constexpr float kPauseAfterCount = 0.5f;

    Ref<Object> showCoinVfx;
    Ref<Text> currentCoinText;  // the balance before the gift
    Ref<Text> coinTextGroup;    // the gift
    CoinTypeToShow coinTypeToShow = CoinTypeToShow::Start;
    std::array<Ref<Object>, 3> coinPiles;
    Ref<Object> coinToShow;

    // Throws std::invalid_argument for a pile outside the three.
    void Show() override;
    void EndShow() override;

private:
    void CountIn();

    bool showing = false;
};

// Shows each skin of its queue as a live character that spins out of the dark.
class EpicSkinReward : public RewardToShow {
public:
    std::deque<DataItemShop> skinIdsQueue;
    Ref<CharacterSelector> selector;
    Ref<Animator> characterAnimator;
    std::vector<std::string> paramsList{"Character_VayTay", "Character_LacLu", "Character_XoayNguoi",
                                        "Character_HonGio"};

    Ref<Object> character3DTransform;
    float characterStartScale = 0.15f;
    float characterEndScale = 1;
    float characterAngular = 540;  // where the turn ends, from 180: facing the camera again after a whole turn
    float characterDuration = 0.9f;
    Ease characterScaleEase = Ease::OutBack;
    Ease characterRotationEase = Ease::OutCubic;
    Ref<Object> characterVfx;

    Ref<Graphic> characterRawImageRenderTexture;
    Ref<Object> characterRenderTexture;
    float character2DScaleUpRate = 0.18f;
    Ease character2DScaleUpEase = Ease::OutQuad;
    float character2DScaleUpDuration = 0.12f;
    Ease character2DScaleDownEase = Ease::OutBack;
    float character2DScaleDownDuration = 0.25f;
    float character2DEndScale = 1;
    float character2DMoveDuration = 0.45f;
    Ease character2DMoveEase = Ease::OutCubic;
    Ref<Object> characterImageTarget;

    Ref<Object> textGroupTransform;
    Ref<Object> textGroupTarget;
    Ease textGroupMoveEase = Ease::OutBack;
    Ref<Text> skinNameText;
    Ref<Text> skinTypeText;
    Ref<Object> characterImage;
    Ref<Object> textUIImageTarget;

    std::string skinName;
    std::string skinType;

    // Takes the next skin of the queue; nothing when it is empty.
    void Show() override;
    void EndShow() override;
    void PlayUIAnim();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayShowUp();
    void Flash();
    void Settle();

    Vec3 textGroupStartPosition{};
    Vec3 character2DStartPosition{};
    Ref<Object> booth;  // the character's own little world
};

// "Tap to continue", over the cards.
class TapToNextAnimation : public Component {
public:
    static Ref<TapToNextAnimation>& Instance() { return Service<Slot>().instance; }

    Ease easeOut = Ease::OutSine;
    Ease easeIn = Ease::InSine;

    void Show();
    void Hide();
    // One breath of its text, down to half and back.
    void PlayAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    struct Slot {
        Ref<TapToNextAnimation> instance;
    };
};

// On a character that plays "ShowUp": flourishes once the clip is over.
class EndShowUpAnimationEvent : public Component {
public:
    Ref<Animator> animator;
    std::vector<std::string> paramsList;
    bool playShowUpDone = true;

    void StartPlayShowUp() { playShowUpDone = false; }
    void PlayEndShowUpAnimationEvent();

protected:
    void OnCreate() override;
};

// The one presenter of the home scene.
class ShowReward : public Singleton<ShowReward> {
public:
    static Template Recipe();
    static Template CoinCard();
    static Template SkinCard();

    Ref<Object> myCanvas;
    Ref<Object> cards;  // where cards are made
    Ref<Text> remainingText;
    std::deque<Ref<RewardToShow>> QueueRewardToShows;
    std::vector<Ref<RewardToShow>> showedReward;

    // Hides the card and puts it at the end of the queue.
    void AddRewardToShow(RewardToShow& card);
    // Cards that were queued and never shown go.
    void ClearQueue();
    CoinReward& QueueCoins(int amount, CoinTypeToShow pile = CoinTypeToShow::Start);
    EpicSkinReward& QueueSkins(std::deque<DataItemShop> skins);

    // Nothing while the queue is empty.
    void StartShowAllReward();
    // A tap: the next card, or the next skin of the card on show, or the end.
    void OnPointerDown();
    void ShowNextReward();
    void EndShowAllReward();

    bool IsShowing() const { return myCanvas->IsActive(); }
    // When the last card has gone.
    Event<> onAllShown;

protected:
    void OnCreate() override;
};

}  // namespace game::meta
