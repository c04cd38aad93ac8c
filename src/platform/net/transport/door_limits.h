// What one address may cost a server before its peers are admitted, and what it may hold once they are. The operator's
// settings may move them.
#pragma once

#include "platform/engine/describe.h"

namespace platform::net {

struct DoorLimits {
    double firstWordSeconds = 2;     // for an accepted peer to send a whole packet; a client sends one at once
    int mostWaitingOfAnAddress = 8;  // connections not admitted yet, or on the master not yet heard
    // Wrong credentials of one address that are answered at once. Every answer after them, right or wrong, waits twice
    // as long as the one before, from 1 s, so that its time tells nothing.
    int freeWrongCredentials = 3;
    // At this many, the address is turned away at the door until it has been quiet for forgiveAfterSeconds.
    int mostWrongCredentials = 6;
    double forgiveAfterSeconds = 600;
    // A room's connections of one address: the six seats of a household's phones, and two for phones whose lost link
    // the room has not noticed yet when they come back.
    int mostAdmittedOfAnAddress = 8;
    // For an admitted peer of a room to take its seat; a phone asks for one as soon as it has loaded the waiting room.
    double seatSeconds = 30;
};
BOOST_DESCRIBE_STRUCT(DoorLimits, (),
                      (firstWordSeconds, mostWaitingOfAnAddress, freeWrongCredentials, mostWrongCredentials,
                       forgiveAfterSeconds, mostAdmittedOfAnAddress, seatSeconds))

}  // namespace platform::net
