/*
 * Keeps its own copy of the text and also hands it to any writer.
 */
#include "platform/ui/clipboard.h"

#include "platform/engine/runtime.h"

namespace platform::ui {

Clipboard& Clipboard::Instance() {
    return Service<Clipboard>();
}

void Clipboard::Set(std::string text) {
    kept = std::move(text);
    if (write) write(kept);
}

}  // namespace platform::ui
