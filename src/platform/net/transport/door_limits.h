// What one address may cost a server before its peers are admitted. The operator's settings may move them.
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
};
BOOST_DESCRIBE_STRUCT(DoorLimits, (),
                      (firstWordSeconds, mostWaitingOfAnAddress, freeWrongCredentials, mostWrongCredentials,
                       forgiveAfterSeconds))

}  // namespace platform::net
