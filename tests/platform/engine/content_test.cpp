/*
 * Checks what the engine reads from and writes to files: records mapped to JSON, prefabs built
 * from it, the log file and the preferences. Records and components are described to the mapping
 * by Boost.Describe, and the loaders report a mistake by source and path. The prefab cases write
 * their text as an asset and instantiate it. The log and preference cases work in a temporary
 * folder, the latter with a new device on the same folder to stand for a restart.
 */
#include <gmock/gmock.h>

#include "platform/engine/files.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/ordered_map.h"
#include "platform/engine/preferences.h"
#include "support/test_device.h"

namespace platform::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Wild)

struct Profile {
    // These defaults are what a member keeps when the text leaves it out or gives null.
    int coin = 5;
    float luck = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<std::string> friends{"Pip"};
    // The narrow type sets the range that is accepted: 255 is the highest value, and 256 is
    // reported as an error.
    OrderedMap<std::string, std::uint8_t> videos;
    std::optional<bool> asked;
};
// The mapping knows only the members listed here, and writes them in this order.
BOOST_DESCRIBE_STRUCT(Profile, (), (coin, luck, mood, friends, videos, asked))

TEST(JsonRecords, AMissingMemberKeepsItsDefaultAndOrderIsKept) {
    const auto profile =
        ParseJson<Profile>(R"({"mood": "Wild", "friends": null, "videos": {"z": 1, "a": 2}, "new": 1})");
    // An enum is read by name but written as its number, an optional without a value is left out,
    // and the unknown "new" is ignored. The videos stay in the order of the text, z before a.
    EXPECT_EQ(ToJson(profile).Dump(), R"({"coin":5,"luck":0.1,"mood":1,"friends":["Pip"],"videos":{"z":1,"a":2}})");
    // Bytes that are not valid UTF-8 become U+FFFD, one for each byte of the cut sequence. Control
    // characters below a space are escaped, while 0x7F passes as it is.
    const std::pair<std::string, std::string> texts[] = {
        {"a\"\n\x01\xFF", "\"a\\\"\\n\\u0001\uFFFD\""},
        {"plain \\ caf\u00e9 \U0001F600\x7F end", "\"plain \\\\ caf\u00e9 \U0001F600\x7F end\""},
        {"cut \xE2\x82", "\"cut \uFFFD\uFFFD\""},
        {"", "\"\""},
    };
    for (const auto& [text, written] : texts) EXPECT_EQ(Json(text).Dump(), written) << text;
    // Of two members with the same name the last one counts. Equality looks neither at the order
    // of members nor at whether a number was written as 2 or 2.0.
    EXPECT_EQ(Json::Parse(R"({"a": 1, "b": 2, "a": 3})"), Json::Parse(R"({"b": 2.0, "a": 3})"));
}

TEST(JsonRecords, ErrorsNameTheSourceAndThePlace) {
    // Text that cannot be parsed is located by line and column, here the stray brace in column 9.
    // Text that parses but does not fit the record is located by its path. The run of brackets has
    // to stop at the depth limit instead of using up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"coin\": }", "saved: parse error at line 2, column 9"},
        {R"({"coin": 1.5})", "saved: coin: expected a whole number"},
        {R"({"friends": ["a", 1]})", "saved: friends[1]: expected a text"},
        {R"({"videos": {"x": 256}})", "saved: videos.x: expected a number from 0 to 255"},
        {R"({"mood": "Sad"})", "saved: mood: \"Sad\" is no Mood"},
        {R"({"luck": 1e99})", "saved: luck: the number is out of range"},
        {std::string(100000, '['), "saved: nested more than 64 deep"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT([&] { ParseJson<Profile>(text, "saved"); }, ThrowsMessage<JsonError>(HasSubstr(error)));
    }
}

struct Paint : Component {
    Color color;
    float gloss = 0;
    // Given as a path in the text, starting from the object that holds the component: "../Post" is
    // a sibling.
    Ref<Object> follows;
};
BOOST_DESCRIBE_STRUCT(Paint, (), (color, gloss, follows))

struct Prefabs : support::DeviceTest {
    Prefabs() {
        // Has to be registered before a prefab that names Paint is loaded, or the name is an
        // unknown component.
        device.catalogue->components.Add<Paint>();
        // "$light" takes the parameter, which is "$yellow" unless the user of the prefab passes
        // another. Moth is decor, which the device of these tests leaves out.
        device.AddAsset("lamp.json", R"({"params": {"light": "$yellow"}, "children": [
            {"name": "Bulb", "Paint": {"color": "$light", "gloss": 1, "follows": "../Post"}},
            {"name": "Post", "layer": "Wall"},
            {"name": "Moth", "decor": true}]})");
    }

    // Uses the same asset name each time, so a later call builds the new text and error messages
    // begin with street.json.
    Object& Load(std::string_view text) {
        device.AddAsset("street.json", text);
        return Instantiate({"street"});
    }
};

TEST_F(Prefabs, WhatStartsFromDecorIsDecorUnlessItSaysOtherwise) {
    Object& street = Load(R"({"children": [
        {"prefab": "props/blossom_tree"}, {"name": "Kept", "prefab": "props/tree", "decor": false}]})");
    // The first child says nothing about decor and takes it from its prefab, so it is left out.
    // The second sets it to false and stays.
    ASSERT_EQ(street.ChildCount(), 1);
    EXPECT_EQ(street.Child(0).name, "Kept");
}

TEST_F(Prefabs, ReuseOthersWithParametersOverridesAndRepeats) {
    Object& street = Load(R"({"children": [
        {"name": "Plain", "prefab": "lamp", "overrides": {"Bulb": {"Paint": {"gloss": 0.5}}, "Moth": {"scale": 2}}},
        {"name": "Row{}", "prefab": "lamp", "with": {"light": "$hue"}, "position": [0, 0, 1],
         "repeat": {"count": 3, "step": [0, 0, 1], "turn": [0, 45, 0], "cycle": {"hue": ["#000000", "$white"]}}},
        {"prefab": "lamp", "repeat": {"each": [{"name": "Off", "active": false, "with": {"light": "$ink"}}]}}]})");

    const Paint& plain = street.Find<Paint>("Plain/Bulb");
    EXPECT_EQ(plain.color, Color::Hex(0xFFD23F));
    // The override replaces only the gloss, so the colour above is still the default of the lamp.
    EXPECT_EQ(plain.gloss, 0.5f);
    EXPECT_EQ(plain.follows, &street.Find("Plain/Post"));
    EXPECT_EQ(plain.follows->layer, Layers::Named("Wall"));
    // Overriding an object that is left out as decor is no mistake, or the load would have thrown.
    EXPECT_FALSE(street.TryFind("Plain/Moth"));
    EXPECT_EQ(street.Find<Paint>("Row1/Bulb").color, Color{});
    // The two hues take turns, so copy 1 is white and copy 2 is black again.
    EXPECT_EQ(street.Find<Paint>("Row2/Bulb").color, Color::Hex(0));
    // Two steps take the copy from z = 1 to z = 3, and two turns of 45 degrees swing that place
    // round to x = 3.
    EXPECT_LT(glm::distance(street.Find("Row2").Position(), Vec3(3, 0, 0)), 1e-4);
    // The bulb is active in itself but stands below an inactive lamp.
    EXPECT_FALSE(street.Find("Off/Bulb").IsActive());
    EXPECT_EQ(street.Find<Paint>("Off/Bulb").color, Color::Hex(0x2B2160));
}

TEST_F(Prefabs, AMistakeFailsTheLoadWithItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "street.json: parse error at line 1"},
        {"[]", "street.json: expected an object"},
        {R"({"children": [{"postion": 1}]})", "street.json: children[0].postion: unknown member"},
        {R"({"Pain": {}})", "street.json: Pain: unknown component"},
        {R"({"Paint": {"glos": 1}})", "street.json: Paint.glos: unknown member"},
        {R"({"Paint": {"follows": "Nobody"}})", "street.json: Paint.follows: there is no object \"Nobody\""},
        {R"({"Paint": {"color": "$mauve"}})", "street.json: Paint.color: there is no parameter"},
        {R"({"position": [1, 2]})", "street.json: position: expected 3 items"},
        {R"({"layer": "Sky"})", "street.json: layer: layers.json names no layer \"Sky\""},
        {R"({"prefab": "lamp", "with": {"light": 7}})", "street.json: with.light: expected a text"},
        {R"({"prefab": "lamp", "with": {"lite": 7}})", "street.json: with.lite: lamp.json has no such parameter"},
        {R"({"overrides": {"Roof": {}}})", "street.json: overrides.Roof: there is no such object"},
        {R"({"prefab": "../lamp"})", "street.json: prefab: there is no prefab"},
        {R"({"children": [{"prefab": "street"}]})", "street.json: children[0].prefab: the prefab contains itself"},
        {R"({"children": [{"repeat": {"count": -1}}]})", "street.json: children[0].repeat.count: expected a number"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT([&] { Load(text); }, ThrowsMessage<JsonError>(HasSubstr(error)));
    }
    // The failed loads must leave no half-built street behind.
    EXPECT_FALSE(WorldRoot().FindBelow("street"));
    // An error thrown by the wiring function is also given the name of the prefab it was working
    // on.
    EXPECT_THAT([] { Instantiate({"lamp", [](Object& lamp) { lamp.Find("Shade"); }}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("lamp.json: there is no \"Shade\"")));
}

// The player's whole log: this run's lines as they come, dated, for the user alone.
TEST(FileLog, KeepsEachLineOfThisRunForTheUserAlone) {
    const support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "romp.log";
    // Has to be gone afterwards: the pattern below must match the whole file.
    folder.Write("romp.log", "the last run\n");
    std::vector<std::string> passed;
    // The file gets each line with date, time and a letter for the level, and the second sink gets
    // the bare text.
    const LogSink log = BothLogs(FileLog(file), [&](LogLevel, std::string_view line) { passed.emplace_back(line); });
    log(LogLevel::Info, "an info line");
    log(LogLevel::Error, "an error");
    // Read while the log is still open, so each line must reach the file as it is logged.
    EXPECT_THAT(ReadFile(file).value(),
                testing::MatchesRegex("[-0-9]+ [:.0-9]+ I an info line\n[-0-9]+ [:.0-9]+ E an error\n"));
    EXPECT_EQ(passed, (std::vector<std::string>{"an info line", "an error"}));
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions() & (perms::group_all | perms::others_all), perms::none);
    // A folder cannot be opened as the log file, and that has to show when the log is made, not at
    // the first line.
    EXPECT_THROW(FileLog(folder.Path()), std::exception);
}

TEST(Preferences, SurviveARestartWithTheirKinds) {
    const support::TempFolder folder;
    {
        support::TestDevice device({.dataFolder = folder.Path()});
        Preferences::Instance().SetInt("wins", 3);
        // A whole number on purpose: in the file it could pass for an int, yet it must come back
        // as a float.
        Preferences::Instance().SetFloat("volume", 1);
        Preferences::Instance().SetString("name", "Bảo");
        device.Step();
    }
    // The first device is gone by now, so these values can only come from the folder.
    support::TestDevice device({.dataFolder = folder.Path()});
    EXPECT_EQ(Preferences::Instance().GetInt("wins"), 3);
    EXPECT_EQ(Preferences::Instance().GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::Instance().GetString("name"), "Bảo");
    // The value exists but is a text, so the given default is returned.
    EXPECT_EQ(Preferences::Instance().GetInt("name", -1), -1);
}

TEST(Preferences, ADamagedFileIsSetAsideNotOverwritten) {
    const support::TempFolder folder;
    // The file name doubles as the damaged content, so the check at the end shows which round a
    // file comes from. In the second round the first name is taken, hence the 2.
    for (const char* aside : {"preferences.json.damaged", "preferences.json.damaged2"}) {
        folder.Write("preferences.json", aside);
        support::TestDevice device({.dataFolder = folder.Path()});
        EXPECT_EQ(device.Logged("preferences.json: parse error at line 1"), 1);
        // Saving writes a new preferences.json and must not touch the file that was set aside.
        EXPECT_TRUE(Preferences::Instance().Save());
        EXPECT_EQ(ReadFile(folder.Path() / aside), aside);
    }
}

}  // namespace
}  // namespace platform::engine
