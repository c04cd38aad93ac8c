/*
 * Runs a roulette of game cards that stops on a game chosen beforehand. Spin resets the panel and
 * starts IESpin, which deals the cards, runs the strip, flies the landing card to the video slot
 * and reports through onChosen. TravelledAfter turns time into distance, and PlaceCards turns
 * distance into positions on a strip that goes round. The chosen game is put on the landing card
 * while the strip runs, or right after a skip.
 */
#include "game/room/loading/random_game_preview.h"

#include "game/core/audio/sound_manager.h"
#include "game/data/local/core_data.h"
#include "game/room/sequence/mini_game_manager.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"

namespace game::room {
namespace {

constexpr float kPitch = 620;  // canvas units from one card to the next
constexpr float kSmallSize = 0.68f;

constexpr int kCards = 7;
constexpr int kFirstCard = 1;    // in the middle before the spin
constexpr int kLandingCard = 5;  // in the middle after it
// 18 cards: 4 from the first card to the landing card, and two full rounds of 7, which bring each
// card back to its place.
constexpr float kWholeWay = kLandingCard - kFirstCard + 2 * kCards;
constexpr float kBrakingAt = 3;      // seconds into the spin
constexpr float kLastDealAt = 3.2f;  // the landing card and its neighbours are out of sight, on their last round

// In cards. The strip runs evenly, then slows so as to come to rest just as the landing card is in the middle.
float TravelledAfter(float seconds) {
    constexpr float brakingTime = RandomGamePreview::timeRunning - kBrakingAt;
    constexpr float speed = kWholeWay / (kBrakingAt + brakingTime / 2);
    const float braking = std::max(seconds - kBrakingAt, 0.f);
    // While braking, the speed falls evenly to 0. At timeRunning the bracket comes to kBrakingAt +
    // brakingTime / 2, so the result is kWholeWay.
    return speed * (seconds - braking * braking / (2 * brakingTime));
}

std::vector<const Game*> ShuffledGames() {
    std::vector<const Game*> games;
    for (const Game& game : MiniGameManager::Instance().ListGame()) games.push_back(&game);
    Random::Shuffle(games);
    return games;
}

bool WantsToSkip() {
    return CoreData::Instance().globalData.isDebug && Input::Instance().KeyDown(Key::A);
}

}  // namespace

void RandomGameCard::SetGame(const Game* game, bool withTitle) const {
    Self().Find<Image>("Face/Picture").sprite = game ? game->gamePreview : "";
    Self().Find("Face/Mystery").SetActive(!game);
    Self().Find("Title").SetActive(game && withTitle);
    if (game) Self().Find<Text>("Title/Label").text = game->gameDisplayName;
}

void RandomGameCard::PlaceAt(float place) const {
    // The middle is place 0; at place 1 a card is 620 units to the right and 0.68 in size.
    Self().SetLocalPosition({place * kPitch, 0, 0});
    Self().SetLocalScale(Vec3(Lerp(1.f, kSmallSize, std::abs(place))));
    // The fade starts 1.3 places from the middle, is half done at 1.6 and complete at 1.9, so the
    // jump that PlaceCards makes at 2 is not seen.
    Self().Require<Group>().alpha = 1 - InverseLerp(1.3f, 1.9f, std::abs(place));
}

Routine RandomGameCard::MoveToVideoSlot(Ref<Object> videoSlot) const {
    const TweenOptions flight{.seconds = 0.5f, .ease = Ease::Linear};
    // The card rests at local position 0 after the spin, so the offset between the centres is also
    // its target position.
    const Vec2 way = ScreenCenter(*videoSlot) - ScreenCenter(Self());
    // Not awaited, so that it runs beside the move, which takes the same time.
    TweenScale(Self(), Vec3(SizeOf(*videoSlot) / SizeOf(Self()), 1), flight);
    co_await TweenLocalPosition(Self(), Vec3(way, 0), flight);
}

RandomGamePreview& RandomGamePreview::Wire(Object& panel, Object& videoSlot) {
    auto& roulette = panel.Add<RandomGamePreview>();
    roulette.videoSlot = videoSlot;
    for (int card = 0; card < kCards; ++card) {
        roulette.listImgPreview.push_back(panel.Find(fmt::format("Card{}", card)).Add<RandomGameCard>());
    }
    return roulette;
}

void RandomGamePreview::Spin(GameEnum selectedGame) {
    // An earlier spin ends with the background, the decorations and the other cards hidden.
    for (Object& part : Self().Children()) {
        part.StopTweens();
        part.Show();
    }
    Show();
    StartRoutine(IESpin(selectedGame));
}

Routine RandomGamePreview::IESpin(GameEnum selectedGame) {
    DealCards();
    PlaceCards(0);
    co_await Seconds(delayRandom);
    const RoutineHandle lastDeal = StartRoutine([=, this]() -> Routine {
        co_await Seconds(kLastDealAt);
        DealLandingCards(selectedGame);
    });
    co_await IERunStrip();
    // A skipped strip can end before the deal was due, and the landing card would then lack its
    // neighbours and the chosen game.
    if (lastDeal.IsRunning()) DealLandingCards(selectedGame);
    lastDeal.Stop();

    Log::Info("Choose game here");
    const RandomGameCard& card = *listImgPreview[kLandingCard];
    const Game* game = MiniGameManager::Instance().FindGameConfig(selectedGame);
    if (!game) Log::Error("Not found game : {}", EnumName(selectedGame));
    card.SetGame(game, true);
    SoundManager::Instance().PlayCorrectSound();
    co_await Seconds(0.5);

    HideWhenChoosed();
    co_await card.MoveToVideoSlot(videoSlot);
    Self().Find("Background").Hide();
    card.SetGame(game);
    onChosen(selectedGame);
    co_await Seconds(0.1);
    Hide();
}

Routine RandomGamePreview::IERunStrip() {
    long passed = 0;
    for (float seconds = 0; seconds < timeRunning && !WantsToSkip(); seconds += Time::Delta()) {
        const float travelled = TravelledAfter(seconds);
        PlaceCards(travelled);
        // The sound plays when the next card becomes the nearest to the middle, at 0.5, 1.5 and so
        // on.
        if (std::exchange(passed, std::lround(travelled)) != std::lround(travelled)) {
            SoundManager::Instance().PlayGameButton(0.5f);
        }
        co_await NextFrame();
    }
    // The last frame need not fall on the exact end, and a skip may stop far short of it.
    PlaceCards(kWholeWay);
}

void RandomGamePreview::DealCards() const {
    const auto games = ShuffledGames();
    std::size_t next = 0;
    for (int card = 0; card < kCards; ++card) {
        // With fewer than 6 games the modulo deals them again from the front.
        listImgPreview[card]->SetGame(card == kFirstCard || games.empty() ? nullptr : games[next++ % games.size()]);
    }
}

void RandomGamePreview::DealLandingCards(GameEnum selectedGame) const {
    auto others = ShuffledGames();
    std::erase_if(others, [&](const Game* game) { return game->gameTitle == selectedGame; });
    // With fewer than two other games this fills up with null, which SetGame shows as a mystery
    // card.
    others.resize(2);
    listImgPreview[kLandingCard - 1]->SetGame(others[0]);
    listImgPreview[kLandingCard]->SetGame(MiniGameManager::Instance().FindGameConfig(selectedGame));
    listImgPreview[kLandingCard + 1]->SetGame(others[1]);
}

// A card that leaves two places to the left comes round on the right.
void RandomGamePreview::PlaceCards(float travelled) const {
    for (int card = 0; card < kCards; ++card) {
        const float place = static_cast<float>(card - kFirstCard) - travelled;
        // Wraps the place into the range from -2 up to, but not including, 5. After 18 cards, card
        // 5 is at 5 - 1 - 18 = -14; adding 2 gives -12, the modulo 2, and taking 2 off 0, the
        // middle.
        listImgPreview[card]->PlaceAt(glm::mod(place + 2, static_cast<float>(kCards)) - 2);
    }
}

void RandomGamePreview::HideWhenChoosed() const {
    Self().Find("Decorations").Hide();
    // The background stays until the landing card has reached the video slot; IESpin hides it
    // then.
    for (int card = 0; card < kCards; ++card) listImgPreview[card]->SetActive(card == kLandingCard);
}

}  // namespace game::room
