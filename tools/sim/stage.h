// How far through a room's life a device is, as its player would tell.
#pragma once

#include "game/prelude.h"

namespace tools {

BOOST_DEFINE_ENUM_CLASS(Stage, Home, WaitingRoom, Loading, Preview, Match, Board, EndBoard)

// Of the current device.
Stage CurrentStage();

}  // namespace tools
