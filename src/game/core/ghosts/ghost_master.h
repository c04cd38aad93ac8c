// Records where the participants go, for the ghosts of bots to follow. The game controller adds it at the start.
#pragma once

#include <deque>

#include "game/core/match/listeners.h"
#include "game/foundation/singleton.h"

namespace game::core {

class GhostMaster : public FastSingleton<GhostMaster> {
public:
    // The sum of the participants' facings: the longer, the more the crowd agrees.
    static Vec3 GeneralizedVector();

    // Another participant whose trail to follow; none when the ghost's is the only one.
    std::optional<PlayerId> AssignBreadCrumb(PlayerId hostId) const;
    // The newest point of that trail, or zero while it is empty.
    Vec3 GetNextBreadCrumbById(PlayerId id) const;

protected:
    void OnStart() override;

private:
    static constexpr float samplePositionIntervals = 0.5f;
    static constexpr std::size_t breadCrumbStackCount = 15;

    struct BreadCrumb {
        PlayerId playerId = 0;
        std::deque<Vec3> breadCrumbs;  // the oldest first
    };

    void Sample();

    std::vector<BreadCrumb> _breadCrumbList;
};

}  // namespace game::core
