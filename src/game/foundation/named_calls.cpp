#include "game/foundation/named_calls.h"

namespace game::foundation {

void NamedCalls::Invoke(std::string name, double delay, std::function<void()> call) {
    std::erase_if(pending, [](const auto& entry) { return !entry.second.IsRunning(); });
    pending.emplace_back(std::move(name), actor.Invoke(delay, std::move(call)));
}

void NamedCalls::Cancel(std::string_view name) {
    std::erase_if(pending, [&](const auto& entry) {
        if (entry.first != name) return false;
        entry.second.Stop();
        return true;
    });
}

bool NamedCalls::IsPending(std::string_view name) const {
    return std::ranges::any_of(pending,
                               [&](const auto& entry) { return entry.first == name && entry.second.IsRunning(); });
}

}  // namespace game::foundation
