// The system's clipboard. A device with no window has one of its own.
#pragma once

#include <functional>
#include <string>

namespace platform::ui {

class Clipboard {
public:
    static Clipboard& Instance();

    std::string Get() const { return read ? read() : kept; }
    void Set(std::string text);

    // Set by a program that has a window.
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;

private:
    std::string kept;
};

}  // namespace platform::ui
