// What the operating system does for the game. A device with no window only remembers what it was asked.
#pragma once

#include <functional>
#include <string>

namespace platform::ui {

class Shell {
public:
    // The real thing, as a window supplies it.
    struct Backend {
        std::function<std::string()> readClipboard;
        std::function<void(const std::string&)> writeClipboard;
        std::function<bool(const std::string&)> openAddress;
    };

    static Shell& Instance();

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    // Opens a web address in the player's browser. Anything else is refused with a log line.
    bool OpenAddress(const std::string& address);
    const std::string& LastAddress() const { return lastAddress; }

    Backend backend;

private:
    std::string clipboard;
    std::string lastAddress;
};

}  // namespace platform::ui
