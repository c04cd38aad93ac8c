// Starts what a player's phone keeps running across the scenes: stamina's clock and the ads.
#pragma once

namespace game::meta {

// Before the data services start. A device that never calls it regenerates nothing and sees no ads.
void StartEconomyServices();

}  // namespace game::meta
