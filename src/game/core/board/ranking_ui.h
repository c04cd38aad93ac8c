// Rows of names and points that a board may carry, filled by whoever shows it.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::core {

class RankingUIController : public Component {
public:
    // For an object made from the prefab "board/row".
    static void Wire(Object& row);

    Ref<Text> nameText;
    Ref<Text> pointText;
    Ref<Object> youIndicator;

    // Shows the row; the marker only on this device's player's. A part that the row lacks is passed over.
    void SetUI(const std::string& name, const std::string& point, bool isOwner) const;
    void DeactivateUI() const;
};

class MidRankingListUIController : public Component {
public:
    // Wires each child as a row, from the top.
    static void Wire(Object& list);

    std::vector<Ref<RankingUIController>> rankingUIList;
};

}  // namespace game::core
