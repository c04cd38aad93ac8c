#include "platform/ui/shell.h"

#include "platform/engine/runtime.h"

namespace platform::ui {

Shell& Shell::Instance() {
    return Service<Shell>();
}

std::string Shell::Clipboard() const {
    return backend.readClipboard ? backend.readClipboard() : clipboard;
}

void Shell::SetClipboard(std::string text) {
    clipboard = std::move(text);
    if (backend.writeClipboard) backend.writeClipboard(clipboard);
}

bool Shell::OpenAddress(const std::string& address) {
    // Addresses come from the remote configuration, and the system would as readily open a local file or program.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Not opening \"{}\": it is no web address", address);
        return false;
    }
    lastAddress = address;
    return !backend.openAddress || backend.openAddress(address);
}

}  // namespace platform::ui
