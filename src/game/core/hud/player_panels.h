// The widgets that a mode's HUD binds to one participant each.
#pragma once

#include "game/core/players/base_player_controller.h"
#include "platform/ui/graphics.h"
#include "platform/ui/label_layout.h"

namespace game::core {

// A name and a score of two digits. Left as it is, it stays where it was laid out.
class ScoreBox : public Component {
public:
    // For an object made from the prefab "match/score_box". "match/score_boxes" holds six, hidden.
    static ScoreBox& Wire(Object& object);

    Ref<Text> txtScore;
    Ref<Text> txtPlayerName;
    Color localPlayerTxtColor = kLocalPlayerColor;

    bool isFollowPlayer = false;       // it goes over the character
    bool isPlayerFixPosition = false;  // who never moves, so once is enough
    Vec2 offset{0};                    // canvas units
    bool isFixPosY = false;            // it follows only sideways, at `posY`
    float posY = 0;
    bool isFixPosition = false;  // it stays even when its player leaves

    Ref<BasePlayerController> targetPlayer;

    void SetTarget(BasePlayerController& player);
    void UpdatePositionFollowTarget() const;
    void DisableWhenPlayerDisconnect() { Hide(); }

private:
    void OnLateUpdate() override;

    std::optional<int> shownScore;  // written out only when it changes
};

// The row of score boxes along the top of a HUD. Each participant gets the next box, once, so the row may be asked
// again for those who loaded late.
class ScoreBoxes : public Component {
public:
    // For an object made from the prefab "match/score_boxes".
    static ScoreBoxes& Wire(Object& object);

    std::vector<Ref<ScoreBox>> listScoreBoxes;  // in the order shown

    // Everybody in the room, in its order. Whoever finds no free box goes without.
    void SetTargetForScoreBoard();

private:
    std::set<PlayerId> listPlayerRegistered;
};

// A row with an icon, a name and a score.
class PlayerScoreUi : public Component {
public:
    // For an object made from the prefab "match/player_score".
    static PlayerScoreUi& Wire(Object& object);

    Ref<Text> txtname;
    Ref<Text> txtScore;
    Ref<Image> iconsetplayer;
    std::string iconLocal = "icons/star";
    std::string iconNotLocal = "icons/player";
    Color colorLocal = kLocalPlayerColor;

    Ref<BasePlayerController> targetPlayer;

    void SetTarget(BasePlayerController& player);
    // An empty name marks the row as unused.
    void SetNamePlayer(const std::string& name, bool isLocal) const;
    void SetScorePlayer(int score);

private:
    void OnUpdate() override;

    int curScore = 0;
};

// A name that floats over a character. A mode puts its own gauges in `playerInfo`. The bars of one HUD are placed
// together, and one whose character stands behind another's rises just clear of the nearer one's.
class PlayerInforUi : public Component {
public:
    // For an object made from the prefab "match/player_info".
    static PlayerInforUi& Wire(Object& object);

    Ref<Object> playerInfo;
    Ref<Text> txtNames;
    Vec2 offset{0};  // canvas units

    // It hides once that object is gone.
    void SetTarget(Object& followed);

private:
    void OnLateUpdate() override;
    // Its place over its character, before it is lifted clear of the others; empty when it is not to be seen.
    std::optional<Vec2> Wanted() const;
    // Where its visible parts lie about its centre.
    ui::LabelBounds Extent();

    Ref<Object> tranFollow;
    bool canUpdate = false;
    std::uint64_t placedInFrame = 0;
};

}  // namespace game::core
