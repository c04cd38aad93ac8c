/*
 * Fills a leaderboard card and animates it through routines. SetData stores the rank that Dress
 * and MoveDownOnePlace read, so it has to come first. Both kinds of move end in IEGlide, which
 * works in local positions, and their distances are multiples of the cardHeight measured in
 * OnCreate.
 */
#include "game/core/board/player_rank_ui.h"

#include "platform/ui/rect.h"

namespace game::core {
namespace {

constexpr float kGap = 30;           // between two cards
constexpr float kCountStep = 0.05f;  // seconds a point
constexpr float kSwell = 1.5f;       // the scale a flight starts from
constexpr float kSwellSpeed = 5;     // of the scale, a second

std::string Sum(int first, int second) {
    return fmt::format("{} + {}", first, second);
}

// Of the looks of the first three places, the one for `rank`.
const std::string& ByPlace(int rank, const std::string& first, const std::string& second, const std::string& third) {
    return rank == 1 ? first : rank == 2 ? second : third;
}

}  // namespace

Template PlayerRankUI::Recipe() {
    return {"board/rank_card", [](Object& card) {
                auto& ui = card.Add<PlayerRankUI>();
                ui.txtRank = card.Find<Text>("Rank");
                ui.txtPlayerName = card.Find<Text>("Name");
                ui.txtScore = card.Find<Text>("Score");
                ui.badge = card.Find<Box>("Badge");
                ui.playerIndicator = card.Find("You");
            }};
}

void PlayerRankUI::OnCreate() {
    _imageBackground = GetComponent<Box>();
    // Negative, as y grows upward: a card 100 high gives -130, so multiplying by a number of
    // places leads down the column.
    cardHeight = {0, -kGap - SizeOf(Self()).y, 0};
}

void PlayerRankUI::SetData(const PlayerRankData& row, int index, bool isIncludeOldScore) {
    playerId = row.Id;
    rank = row.Rank;
    // Added to where the card stands, so a second call shifts it again.
    Self().SetLocalPosition(Self().LocalPosition() + cardHeight * static_cast<float>(index));
    txtRank->text = std::to_string(rank);
    txtPlayerName->text = row.PlayerName;
    txtScore->text = isIncludeOldScore ? Sum(row.OldScore, row.Score) : std::to_string(row.Score);
    Dress(row);
}

// Goes by the stored rank. From place 4 on, even the card of this device's player gets the loser's
// tone, and the medal is hidden.
void PlayerRankUI::Dress(const PlayerRankData& row) {
    playerIndicator->SetActive(row.IsOwner);
    txtRank->color = txtPlayerName->color = txtScore->color = Color{};
    const bool onPodium = rank < 4;
    if (_imageBackground) {
        _imageBackground->tone = !onPodium     ? loserBg
                                 : row.IsOwner ? ByPlace(rank, playerGoldBg, playerSilverBg, playerBronzeBg)
                                               : ByPlace(rank, userGoldBg, userSilverBg, userBronzeBg);
    }
    if (!badge) return;
    badge->Self().SetActive(onPodium);
    if (onPodium) badge->tone = ByPlace(rank, badge1St, badge2Nd, badge3Rd);
}

Routine PlayerRankUI::IEScoreCardAddScoreEffect(PlayerRankData row) {
    int total = row.OldScore, left = row.Score;
    const int step = left < 0 ? -1 : 1;
    // A total of 10 with 3 new points shows "10 + 3", "11 + 2", "12 + 1", and "13" after the loop.
    // Negative points step by -1, so the loop still reaches zero.
    while (left != 0) {
        txtScore->text = Sum(total, left);
        co_await Seconds(kCountStep);
        total += step;
        left -= step;
    }
    txtScore->text = std::to_string(total);
}

Routine PlayerRankUI::IEScoreCardFlySwitchPlace(Ref<Object> reference, int newRank) {
    Vec3 scale = Self().LocalScale();
    scale.x = scale.y = 1;
    while (scale.x < kSwell) {
        scale.x = scale.y = std::min(kSwell, scale.x + kSwellSpeed * Time::Delta());
        Self().SetLocalScale(scale);
        co_await NextFrame();
    }
    if (!reference) co_return;
    // The reference marks place 1, so newRank 3 lands two cards below it.
    co_await IEGlide(reference->LocalPosition() + cardHeight * static_cast<float>(newRank - 1), easeType, true);
}

void PlayerRankUI::MoveDownOnePlace() {
    const Vec3 at = Self().LocalPosition();
    const float places = static_cast<float>(rank);
    // Place 1 lies at y 0, so rank times cardHeight is one place further: rank 2 goes to the
    // third. The rank itself stays, so a repeated call aims at the same spot.
    StartRoutine(
        IEGlide({at.x + cardHeight.x * places, cardHeight.y * places, cardHeight.z * places}, Ease::Linear, false));
}

Routine PlayerRankUI::IEGlide(Vec3 to, Ease ease, bool shrink) {
    const Vec3 from = Self().LocalPosition();
    const Vec3 swollen = Self().LocalScale();
    const Vec3 rest(1, 1, swollen.z);
    // An animationTime of 0 skips the loop, so nothing is divided by zero. The share stays below 1
    // in here, which is why the exact end is set afterwards.
    for (float elapsed = 0; elapsed < animationTime; elapsed += Time::Delta()) {
        const float share = elapsed / animationTime;
        // Unclamped, because OutBack passes the target before it settles on it.
        Self().SetLocalPosition(LerpUnclamped(from, to, Eased(ease, share)));
        if (shrink) Self().SetLocalScale(Lerp(swollen, rest, share));
        co_await NextFrame();
    }
    Self().SetLocalPosition(to);
    if (shrink) Self().SetLocalScale(rest);
}

}  // namespace game::core
