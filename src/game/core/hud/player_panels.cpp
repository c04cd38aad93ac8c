/*
 * Binds HUD widgets to participants and keeps them current by polling. Score boxes and score rows
 * compare the player's visual score with the one last written and rewrite the text only on a
 * difference. Boxes that follow a character, and the name bars, are moved in the late update
 * through the screen point of that character. The name bars of one HUD are laid out in a single
 * pass, run by whichever bar updates first in the frame.
 */
#include "game/core/hud/player_panels.h"

#include "game/core/hud/screen_follow.h"
#include "game/core/match/base_room_controller.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/rect.h"

namespace game::core {
namespace {

constexpr float kBarGap = 6;  // canvas units between two bars, one risen over the other

}  // namespace

ScoreBox& ScoreBox::Wire(Object& object) {
    auto& box = object.Add<ScoreBox>();
    box.txtScore = object.Find<Text>("Score");
    box.txtPlayerName = object.Find<Text>("Name");
    return box;
}

// The order of the two checks matters: a box with isFixPosition returns before it is placed and
// before it subscribes to the disconnection, which is why it stays when its player leaves.
void ScoreBox::SetTarget(BasePlayerController& player) {
    targetPlayer = player;
    txtScore->text = "00";
    // Forgetting the last score makes the next late update write the new player's score, even if
    // it equals the old one's.
    shownScore.reset();
    txtPlayerName->text = player.playerName;
    if (player.IsLocalPlayer()) txtPlayerName->color = localPlayerTxtColor;
    if (isFixPosition) return;
    if (isPlayerFixPosition) UpdatePositionFollowTarget();
    player.OnClientDisconnect.Subscribe(this, &ScoreBox::DisableWhenPlayerDisconnect);
}

void ScoreBox::OnLateUpdate() {
    if (!targetPlayer) return;
    const int score = targetPlayer->visualScore;
    // The width counts the minus sign, so 7 gives "07" and -5 gives "-05". Longer scores are
    // written in full.
    if (std::exchange(shownScore, score) != score) txtScore->text = fmt::format("{:0{}}", score, score < 0 ? 3 : 2);
    if (!isPlayerFixPosition) UpdatePositionFollowTarget();
}

void ScoreBox::UpdatePositionFollowTarget() const {
    if (!isFollowPlayer || !targetPlayer) return;
    if (const auto point = ScreenPointOf(targetPlayer->Position())) {
        SetScreenCenter(Self(), {point->x + offset.x, isFixPosY ? posY : point->y + offset.y});
    }
}

ScoreBoxes& ScoreBoxes::Wire(Object& object) {
    auto& row = object.Add<ScoreBoxes>();
    for (Object& box : object.Children()) row.listScoreBoxes.push_back(ScoreBox::Wire(box));
    return row;
}

void ScoreBoxes::SetTargetForScoreBoard() {
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) {
        // The number of registered players is also the index of the next free box. The test for a
        // full row comes first, so a player without a box is not registered, and a failed insert
        // means that the player already has one.
        const std::size_t currIndex = listPlayerRegistered.size();
        if (currIndex == listScoreBoxes.size() || !listPlayerRegistered.insert(player->uniquePlayerId).second) continue;
        Log::Info("Register for id: {}", player->uniquePlayerId);
        listScoreBoxes[currIndex]->Show();
        listScoreBoxes[currIndex]->SetTarget(*player);
    }
}

PlayerScoreUi& PlayerScoreUi::Wire(Object& object) {
    auto& row = object.Add<PlayerScoreUi>();
    row.txtname = object.Find<Text>("Name");
    row.txtScore = object.Find<Text>("Score");
    row.iconsetplayer = object.Find<Image>("Icon");
    return row;
}

void PlayerScoreUi::SetTarget(BasePlayerController& player) {
    targetPlayer = player;
    SetNamePlayer(player.playerName, player.IsLocalPlayer());
    SetScorePlayer(player.visualScore);
}

// With an empty name the icon turns grey and the score is cleared, while the name's colour and the
// icon's sprite stay as they were.
void PlayerScoreUi::SetNamePlayer(const std::string& name, bool isLocal) const {
    txtname->text = name;
    iconsetplayer->color = name.empty() ? Color::Hex(0x808080) : Color{};
    if (name.empty()) return txtScore->text.clear();
    txtname->color = isLocal ? colorLocal : Color{};
    iconsetplayer->sprite = isLocal ? iconLocal : iconNotLocal;
}

void PlayerScoreUi::SetScorePlayer(int score) {
    curScore = score;
    txtScore->text = std::to_string(score);
}

void PlayerScoreUi::OnUpdate() {
    if (targetPlayer && targetPlayer->visualScore != curScore) SetScorePlayer(targetPlayer->visualScore);
}

PlayerInforUi& PlayerInforUi::Wire(Object& object) {
    auto& panel = object.Add<PlayerInforUi>();
    panel.playerInfo = object.Find("Info");
    panel.txtNames = object.Find<Text>("Info/Name");
    return panel;
}

// The flag tells a bar that was never given a target, which is left alone, from one whose target
// is gone, which hides.
void PlayerInforUi::SetTarget(Object& followed) {
    tranFollow = followed;
    canUpdate = true;
}

void PlayerInforUi::OnLateUpdate() {
    if (!canUpdate) return;
    if (!tranFollow) return Hide();
    // The first bar of the frame places its siblings too, so that each knows where the others stand.
    if (placedInFrame == Time::Frame()) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> hud = Self().Parent();
    if (!camera || !hud) return PlaceOver(Self(), tranFollow->Position(), offset);

    struct Bar {
        Ref<PlayerInforUi> bar;
        Vec2 at;
        float distance;
        LabelBounds bounds;
    };
    std::vector<Bar> bars;
    for (Object& sibling : hud->Children()) {
        const auto bar = sibling.GetComponent<PlayerInforUi>();
        if (!bar || !bar->canUpdate || !bar->tranFollow || !sibling.IsActive()) continue;
        // Marked before the bar can be skipped for want of a screen point, so that its own update
        // does not run the whole pass again.
        bar->placedInFrame = Time::Frame();
        const auto at = bar->Wanted();
        if (!at) continue;
        LabelBounds bounds = bar->Extent();
        bounds.min += *at;
        bounds.max += *at;
        bars.push_back({bar, *at, glm::distance(camera->Position(), bar->tranFollow->Position()), bounds});
    }
    // Nearest to the camera first, as the lifting expects. Bars at equal distance keep their order
    // among the siblings.
    std::ranges::stable_sort(bars, {}, &Bar::distance);
    std::vector<LabelBounds> nearestFirst;
    for (const Bar& bar : bars) nearestFirst.push_back(bar.bounds);
    const std::vector<float> lifts = LiftLabelsApart(nearestFirst, kBarGap);
    for (std::size_t index = 0; index < bars.size(); ++index) {
        SetScreenCenter(bars[index].bar->Self(), bars[index].at + Vec2(0, lifts[index]));
    }
}

std::optional<Vec2> PlayerInforUi::Wanted() const {
    const auto point = ScreenPointOf(tranFollow->Position());
    if (!point) return std::nullopt;
    return *point + offset;
}

// A part 40 wide whose centre lies 10 to the right of the bar's spans -10 to 30. The result is
// relative, and the caller adds the wanted place to it.
LabelBounds PlayerInforUi::Extent() {
    const Vec2 centre = ScreenCenter(Self());
    // Starts inside out, so that the first visible part sets both corners. If it is still so after
    // the loop, nothing was visible and the default bounds are returned.
    LabelBounds extent{.min = Vec2(std::numeric_limits<float>::max()),
                       .max = Vec2(std::numeric_limits<float>::lowest())};
    for (Object& part : playerInfo ? playerInfo->Children() : Self().Children()) {
        if (!part.IsActive()) continue;
        const Vec2 half = SizeOf(part) / 2.f, middle = ScreenCenter(part) - centre;
        extent.min = glm::min(extent.min, middle - half);
        extent.max = glm::max(extent.max, middle + half);
    }
    if (extent.min.x > extent.max.x) return {};
    return extent;
}

}  // namespace game::core
