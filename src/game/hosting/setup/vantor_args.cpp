/*
 * Sorts a room server's command line in a single pass. KindOf classifies an argument, IsValueOf
 * decides whether the next one belongs to it, and the constructor files both under the flags, the
 * rest, the log's copy and the open or secret side. The Extract methods read only the flag map.
 */
#include "game/hosting/setup/vantor_args.h"

#include <charconv>

#include "platform/cloud/protocol/game_sessions.h"

namespace game::hosting {
namespace {

enum class Kind {
    Switch,  // "true" or "false" may follow it, and changes nothing
    Value,
    Secret,
    Option,  // a double-dash option, whose value follows it
    Other,
};

Kind KindOf(std::string_view argument) {
    using enum Kind;
    static constexpr std::pair<std::string_view, Kind> kFlags[] = {
        {"-NetworkAddress", Value},  {"-NetworkPort", Value},
        {"-MasterPort", Value},      {"-UniqueID", Value},
        {"-SceneName", Value},       {"-HostName", Value},
        {"-HostCostumeJson", Value}, {"-RoomName", Value},
        {"-RoomCode", Secret},       {"-Password", Secret},
        {"-MaxPlayers", Value},      {"-NumBot", Value},
        {"-GameString", Value},      {"-UsingGamelift", Switch},
        {"-IsLocal", Switch},        {"-isProd", Switch},
        {"-linux", Switch},          {"-batchmode", Switch},
        {"-nographics", Switch},     {cloud::kProcessTokenFlag, Secret},
    };
    for (const auto& [flag, kind] : kFlags) {
        if (flag == argument) return kind;
    }
    // `--port 7000` is an Option and takes the next argument; `--port=7000` carries its own value,
    // so it is Other and takes none.
    return argument.starts_with("--") && argument.find('=') == argument.npos ? Option : Other;
}

// A switch leaves any other word to be classified by itself. The other kinds but Other take
// whatever follows: `-RoomName -linux` names the room "-linux".
bool IsValueOf(Kind kind, std::string_view next) {
    return kind == Kind::Switch ? next == "true" || next == "false" : kind != Kind::Other;
}

}  // namespace

const VantorArgs& VantorArgs::Instance() {
    Runtime& device = Runtime::Current();
    if (const VantorArgs* known = device.FindService<VantorArgs>()) return *known;
    const VantorArgs& args = device.Provide<VantorArgs>(device.Options().arguments);
    Log::Info("Show args {}", fmt::join(args.ForLog(), " "));
    return args;
}

VantorArgs::VantorArgs(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Kind kind = KindOf(argument);
        std::optional<std::string> value;
        // Stepping `i` here keeps the value from being read as an argument of its own, and leaves
        // `i` at the value's place for secretPlaces. A last argument gets no value.
        if (i + 1 < arguments.size() && IsValueOf(kind, arguments[i + 1])) value = arguments[++i];

        forLog.push_back(argument);
        // For `-Password abc` at places 0 and 1, the log gets only `-Password`, secretPlaces gets
        // 1 and `secrets` gets both.
        if (value) kind == Kind::Secret ? secretPlaces.push_back(i) : forLog.push_back(*value);
        std::vector<std::string>& side = kind == Kind::Secret ? secrets : open;
        side.push_back(argument);
        if (value) side.push_back(*value);
        if (kind == Kind::Option || kind == Kind::Other) {
            others.push_back(argument);
            if (value) others.push_back(*value);
        } else {
            // emplace keeps the entry that is there, which is what makes the first occurrence
            // count.
            flags.emplace(argument, value);
        }
    }
}

std::string VantorArgs::ExtractValue(std::string_view flag, std::string fallback) const {
    const auto found = flags.find(flag);
    if (found == flags.end()) return fallback;
    return found->second.value_or(std::move(fallback));
}

int VantorArgs::ExtractValueInt(std::string_view flag, int fallback) const {
    const std::string text = ExtractValue(flag);
    int number = 0;
    // The whole text must be a number that fits an int: "30" gives 30, while "30x", "+30", an
    // empty text and an overflow give the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

}  // namespace game::hosting
