// The device's event bus, for screens that tell each other of things outside any match.
#pragma once

#include <any>

#include "game/prelude.h"

namespace game::foundation {

enum class EventID { CollectAllDailyReward, CollectDailyReward, ChangeSkill };
BOOST_DESCRIBE_ENUM(EventID, CollectAllDailyReward, CollectDailyReward, ChangeSkill)

class EventDispatcher {
public:
    using Listener = std::function<void(const Ref<Component>& sender, const std::any& parameter)>;

    // The listener is known by its owner, and goes when that does.
    static void RegisterListener(EventID event, const Referable* owner, Listener listener);
    // Removes the owner's first listener.
    static void RemoveListener(EventID event, const Referable* owner);
    static void ClearAllListener();

    // A listener that throws is removed for good, and the others still hear of it.
    static void PostEvent(EventID event, const Ref<Component>& sender = nullptr, const std::any& parameter = {});

private:
    struct Registration {
        Ref<const Referable> owner;
        Listener listener;
    };
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    static Registrations& LiveRegistrations(EventID event);

    std::map<EventID, Registrations> _listenersDict;
};

}  // namespace game::foundation
