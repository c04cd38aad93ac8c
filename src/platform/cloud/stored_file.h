// A JSON file that the cloud client keeps in the device's data folder. Losing one is logged, and never fatal.
// Each back-end has files of its own, so that no server is ever shown the token or the writes meant for another.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/json_mapping.h"

namespace platform::cloud {

class StoredFile {
public:
    explicit StoredFile(const std::string& name);

    // A default T when there is no file. A damaged one is set aside.
    template <class T>
    T Load() const {
        T record{};
        Read([&](const Json& json) { record = FromJson<T>(json); });
        return record;
    }

    void Save(const Json& json) const;

private:
    void Read(const std::function<void(const Json&)>& use) const;

    std::filesystem::path path;  // empty on a device that stores nothing
};

}  // namespace platform::cloud
