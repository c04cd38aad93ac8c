/*
 * Keeps the whole store as one JSON object in memory: the constructor reads it, lookups answer
 * from it, and Save writes it back whole. Setters and deletions alter that object and mark it
 * changed. SaveChanges writes when the mark is set; Runtime calls it at the end of a step, after a
 * pause and on quitting.
 */
#include "platform/engine/preferences.h"

#include "platform/engine/files.h"
#include "platform/engine/runtime.h"

namespace platform::engine {

Preferences& Preferences::Instance() {
    return Service<Preferences>();
}

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    const std::optional<std::string> text = file.empty() ? std::nullopt : ReadFile(file);
    if (!text) return;
    try {
        // Parsed into a local first, so a text that is damaged or no object leaves `values` as the
        // empty object it began as.
        Json stored = Json::Parse(*text, file.string());
        if (!stored.IsObject()) throw JsonError(file.string() + ": expected an object");
        values = std::move(stored);
    } catch (const JsonError& error) {
        Log::Error("{}. The file is kept as {}", error.what(), SetAside(file).string());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = values.Find(key);
    // An integer beyond int's range gives the fallback instead of a truncated number: a stored
    // 3000000000 reads as missing.
    const bool fits = value && value->IsInteger() && std::in_range<int>(value->AsInteger());
    return fits ? static_cast<int>(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = values.Find(key);
    return value && value->IsNumber() && !value->IsInteger() ? static_cast<float>(value->AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Json* value = values.Find(key);
    if (value && value->IsString()) return value->AsString();
    return fallback;
}

void Preferences::Set(std::string_view key, Json value) {
    Json& stored = values[key];
    // The kind counts as well as the value, because GetInt and GetFloat tell an integer 1 from a
    // float 1. Storing an identical value sets no mark, and `|=` keeps an earlier one.
    changed |= stored != value || stored.IsInteger() != value.IsInteger();
    stored = std::move(value);
}

bool Preferences::Save() {
    // Cleared even when the write fails, or a full disk would be tried again every frame.
    changed = false;
    try {
        if (!file.empty()) WriteFileAtomically(file, values.Dump(2));
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

void Preferences::SaveChanges() {
    if (changed) Save();
}

}  // namespace platform::engine
