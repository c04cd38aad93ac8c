// Ties the friends and the crown boards to the player's records, the sign-in and the matches.
#pragma once

namespace game::social {

// For a phone, once, before its data services start.
void StartSocialServices();

}  // namespace game::social
