// The values that the operator sets in the back-end's configuration file, laid over the game's defaults.
#pragma once

#include <string>
#include <string_view>

#include "platform/cloud/connection.h"

namespace platform::cloud {

class RemoteConfig final : public Actor {
public:
    static RemoteConfig& Instance();

    // An object of keys and values.
    void SetDefaults(Json values) { defaults = std::move(values); }

    // Always asks the server. Invalid when what it sends is no JSON object.
    Answer<> Fetch();
    // Puts the last fetched values in force.
    void Activate() { active = fetched; }

    // The value in force, else the default, else null.
    const Json& GetValue(std::string_view key) const;
    // A text as it is, nothing as "", and any other value as its JSON.
    std::string GetText(std::string_view key) const;

private:
    Json defaults;
    Json fetched;
    Json active;
};

}  // namespace platform::cloud
