/*
 * Presents queued reward cards one after another on a screen of their own. The Queue methods build
 * hidden cards, StartShowAllReward opens the screen, and ShowNextReward either lets a skin card go
 * on to its next skin or ends the current card and takes the next from the queue. A coin card
 * grows a pile, lets coins fly and then moves the presenter on by itself, while a skin card goes
 * through a chain of tweens from PlayShowUp over Flash to Settle. Cards display rewards and don't
 * pay them: the coin card takes its amount to be in the balance already. EndShowAllReward destroys
 * the shown cards and reports through onAllShown.
 */
#include "game/meta/rewards/show_reward.h"

#include <stdexcept>

#include "game/core/animation/special_animations.h"
#include "game/core/costume/character_model.h"
#include "game/data/account/firebase_player.h"
#include "game/meta/currency/currency_effect_manager.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace game::meta {
namespace {

constexpr Color kUnlit{0, 0, 0, 1};
constexpr Color kLit{1, 1, 1, 1};
constexpr char kShowUp[] = "ShowUp";

Quat Yaw(float degrees) {
    return Euler({0, degrees, 0});
}

}  // namespace

// Tweens, delayed calls and routines are stopped before the card hides, so that none of their
// callbacks starts another step on a finished card.
void RewardToShow::EndShow() {
    StopTweens();
    CancelInvokes();
    StopAllRoutines();
    Hide();
}

// Coins.

void CoinReward::Show() {
    // The enum value serves as an index into coinPiles and is checked at both ends, because a cast
    // enum can hold other numbers.
    const int pile = static_cast<int>(coinTypeToShow);
    if (pile < 0 || pile >= static_cast<int>(coinPiles.size())) {
        throw std::invalid_argument(fmt::format("no coin pile {}", pile));
    }
    showing = true;
    showCoinVfx->Show();
    coinTextGroup->text = fmt::format("+{}", amount);
    // The balance already includes the gift, so the count starts below it: with 500 coins and a
    // gift of 120 it shows 380.
    currentCoinText->text = fmt::format("{}", FirebasePlayer::Instance().GetCurrCoin() - amount);
    // Hides the whole set first, so a pile left visible by the template doesn't stay beside the
    // chosen one.
    for (const Ref<Object>& each : coinPiles) each->Hide();
    coinToShow = coinPiles[pile];
    coinToShow->Show();
    coinToShow->SetLocalScale(Vec3(0.5f));
    // Grows from half size to full size, and OutBack overshoots a little before it settles.
    // CountIn follows when the tween completes.
    TweenScale(*coinToShow, Vec3(1),
               {.seconds = kPileGrowSeconds, .ease = Ease::OutBack, .onComplete = [this] { CountIn(); }});
}

void CoinReward::CountIn() {
    showCoinVfx->Hide();
    // Worked out again from the balance as it is now, after the pile has grown.
    const int before = FirebasePlayer::Instance().GetCurrCoin() - amount;
    coinToShow->Hide();
    const auto effect = CurrencyEffectManager::Instance();
    const Ref<CoinReward> self = this;
    const auto moveOn = [self] {
        // The player may have tapped on, or the cards may have gone, while the coins flew.
        if (!self || !self->showing) return;
        // Card and presenter are tested a second time inside the delayed call, since a tap during
        // the pause may have ended the card. Without that test the call would skip the card that
        // follows.
        self->Invoke(kPauseAfterCount, [self] {
            if (self && self->showing && self->presenter) self->presenter->OnPointerDown();
        });
    };
    // Without an effect the card still pauses and moves on, so the show doesn't wait for coins
    // that won't land.
    if (!effect) return moveOn();
    effect->AddCurrencysEff(before, amount, moveOn);
}

void CoinReward::EndShow() {
    // Cleared first, because the flight belongs to the effect manager and its callback can still
    // arrive; moveOn then returns at once.
    showing = false;
    RewardToShow::EndShow();
}

// Skins.

void EpicSkinReward::OnCreate() {
    rewardType = RewardType::RandomSkin;
    // Settle moves the render and the texts away, so their starting places are kept for PlayShowUp
    // to restore before the next skin.
    textGroupStartPosition = textGroupTransform->LocalPosition();
    character2DStartPosition = characterRenderTexture->LocalPosition();
    // The character stands in a world of its own, away from the card's tweens.
    booth = Instantiate({"rewards/skin_booth", [](Object& root) { WireCharacterModel(root.Find("Model")); }});
    // The booth outlives scene changes, which leaves OnDestroy to remove it.
    booth->KeepAcrossScenes();
    character3DTransform = booth->Find("Model");
    selector = character3DTransform->Require<CharacterSelector>();
    characterAnimator = character3DTransform->Require<Animator>();
    auto& events = character3DTransform->Add<EndShowUpAnimationEvent>();
    // The clip's end event picks its follow-up trigger from the same list as Settle does.
    events.paramsList = paramsList;
    if (const Ref<SceneView> view = characterRawImageRenderTexture->GetComponent<SceneView>()) {
        view->camera = booth->Find<Camera>("Camera");
    }
}

void EpicSkinReward::OnDestroy() {
    // The booth is not created under the card, so it has to be destroyed separately.
    if (booth) booth->Destroy();
}

// Takes one skin from the queue per call. ShowNextReward calls it again on the same card while
// skins are left.
void EpicSkinReward::Show() {
    if (skinIdsQueue.empty()) return;
    if (const auto hint = TapToNextAnimation::Instance()) hint->Hide();
    // Moved out before the pop, which destroys the front element.
    const DataItemShop skin = std::move(skinIdsQueue.front());
    skinIdsQueue.pop_front();
    selector->ChooseItem(skin.id);
    skinName = skin.name;
    skinType = skin.itemType;
    PlayShowUp();
}

void EpicSkinReward::PlayShowUp() {
    // Only this card's tweens: others, such as coins still flying in, carry on.
    StopTweens();
    // A delayed call left from the previous skin would otherwise run into this one.
    CancelInvokes();
    characterVfx->Hide();
    characterAnimator->Restart(kShowUp);
    skinNameText->text = skinName;
    skinTypeText->text = skinType + " Skin";
    // The render stays black while the model turns and grows; Flash switches it to white.
    characterRawImageRenderTexture->color = kUnlit;
    character3DTransform->SetLocalScale(Vec3(characterStartScale));
    character3DTransform->SetLocalRotation(Yaw(180));
    characterRenderTexture->SetLocalScale(Vec3(1));
    // Undoes the move that Settle made for the previous skin.
    characterRenderTexture->SetLocalPosition(character2DStartPosition);
    textGroupTransform->SetLocalPosition(textGroupStartPosition);

    // The angle is tweened as a number so that a turn past 360 degrees goes the whole way.
    const Ref<Object> model = character3DTransform;
    // Starts at 180, the rotation set above, so the model doesn't jump on the first step.
    Tween<float>(*this, 180, characterAngular, [model](float degrees) { model->SetLocalRotation(Yaw(degrees)); },
                 {.seconds = characterDuration, .ease = characterRotationEase});
    // Runs as long as the turn does, and this tween alone leads on to Flash.
    TweenScale(*character3DTransform, Vec3(characterEndScale),
               {.seconds = characterDuration, .ease = characterScaleEase, .onComplete = [this] { Flash(); }});
}

void EpicSkinReward::Flash() {
    characterRawImageRenderTexture->color = kLit;
    const Ref<Object> render = characterRenderTexture;
    // Stretches the picture in height alone, then brings it to its end scale. With a rate of 0.2
    // the height goes to 1.2 first.
    TweenScale(*render, {1, 1 + character2DScaleUpRate, 1},
               {.seconds = character2DScaleUpDuration, .ease = character2DScaleUpEase, .onComplete = [this, render] {
                    TweenScale(*render, Vec3(character2DEndScale),
                               {.seconds = character2DScaleDownDuration,
                                .ease = character2DScaleDownEase,
                                .onComplete = [this] { Settle(); }});
                }});
}

void EpicSkinReward::Settle() {
    characterVfx->Show();
    TweenLocalPosition(*characterRenderTexture, characterImageTarget->LocalPosition(),
                       {.seconds = character2DMoveDuration, .ease = character2DMoveEase, .onComplete = [this] {
                            // There may be no current character, or one without a special
                            // animation; the model then keeps the pose it has.
                            const Ref<PlaySpecialAnim> special =
                                selector->currentCharacter ? selector->currentCharacter->GetComponent<PlaySpecialAnim>()
                                                           : nullptr;
                            if (!special) return;
                            special->SetEnabled(true);
                            // A Normal character gets a random trigger from paramsList, while
                            // other kinds play their own animation.
                            if (special->CurrentTypeAnim() == PlaySpecialAnim::TypeSpecial::Normal) {
                                characterAnimator->SetTrigger(Random::Pick(paramsList));
                            } else {
                                special->Play();
                            }
                        }});
    // Takes 1.1 times as long as the picture's move, so the texts arrive last and the hint appears
    // when both are in place. If the picture needs 1 second, the hint comes after 1.1.
    TweenLocalPosition(*textGroupTransform, textGroupTarget->LocalPosition(),
                       {.seconds = 1.1f * character2DMoveDuration, .ease = textGroupMoveEase, .onComplete = [] {
                            Log::Info("Show Tap to next");
                            if (const auto hint = TapToNextAnimation::Instance()) hint->Show();
                        }});
}

void EpicSkinReward::EndShow() {
    RewardToShow::EndShow();
}

void EpicSkinReward::PlayUIAnim() {
    const Ref<Object> image = characterImage;
    // Read before the first move starts, so the second leg goes to the place the target had at the
    // call. Both legs together take 1.5 seconds.
    const Vec3 last = textUIImageTarget->LocalPosition();
    TweenLocalPosition(*image, characterImageTarget->LocalPosition(),
                       {.seconds = 1, .ease = Ease::InExpo, .onComplete = [image, last] {
                            TweenLocalPosition(*image, last, {.seconds = 0.5f, .ease = Ease::InExpo});
                        }});
}

// The hint.

void TapToNextAnimation::OnCreate() {
    // Registers the hint for the cards and the presenter, which look it up through Instance() and
    // carry on without it when there is none.
    Instance() = this;
    Hide();
}

void TapToNextAnimation::OnEnable() {
    PlayAnimation();
}

void TapToNextAnimation::Show() {
    // Makes the hint the last child of its parent: among four children it gets index 3.
    if (const Ref<Object> parent = Self().Parent()) Self().SetSiblingIndex(parent->ChildCount() - 1);
    // Goes to the object's Show; a plain Show() here would call this method again without end.
    Self().Show();
}

void TapToNextAnimation::Hide() {
    Self().Hide();
}

// Fades from 1 to 0.5 and back in two seconds, then calls itself from the last callback, so the
// pulse repeats until its tweens are stopped.
void TapToNextAnimation::PlayAnimation() {
    auto& group = Self().Require<Group>();
    const Ref<Group> fade = group;
    Tween<float>(*this, 1, 0.5f, [fade](float alpha) { fade->alpha = alpha; },
                 {.seconds = 1, .ease = easeOut, .onComplete = [this, fade] {
                      Tween<float>(*this, 0.5f, 1, [fade](float alpha) { fade->alpha = alpha; },
                                   {.seconds = 1, .ease = easeIn, .onComplete = [this] { PlayAnimation(); }});
                  }});
}

// The clip's events.

void EndShowUpAnimationEvent::OnCreate() {
    // An animator set beforehand is kept; otherwise the one on the same object is used and has to
    // exist.
    if (!animator) animator = GetComponent<Animator>();
    animator->OnEvent("StartPlayShowUp").Subscribe(this, [this](int) { StartPlayShowUp(); });
    animator->OnEvent("PlayEndShowUpAnimationEvent").Subscribe(this, [this](int) { PlayEndShowUpAnimationEvent(); });
}

void EndShowUpAnimationEvent::PlayEndShowUpAnimationEvent() {
    playShowUpDone = true;
    // An empty list is skipped, as there would be nothing to pick from.
    if (!paramsList.empty()) animator->SetTrigger(Random::Pick(paramsList));
}

// The presenter.

Template ShowReward::Recipe() {
    return {"rewards/presenter", [](Object& root) {
                auto& presenter = root.Add<ShowReward>();
                presenter.myCanvas = root.Find("Screen");
                presenter.cards = root.Find("Screen/Cards");
                presenter.remainingText = root.Find<Text>("Screen/Remaining/Count");
                // Added with the presenter, so the hint exists before the first card is shown.
                root.Find("Screen/TapHint").Add<TapToNextAnimation>();
            }};
}

Template ShowReward::CoinCard() {
    return {"rewards/coin_card", [](Object& root) {
                auto& card = root.Add<CoinReward>();
                card.showCoinVfx = root.Find("Rays");
                card.coinTextGroup = root.Find<Text>("Gift");
                card.currentCoinText = root.Find<Text>("Balance/Count");
                // The order matters: CoinReward::Show uses coinTypeToShow as an index into this
                // list.
                card.coinPiles = {root.Find("Piles/Start"), root.Find("Piles/Middle"), root.Find("Piles/End")};
            }};
}

Template ShowReward::SkinCard() {
    return {"rewards/skin_card", [](Object& root) {
                auto& card = root.Add<EpicSkinReward>();
                card.characterVfx = root.Find("Rays");
                card.characterRenderTexture = root.Find("Render");
                // The same object as the render, so PlayUIAnim and Settle move the same picture.
                card.characterImage = card.characterRenderTexture;
                card.characterRawImageRenderTexture = root.Find<SceneView>("Render");
                card.characterImageTarget = root.Find("RenderTarget");
                card.textUIImageTarget = root.Find("TextTarget");
                card.textGroupTransform = root.Find("Texts");
                card.textGroupTarget = root.Find("TextTarget");
                card.skinNameText = root.Find<Text>("Texts/Name");
                card.skinTypeText = root.Find<Text>("Texts/Type");
            }};
}

void ShowReward::OnCreate() {
    Singleton::OnCreate();
    myCanvas->Hide();
    myCanvas->Find<Button>("TapArea").onPress.Subscribe(this, [this] { OnPointerDown(); });
}

void ShowReward::AddRewardToShow(RewardToShow& card) {
    // The coin card needs this link to move the show on by itself.
    card.presenter = this;
    card.Hide();
    QueueRewardToShows.push_back(&card);
}

// Drops cards that are still waiting. Those already shown are in showedReward and stay until
// EndShowAllReward. A reference can be empty if its card was destroyed elsewhere.
void ShowReward::ClearQueue() {
    for (const Ref<RewardToShow>& card : QueueRewardToShows) {
        if (card) card->Self().Destroy();
    }
    QueueRewardToShows.clear();
}

CoinReward& ShowReward::QueueCoins(int amount, CoinTypeToShow pile) {
    auto& card = Instantiate(CoinCard(), {.parent = *cards}).Require<CoinReward>();
    card.amount = amount;
    card.coinTypeToShow = pile;
    AddRewardToShow(card);
    return card;
}

// Puts the whole list on a single card, so the remaining count goes up by one however many skins
// it holds.
EpicSkinReward& ShowReward::QueueSkins(std::deque<DataItemShop> skins) {
    auto& card = Instantiate(SkinCard(), {.parent = *cards}).Require<EpicSkinReward>();
    card.skinIdsQueue = std::move(skins);
    AddRewardToShow(card);
    return card;
}

void ShowReward::StartShowAllReward() {
    // With nothing queued the screen stays closed, and onAllShown is not called either.
    if (QueueRewardToShows.empty()) return;
    myCanvas->Show();
    ShowNextReward();
}

void ShowReward::OnPointerDown() {
    if (!IsShowing()) return;
    if (!QueueRewardToShows.empty()) return ShowNextReward();
    EndShowAllReward();
}

void ShowReward::ShowNextReward() {
    if (const auto hint = TapToNextAnimation::Instance()) hint->Hide();
    if (!showedReward.empty() && showedReward.back()) {
        RewardToShow& last = *showedReward.back();
        const auto* skins = dynamic_cast<EpicSkinReward*>(&last);
        // A skin card with skins left stays on screen and starts over with the next one, without
        // EndShow and without touching the queue.
        if (skins && !skins->skinIdsQueue.empty()) return last.Show();
        last.EndShow();
    }
    while (!QueueRewardToShows.empty() && !QueueRewardToShows.front()) QueueRewardToShows.pop_front();
    // Reached when the waiting cards turned out to be destroyed, so the show ends and doesn't stop
    // on an empty screen.
    if (QueueRewardToShows.empty()) return EndShowAllReward();
    // Copied before the pop, which would leave a reference to the front dangling.
    const Ref<RewardToShow> next = QueueRewardToShows.front();
    QueueRewardToShows.pop_front();
    showedReward.push_back(next);
    next->Self().Show();  // before the card starts its tweens
    next->Show();
    // Counts the cards still waiting, without the one on screen: of three queued cards the first
    // shows 2.
    remainingText->text = fmt::format("{}", QueueRewardToShows.size());
}

void ShowReward::EndShowAllReward() {
    for (const Ref<RewardToShow>& card : showedReward) {
        if (!card) continue;
        // Ended before it is destroyed, so no tween or delayed call still works on the card. The
        // cards shown earlier are still in the list and go here as well.
        card->EndShow();
        card->Self().Destroy();
    }
    showedReward.clear();
    if (const auto hint = TapToNextAnimation::Instance()) hint->Hide();
    myCanvas->Hide();
    // Comes last, when the list is empty and the screen hidden, so a handler that starts another
    // show is not undone by the cleanup above.
    onAllShown();
}

}  // namespace game::meta
