// A room server's command line: the single-dash flags that its spawner appends to its own options.
#pragma once

#include <map>

#include "game/prelude.h"

namespace game::hosting {

// It reads from left to right, so a value that looks like a flag stays a value. A flag's first occurrence counts.
class VantorArgs {
public:
    // Of the current device. The first use logs them.
    static const VantorArgs& Instance();

    // Without the program's own name.
    explicit VantorArgs(const std::vector<std::string>& arguments);

    bool IsProvided(std::string_view flag) const { return flags.contains(flag); }
    // `fallback` stands for an absent flag or value, and for a number that is none.
    std::string ExtractValue(std::string_view flag, std::string fallback = {}) const;
    int ExtractValueInt(std::string_view flag, int fallback) const;

    // The arguments that are no flag of a room server, nor the value of one.
    const std::vector<std::string>& Others() const { return others; }
    // The arguments without the values that admit to a room.
    const std::vector<std::string>& ForLog() const { return forLog; }
    // Where those values are among the arguments.
    const std::vector<std::size_t>& SecretPlaces() const { return secretPlaces; }
    // The arguments without those flags and their values, and those flags with their values, for a spawner to hand.
    const std::vector<std::string>& Open() const { return open; }
    const std::vector<std::string>& Secrets() const { return secrets; }

private:
    std::map<std::string, std::optional<std::string>, std::less<>> flags;
    std::vector<std::string> others;
    std::vector<std::string> forLog;
    std::vector<std::size_t> secretPlaces;
    std::vector<std::string> open;
    std::vector<std::string> secrets;
};

}  // namespace game::hosting
