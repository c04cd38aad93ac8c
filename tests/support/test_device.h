// A device under a virtual clock, for tests that need only one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/catalogue.h"
#include "platform/engine/runtime.h"

namespace support {

using namespace platform;

// Every component that a prefab may name, and no scenes.
std::shared_ptr<Catalogue> CatalogueOfEveryLayer();

// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path;
};

// It is the current runtime for as long as it lives. It fails the test on a fault that was not taken with TakeFaults.
// Set ROMP_TEST_LOG to see its log.
class TestDevice {
public:
    static constexpr double kFrame = 1 / 60.0;

    // The clock, the log and the catalogue are the device's own. The seed is 1 unless one is given.
    explicit TestDevice(RuntimeOptions options = {});
    ~TestDevice();

    void Step(int frames = 1);
    void Run(double seconds);
    // False when `limit` seconds pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 60);

    // Lays a file over the built-in assets.
    void AddAsset(const std::string& path, std::string_view content);

    // How many log lines contain `text`.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    // Starts as a copy of the one in the options, or with the components of every layer.
    std::shared_ptr<Catalogue> catalogue;

private:
    RuntimeOptions Complete(RuntimeOptions options);

    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::unique_ptr<TempFolder> extraAssets;

public:
    Runtime runtime;

private:
    Runtime::Scope scope{runtime};
};

// A fixture with a device. As a Referable, it can subscribe to events.
class DeviceTest : public testing::Test, public Referable {
protected:
    TestDevice device;
};

}  // namespace support
