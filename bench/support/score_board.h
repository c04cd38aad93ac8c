// A crown board filled with made-up players, and the figures taken of repeated measurements.
#pragma once

#include <algorithm>
#include <vector>

#include "backend/store/store.h"
#include "platform/engine/json.h"
#include "platform/engine/random.h"

namespace bench {

// Writes the global board into a back-end's store while it is down, with crowns from 0 to 50,000. The board falls into
// `parts` runs of players, each its own draw of crowns, and this writes run `part` alone: a store that takes writers
// side by side can then fill each run on a connection of its own, and still hold the same board as one filled whole.
inline void FillScoreBoard(backend::Store& store, int scores, int part = 0, int parts = 1) {
    using namespace platform;
    RandomStream random(1 + part);
    for (int i = scores * part / parts; i < scores * (part + 1) / parts; ++i) {
        const std::string id = fmt::format("user{:016}", i);
        const int crown = random.Range(0, 50'000);
        const Json row = Json::Members{{"userId", id},
                                       {"userName", "Somebody"},
                                       {"region", "vn"},
                                       {"crown", crown},
                                       {"avatarId", "AVATAR_DEFAULT"}};
        store.Put("scores/scores_global", id, row.Dump(), crown);
    }
    store.Commit();
}

// `part` from 0 for the least to 1 for the most.
inline double Percentile(std::vector<double> samples, double part) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(part * (samples.size() - 1)));
}

}  // namespace bench
