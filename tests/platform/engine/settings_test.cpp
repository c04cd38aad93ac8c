/*
 * Checks that a settings file is laid over built-in defaults and that a mistake in it raises an
 * error naming the file and, for a bad entry, the dotted path to it. The tests write small files
 * into a temporary folder and load them from there.
 */
#include "platform/engine/settings.h"

#include <gmock/gmock.h>

#include "support/test_device.h"

namespace platform::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFileChangesOnlyWhatItNames) {
    const support::TempFolder folder;
    folder.Write("mine.json", R"({"cloud": {"port": 9000}})");
    const Json cloud = Settings::Load(folder.Path() / "mine.json").Section<Json>("cloud");
    EXPECT_EQ(*cloud.Find("port"), Json(9000));
    EXPECT_EQ(*cloud.Find("host"), Json("127.0.0.1"));
}

TEST(Settings, AMistakeIsReportedWithItsFileAndPlace) {
    const support::TempFolder folder;
    const auto load = [&] { Settings::Load(folder.Path() / "mine.json"); };
    // Has to come before the loop below writes the file, since this complaint needs it to be
    // missing.
    EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr("mine.json: there is no such file")));

    // An unknown name, a wrong type, a wrong root and text cut short. The last pins only the file
    // name, not the wording of the parse error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cloud": {"prot": 1}})", "mine.json: cloud.prot: there is no such setting"},
        {R"({"cloud": {"port": "1"}})", "mine.json: cloud.port: expected a number"},
        {"[]", "expected an object"},
        {"{", "mine.json"},
    };
    for (const auto& [text, complaint] : cases) {
        folder.Write("mine.json", text);
        EXPECT_THAT(load, ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace platform::engine
