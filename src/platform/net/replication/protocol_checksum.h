// What a client and its server compare before anything else: a sum over the messages that they exchange and over
// every networked behaviour that the build can add, with its calls in their order (each one's name, its direction and
// its arguments' types) and its synchronised fields in theirs (each one's type). Two builds that would read each
// other's calls or fields wrongly differ in it, and the server turns the client away.
#pragma once

#include "platform/engine/census.h"
#include "platform/net/codec/message.h"

namespace platform::net {

// Over the census's behaviours. A census entry that is no behaviour counts for nothing.
std::uint32_t BehavioursChecksum(const std::vector<CensusEntry>& census);
// Over this build's census, worked out once.
std::uint32_t BehavioursChecksum();

// The messages of `Messages` and this build's behaviours.
template <class Messages>
std::uint32_t ProtocolChecksum(const std::vector<CensusEntry>& census) {
    return HashName("Behaviours", Messages::Checksum()) * 31 + BehavioursChecksum(census);
}
template <class Messages>
std::uint32_t ProtocolChecksum() {
    return HashName("Behaviours", Messages::Checksum()) * 31 + BehavioursChecksum();
}

}  // namespace platform::net
