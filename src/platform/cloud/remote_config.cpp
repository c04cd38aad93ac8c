/*
 * Downloads the configuration and looks values up in two layers, the active ones before the
 * defaults. Fetch only fills `fetched`; lookups see nothing of it until Activate copies it. A
 * failed Fetch leaves the earlier download as it was.
 */
#include "platform/cloud/remote_config.h"

#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/web.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {

RemoteConfig& RemoteConfig::Instance() {
    return Service<RemoteConfig>();
}

Answer<> RemoteConfig::Fetch() {
    Answer<> answer;
    StartRoutine([this, answer]() -> Routine {
        const Result<Json> values = co_await Web::Instance().DownloadJson<Json>(kConfigTarget);
        if (!values) {
            answer.Resolve(values.GetError());
        } else if (!values->IsObject()) {
            answer.Resolve(Error{ErrorCode::Invalid, "The configuration is no JSON object."});
        } else {
            fetched = *values;
            answer.Resolve(Done{});
        }
    });
    return answer;
}

// A null in the active layer counts as missing and lets the default through. The reference points
// into a layer, so do not keep it across Activate or SetDefaults.
const Json& RemoteConfig::GetValue(std::string_view key) const {
    static const Json absent;
    for (const Json* layer : {&active, &defaults}) {
        if (const Json* value = layer->Find(key); value && !value->IsNull()) return *value;
    }
    return absent;
}

std::string RemoteConfig::GetText(std::string_view key) const {
    const Json& value = GetValue(key);
    return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace platform::cloud
