#include "game/foundation/event_dispatcher.h"

namespace game::foundation {

EventDispatcher::Registrations& EventDispatcher::LiveRegistrations(EventID event) {
    Registrations& registrations = Service<EventDispatcher>()._listenersDict[event];
    std::erase_if(registrations, [](const auto& registration) { return !registration->owner; });
    return registrations;
}

void EventDispatcher::RegisterListener(EventID event, const Referable* owner, Listener listener) {
    LiveRegistrations(event).push_back(std::make_shared<Registration>(owner, std::move(listener)));
}

void EventDispatcher::RemoveListener(EventID event, const Referable* owner) {
    const Registrations& registrations = LiveRegistrations(event);
    if (registrations.empty()) Log::Warning("RemoveListener, event : {0}, no listener found", EnumName(event));

    const auto first = std::ranges::find_if(registrations, [&](const auto& entry) { return entry->owner == owner; });
    if (first != registrations.end()) (*first)->owner = nullptr;
}

void EventDispatcher::ClearAllListener() {
    for (const auto& [event, registrations] : Service<EventDispatcher>()._listenersDict) {
        for (const auto& registration : registrations) registration->owner = nullptr;
    }
}

void EventDispatcher::PostEvent(EventID event, const Ref<Component>& sender, const std::any& parameter) {
    // A copy, so that listeners may come and go without moving the others.
    const Registrations registrations = LiveRegistrations(event);
    if (registrations.empty()) Log::Warning("PostEvent, event : {0}, no listener for this event", EnumName(event));

    for (const auto& registration : registrations) {
        try {
            if (registration->owner) registration->listener(sender, parameter);
        } catch (const std::exception& error) {
            Log::Warning("Error when PostEvent : {0}, message : {1}", EnumName(event), error.what());
            registration->owner = nullptr;
        }
    }
}

}  // namespace game::foundation
