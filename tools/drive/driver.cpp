/*
 * Turns one line of a script into one step: Perform splits off the verb, finds it in a table and
 * calls the matching method with the rest. Steps that wait go through RunUntil and those that
 * press something end in DeliverInput, and both make the game advance by asking the device for
 * frames. A step that fails throws with a reason, mostly by way of Require, and the caller adds
 * which line it was.
 */
#include "drive/driver.h"

#include <charconv>
#include <ostream>

#include <fmt/ranges.h>

#include "game/core/match/scene_name.h"
#include "game/foundation/unicode.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace tools {
namespace {

using namespace platform;
using game::foundation::ToLower;
using game::foundation::Trim;

constexpr double kDefaultPatience = 30;
// Long enough for a popup to slide in, or for the one before it to slide out.
constexpr double kTapPatience = 2;

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

// The whole text must be one finite number: "5s", "inf" and an empty text all give nothing.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// With npos the whole text is the first part and the second is empty, so callers need not check
// for a missing blank.
std::pair<std::string, std::string> SplitAt(const std::string& text, std::size_t blank) {
    return {Trim(text.substr(0, blank)), blank == text.npos ? "" : Trim(text.substr(blank))};
}

std::string Unquote(const std::string& text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

// A last word that is a number is the time limit.
std::pair<std::string, double> NameAndPatience(const std::string& argument) {
    // For "Level 3" 5 in a script the target is Level 3 and the limit 5 s. With the quotes but no
    // limit the last word is 3", which is no number, so all of it is the name. A lone 5 has no
    // blank before it and is a name as well.
    const auto [name, last] = SplitAt(argument, argument.find_last_of(" \t"));
    const std::optional<double> seconds = ParseNumber(last);
    return {Unquote(seconds ? name : argument), seconds.value_or(kDefaultPatience)};
}

std::optional<ui::Key> ParseKey(const std::string& name) {
    std::optional<ui::Key> key;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ui::Key>>([&](auto known) {
        // Case does not matter, and a bare digit works too: 1 matches Digit1.
        if (ToLower(known.name) == ToLower(name) || known.name == "Digit" + name) key = known.value;
    });
    return key;
}

}  // namespace

void Driver::Perform(const std::string& line) {
    using Step = std::pair<std::string_view, void (Driver::*)(const std::string&)>;
    static constexpr Step kSteps[] = {
        {"tap", &Driver::Tap},     {"wait", &Driver::Wait},    {"scene", &Driver::Scene}, {"sleep", &Driver::Sleep},
        {"stick", &Driver::Stick}, {"key", &Driver::PressKey}, {"type", &Driver::Type},   {"shot", &Driver::Shot},
        {"texts", &Driver::Texts}, {"host", &Driver::Host},
    };

    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.starts_with('#')) return;
    const auto [verb, argument] = SplitAt(trimmed, trimmed.find_first_of(" \t"));
    // An unknown verb is reported before the game is looked at, so a typing mistake is named as
    // such even after the game has quit.
    const auto step = std::ranges::find(kSteps, verb, &Step::first);
    Require(step != std::end(kSteps), "there is no such step");
    Require(!Runtime::Current().HasQuit(), "the game has quit");
    (this->*step->second)(argument);
    // Checked after the step, so a fault in the frames that the step ran fails that step, and one
    // from frames run between two steps shows up here at the latest.
    Require(Runtime::Current().FaultCount() == 0, "the game threw an exception; see its log");
}

void Driver::Tap(const std::string& target) {
    const std::string wanted = Unquote(target);
    // The tap is tried again before each frame until it lands, which gives moving popups time to
    // settle. Only after the patience has run out does FindTarget tell a target that is there but
    // cannot be tapped from one that is missing.
    if (RunUntil([&] { return ui::TapTarget(wanted); }, kTapPatience)) return DeliverInput();
    throw std::runtime_error(ui::FindTarget(wanted) ? "it is covered or disabled" : "it is not on the screen");
}

void Driver::Wait(const std::string& argument) {
    const auto [target, seconds] = NameAndPatience(argument);
    // Being found is enough here; unlike a tap, a wait also succeeds on something that is covered.
    const bool appeared = RunUntil([&] { return static_cast<bool>(ui::FindTarget(target)); }, seconds);
    Require(appeared, fmt::format("it did not appear in {} s; the screen says {}", seconds, ui::VisibleTexts()));
}

void Driver::Scene(const std::string& argument) {
    const auto [name, seconds] = NameAndPatience(argument);
    const Scenes& scenes = Scenes::Instance();
    // A misspelt name fails at once here, not after the full wait.
    Require(scenes.Exists(name), "there is no such scene");
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
    const bool loaded = RunUntil([&] { return static_cast<bool>(scenes.Find(name)); }, seconds);
    Require(loaded, fmt::format("after {} s the scene is \"{}\"", seconds, scenes.ActiveName()));
}

void Driver::Sleep(const std::string& seconds) {
    // The -1 lets text that is no number fail the same test as a negative one.
    const double length = ParseNumber(seconds).value_or(-1);
    Require(length >= 0, "it takes a number of seconds");
    // The condition is never met, so false is the normal result and is ignored. A length of 0 runs
    // no frame, and a game that quits meanwhile is reported by the next step.
    RunUntil([] { return false; }, length);
}

void Driver::Stick(const std::string& direction) {
    // Split at the first blank: with one number the second part is empty, with three it is "2 3",
    // and neither parses.
    const auto [first, second] = SplitAt(direction, direction.find_first_of(" \t"));
    const std::optional<double> x = ParseNumber(first);
    const std::optional<double> y = ParseNumber(second);
    Require(x && y && std::abs(*x) <= 1 && std::abs(*y) <= 1, "it takes two numbers from -1 to 1");
    ui::Input::Instance().Steer(Vec2(*x, *y));
    DeliverInput();
}

void Driver::PressKey(const std::string& name) {
    const std::optional<ui::Key> key = ParseKey(name);
    Require(key.has_value(), "there is no such key");
    ui::Input::Instance().TapKey(*key);
    DeliverInput();
}

void Driver::Type(const std::string& text) {
    // Typing needs a field in focus, so a script taps the field first.
    Require(ui::Input::Instance().IsTyping(), "no field has the keyboard");
    // Perform trims the line, so quotes are the way to type blanks at either end.
    ui::Input::Instance().Type(Unquote(text));
    DeliverInput();
}

void Driver::Shot(const std::string& file) {
    Require(!file.empty(), "it takes a file name");
    device.screenshot(Unquote(file));
}

void Driver::Texts(const std::string& nothing) {
    Require(nothing.empty(), "it takes no argument");
    // Names are printed with the # that a target needs, so that a line of the output can be used
    // in the next tap or wait. The flush hands them at once to a program that reads through a
    // pipe.
    for (const std::string& text : ui::VisibleTexts()) out << text << '\n';
    for (const std::string& name : ui::TappableNames()) out << '#' << name << '\n';
    out.flush();
}

void Driver::Host(const std::string& scenes) {
    using namespace game;
    const std::vector<std::string> games = Split(scenes, ',');
    Scene(SceneName::OFFLINE_SCENE);
    // The list must come back unchanged from KnownScenes, so one unknown scene among several is
    // refused before a room is opened.
    Require(!games.empty() && MiniGameManager::Instance().KnownScenes(games) == games, "it takes the scenes of games");

    const auto manager = VadedNetworkManager::Instance();
    manager->HostLocalRoom(games);
    // Done only when the room is full, so the next step does not meet a half-filled one.
    Require(RunUntil([&] { return manager->IsRoomFull(); }, kDefaultPatience), "the room did not fill");
}

// Tests the condition before running a frame, so one that already holds costs no time. False means
// that the time ran out or that the game quit; callers that must tell them apart have to look for
// themselves.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    const double deadline = Time::Real() + seconds;
    while (!done()) {
        if (Time::Real() >= deadline || !device.frame()) return false;
    }
    return true;
}

// A frame to press, a frame to release.
void Driver::DeliverInput() {
    // If the game quits in the first frame, the second is not asked for.
    if (device.frame()) device.frame();
}

}  // namespace tools
