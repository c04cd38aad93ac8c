/*
 * Reads the defaults from the built-in assets and lays an operator's file over them. LayOver walks
 * both JSON trees together and fails at the first member that doesn't fit, while Section later
 * reads the merged result.
 */
#include "platform/engine/settings.h"

#include "platform/engine/files.h"
#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

// LayOver both compares these words and puts them in its error message, so each kind needs its
// own.
std::string_view KindOf(const Json& value) {
    if (value.IsBool()) return "true or false";
    if (value.IsNumber()) return "a number";
    if (value.IsString()) return "a text";
    if (value.IsArray()) return "a list";
    return value.IsObject() ? "an object" : "null";
}

void LayOver(Json& target, const JsonCursor& changes) {
    if (KindOf(changes.Value()) != KindOf(target)) changes.Fail(fmt::format("expected {}", KindOf(target)));
    // Only objects are merged member by member. A list is replaced whole: [3] laid over [1, 2]
    // gives [3].
    if (!target.IsObject()) {
        target = changes.Value();
        return;
    }
    for (const auto& [key, change] : changes.Members()) {
        Json* setting = target.Find(key);
        if (!setting) changes.At(change).Fail("there is no such setting");
        LayOver(*setting, changes.At(change));
    }
}

}  // namespace

Settings& Settings::Instance() {
    return Service<Settings>();
}

Settings::Settings() {
    // Servers read their settings before they have a runtime, and so before they have assets.
    for (const std::filesystem::path& folder : BuiltInAssetFolders()) {
        // A later folder's file replaces an earlier one's entirely; the two are not merged.
        if (const auto text = ReadFile(folder / source)) values = Json::Parse(*text, source);
    }
    if (!values.IsObject()) throw std::runtime_error("the assets have no " + source);
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    if (file.empty()) return settings;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + ": there is no such file");
    settings.Override(Json::Parse(*text, file.string()), file.string());
    return settings;
}

void Settings::Override(const Json& changes, const std::string& origin) {
    const JsonSource document(changes, origin);
    // The changes go into a copy, so that a failure halfway leaves the current values untouched.
    Json changed = values;
    LayOver(changed, document.At(changes));
    values = std::move(changed);
    source = origin;
}

}  // namespace platform::engine
