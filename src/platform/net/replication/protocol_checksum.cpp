#include "platform/net/replication/protocol_checksum.h"

#include "platform/engine/runtime.h"
#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/synced.h"

namespace platform::net {

std::uint32_t BehavioursChecksum(const std::vector<CensusEntry>& census) {
    // Some behaviours' members reach for the device's services as they are made. Those of a device of their own, which
    // goes with them, leave this device's as they were: its random numbers, its log and its services.
    Runtime apart({.seed = 0, .log = [](LogLevel, std::string_view) {}, .headless = true});
    const Runtime::Scope scope(apart);
    std::uint32_t hash = 0;
    for (const CensusEntry& entry : census) {
        // Made apart from any object, it runs no hook: only its members are built.
        const std::unique_ptr<Component> fresh = entry.make();
        const auto* behaviour = dynamic_cast<const NetworkBehaviour*>(fresh.get());
        if (!behaviour) continue;
        hash = HashName(entry.name, hash);
        for (const RemoteCall* call : behaviour->calls) {
            hash = HashName(call->IsCommand() ? "command " : "remote call ", hash);
            hash = HashName(call->Name(), hash);
            hash = HashName(call->Signature(), hash);
        }
        for (const SyncedField* field : behaviour->fields) {
            hash = HashName("field ", hash);
            hash = HashName(field->Signature(), hash);
        }
    }
    return hash;
}

std::uint32_t BehavioursChecksum() {
    static const std::uint32_t checksum = BehavioursChecksum(Census());
    return checksum;
}

}  // namespace platform::net
