// Turns a fuzzer's input into packets that mostly begin with a real message id.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/net/codec/message.h"

namespace fuzz {

using namespace platform::net;

template <class Messages>
Bytes NextPacket(FuzzedDataProvider& input) {
    std::vector<MessageId> ids;
    Messages::ForEach([&]<class T>(const T&) { ids.push_back(kMessageId<T>); });

    Writer writer;
    const auto pick = input.ConsumeIntegralInRange<std::size_t>(0, ids.size());
    if (pick < ids.size()) writer.Write(ids[pick]);
    writer.WriteRaw(AsBytes(input.ConsumeRandomLengthString()));
    return std::move(writer.bytes);
}

// An exception that reached a guard is a finding, like a crash.
inline void AbortOnFaults(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
    if (!faults.empty()) std::abort();
}

}  // namespace fuzz
