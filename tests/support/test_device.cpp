/*
 * Builds a runtime on a virtual clock that moves only when a test steps it, so a test's seconds
 * cost no real waiting. Each log line is kept for the test to look at, with faults apart from the
 * rest, and faults still there at the end fail it. Temporary folders hold whatever files a test
 * lays over the assets.
 */
#include "support/test_device.h"

#include <cstdlib>

#include "game/core/decor/components.h"
#include "platform/engine/files.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/net/net.h"
#include "platform/physics/collider.h"
#include "platform/ui/components.h"

namespace support {

std::shared_ptr<Catalogue> CatalogueOfEveryLayer() {
    auto catalogue = std::make_shared<Catalogue>();
    engine::RegisterComponents(catalogue->components);
    physics::RegisterComponents(catalogue->components);
    navigation::RegisterComponents(catalogue->components);
    ui::RegisterComponents(catalogue->components);
    net::RegisterComponents(catalogue->components);
    game::core::RegisterDecor(catalogue->components);
    return catalogue;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "romp-test-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real path only after
    // the call.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code the removal does not throw, which a destructor must not do.
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view content) const {
    WriteFileAtomically(path / name, content);
}

TestDevice::TestDevice(RuntimeOptions options) : runtime(Complete(std::move(options))) {}

TestDevice::~TestDevice() {
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Runs while `runtime` is being initialised and uses the clock, the catalogue and both lists of
// lines, so those members must stay declared before `runtime`.
RuntimeOptions TestDevice::Complete(RuntimeOptions options) {
    // A given catalogue is copied, so scenes that a test adds to its device do not show up in the
    // caller's.
    catalogue = options.catalogue ? std::make_shared<Catalogue>(*options.catalogue) : CatalogueOfEveryLayer();
    options.catalogue = catalogue;
    options.clock = clock;
    options.seed = options.seed.value_or(1);
    // A fault goes only into `faults`, so Logged does not count it. The callback keeps `this`, so
    // the device must stay where it was built.
    options.log = [this, echo = std::getenv("ROMP_TEST_LOG") ? ConsoleLog() : nullptr](LogLevel level,
                                                                                       std::string_view line) {
        (level == LogLevel::Fault ? faults : lines).emplace_back(line);
        if (echo) echo(level, line);
    };
    return options;
}

void TestDevice::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so the runtime's step already sees the new time.
        clock->Advance(kFrame);
        runtime.Step();
    }
}

void TestDevice::Run(double seconds) {
    // Rounded to whole frames of 1/60 s: 0.1 s makes 6 frames, 0.01 s makes 1 and 0.005 s makes
    // none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool TestDevice::RunUntil(const std::function<bool()>& done, double limit) {
    // `done` is asked before the time is checked, so a condition that already holds costs no
    // frame, and one that comes true on the last frame still counts.
    for (const double end = clock->Now() + limit; !done(); Step()) {
        if (clock->Now() >= end) return false;
    }
    return true;
}

void TestDevice::AddAsset(const std::string& path, std::string_view content) {
    if (!extraAssets) extraAssets = std::make_unique<TempFolder>();
    extraAssets->Write(path, content);
    runtime.Service<Assets>().Mount(extraAssets->Path());
}

int TestDevice::Logged(std::string_view text) const {
    const auto mentions = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, mentions));
}

}  // namespace support
