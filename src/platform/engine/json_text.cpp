// Json to and from its text.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8proc.h>

#include "platform/engine/json.h"

namespace platform::engine {
namespace {

// Leaves each key once: the last value wins, in the place where the key first stood.
// {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
void MergeRepeatedKeys(Json::Members& members) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : members) keys.push_back(key);
    // Sorting the views brings equal keys side by side without moving a member, so an object with
    // no repeat returns untouched and builds no map.
    std::ranges::sort(keys);
    if (std::ranges::adjacent_find(keys) == keys.end()) return;

    Json::Members merged;
    std::unordered_map<std::string, std::size_t> places;
    for (auto& [key, value] : members) {
        const auto [place, isNew] = places.emplace(key, merged.size());
        if (isNew) merged.emplace_back(key, Json());
        // For a repeat, `place` is the entry made by the first occurrence. It holds an index,
        // which stays right while `merged` grows and reallocates.
        merged[place->second].second = std::move(value);
    }
    members = std::move(merged);
}

// Receives the parser's events. The method names are the parser's.
class TreeBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t number) { return Put(number); }
    // Up to INT64_MAX the number stays an integer. A larger one becomes the nearest double, so
    // 18446744073709551615 turns into 18446744073709551616.
    bool number_unsigned(std::uint64_t number) { return number > INT64_MAX ? Put(double(number)) : Put(number); }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Members{}); }
    bool start_array(std::size_t) { return Open(Json::Array{}); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // The null holds the place until the value arrives: the next Put at this level overwrites
        // the last member.
        open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    bool end_object() {
        MergeRepeatedKeys(open.back().AsObject());
        return Close();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        // What follows "last read" quotes the text itself, which may hold a secret.
        const std::string_view message = error.what();
        const std::size_t start = message.find("] ") + 2;
        // Keeps what lies between the "[...] " prefix and "; last read". Without that marker the
        // count runs past the end, and substr stops at the end of the message.
        problem = message.substr(start, message.find("; last read") - start);
        return false;
    }

    Json result;
    std::string problem;

private:
    // Takes a finished value to where it belongs: the result at the top level, the end of an open
    // array, or the member that key() has just added.
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().AsArray().push_back(std::move(value));
        } else {
            open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    // A container at depth kMaxDepth is still accepted, and one deeper returns false, which stops
    // the parser. No parse_error follows that, so the problem is set here.
    bool Open(Json container) {
        open.push_back(std::move(container));
        if (open.size() > Json::kMaxDepth) problem = fmt::format("nested more than {} deep", Json::kMaxDepth);
        return problem.empty();
    }

    // The container must leave the stack before Put runs, or it would be put into itself instead
    // of its parent.
    bool Close() {
        Json closed = std::move(open.back());
        open.pop_back();
        return Put(std::move(closed));
    }

    // Containers begun but not ended, outermost first. Each joins its parent only when it closes.
    std::vector<Json> open;
};

class TextWriter {
public:
    explicit TextWriter(int indent) : indent(indent) {}

    void Write(const Json& json) {
        if (json.IsObject()) return WriteList('{', json.AsObject(), '}');
        if (json.IsArray()) return WriteList('[', json.AsArray(), ']');
        if (json.IsString()) return WriteText(json.AsString());
        if (json.IsBool()) {
            text += json.AsBool() ? "true" : "false";
        } else if (json.IsInteger()) {
            text += fmt::to_string(json.AsInteger());
        } else if (json.IsNumber() && std::isfinite(json.AsNumber())) {
            const std::string digits = fmt::to_string(json.AsNumber());
            // A whole double such as 3 gets ".0", so that it is read back as a double and not as
            // an integer. 1e+300 has an "e" and needs nothing.
            text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
        } else {
            // NaN and the infinities end up here along with null, since JSON has no form for them.
            text += "null";
        }
    }

    std::string text;

private:
    void Write(const Json::Member& member) {
        WriteText(member.first);
        text += indent > 0 ? ": " : ":";
        Write(member.second);
    }

    // Serves arrays and objects alike: the element type picks the Write overload. An empty list
    // stays on one line, as [] or {}.
    template <class List>
    void WriteList(char opening, const List& list, char closing) {
        text += opening;
        ++depth;
        for (const auto& item : list) {
            if (&item != &list.front()) text += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened the list.
        --depth;
        if (!list.empty()) BreakLine();
        text += closing;
    }

    void BreakLine() {
        if (indent > 0) text.append("\n").append(static_cast<std::size_t>(depth) * indent, ' ');
    }

    // Writes a quoted string that is valid UTF-8 whatever bytes come in. Each round copies a plain
    // run, then handles the one character that ended it.
    void WriteText(std::string_view rest) {
        text += '"';
        while (!rest.empty()) {
            // Most text is plain ASCII that goes out as it is, a run at a time.
            const auto plain = std::ranges::find_if(
                rest, [](unsigned char byte) { return byte < ' ' || byte >= 0x80 || byte == '"' || byte == '\\'; });
            text += rest.substr(0, plain - rest.begin());
            rest.remove_prefix(plain - rest.begin());
            if (rest.empty()) break;
            utf8proc_int32_t code = 0;
            const auto length =
                utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), std::ssize(rest), &code);
            if (length < 0) {
                // A byte that starts no valid sequence becomes U+FFFD and is skipped alone, so
                // decoding resumes at the next byte: 'a', 0xFF, 'b' keeps both letters.
                text += "\uFFFD";
            } else if (code == '\n') {
                text += "\\n";
            } else if (code < ' ') {
                text += fmt::format("\\u{:04x}", code);
            } else {
                if (code == '"' || code == '\\') text += '\\';
                text += rest.substr(0, length);
            }
            rest.remove_prefix(length < 0 ? 1 : length);
        }
        text += '"';
    }

    int indent;
    int depth = 0;
};

}  // namespace

// The whole text must be one value: anything but white space after it is an error too. On failure
// the half-built tree is dropped with the builder.
Json Json::Parse(std::string_view text, std::string_view source) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError(fmt::format("{}: {}", source, builder.problem));
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    TextWriter writer(indent);
    writer.Write(*this);
    return std::move(writer.text);
}

}  // namespace platform::engine
