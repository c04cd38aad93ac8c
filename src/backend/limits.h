// What one stranger may make the back-end hold or do: the section "limits" of its settings. Every limit on an address
// counts loopback too, unless `exemptLoopback` says otherwise, which is for tests and benchmarks that play many
// peers from one machine.
#pragma once

#include "backend/prelude.h"

namespace backend {

// A burst of attempts, then `perSecond` more each second.
struct Rate {
    int burst = 1;
    double perSecond = 1;
};
BOOST_DESCRIBE_STRUCT(Rate, (), (burst, perSecond))

struct Limits {
    int connectionsPerAddress = 32;
    int unreadBytesPerAddress = 16 << 20;
    int listenersPerConnection = 1000;
    int listenedPathBytesPerConnection = 64 << 10;
    int recordsPerUser = 2000;
    int bytesPerUser = 4 << 20;
    int recordsPerGuestAddress = 50;
    int bytesPerGuestAddress = 256 << 10;
    // Friend requests that wait for an answer: in one player's node, and from one player in all the others'.
    int friendRequestsPerReceiver = 200;
    int friendRequestsPerSender = 500;
    Rate writesPerUser{100, 20};
    Rate writesPerAddress{200, 50};
    Rate roomLookUpsPerAddress{20, 1};
    bool exemptLoopback = false;
};
BOOST_DESCRIBE_STRUCT(Limits, (),
                      (connectionsPerAddress, unreadBytesPerAddress, listenersPerConnection,
                       listenedPathBytesPerConnection, recordsPerUser, bytesPerUser, recordsPerGuestAddress,
                       bytesPerGuestAddress, friendRequestsPerReceiver, friendRequestsPerSender, writesPerUser,
                       writesPerAddress, roomLookUpsPerAddress, exemptLoopback))

}  // namespace backend
