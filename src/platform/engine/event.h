// Notifications that hold their subscribers weakly and survive any change made while they are being raised.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/ref.h"

namespace platform::engine {

// Handlers run in the order of subscription. One added during a raise waits for the next; one removed is skipped.
template <class... Args>
class Event {
public:
    // The handler runs for as long as `owner` exists. It may leave out the arguments.
    template <class F>
    void Subscribe(const Referable* owner, F handler) {
        std::erase_if(listeners, [](const auto& listener) { return listener->life.expired(); });
        listeners.push_back(std::make_shared<Listener>(owner, owner->Life(), Adapt(std::move(handler))));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        if constexpr (std::invocable<Method, Owner*, Args...>) {
            Subscribe(owner, [owner, method](Args... args) { std::invoke(method, owner, args...); });
        } else {
            Subscribe(owner, [owner, method] { std::invoke(method, owner); });
        }
    }

    // Removes every handler of `owner`.
    void Unsubscribe(const Referable* owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == owner) listener->life.reset();
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->life.reset();
        listeners.clear();
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return !listener->life.expired(); });
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (!listener->life.expired()) Guard("an event handler", [&] { listener->handler(args...); });
        }
    }

private:
    struct Listener {
        const Referable* owner;
        Lifetime life;
        std::function<void(Args...)> handler;
    };

    template <class F>
    static std::function<void(Args...)> Adapt(F handler) {
        if constexpr (std::invocable<F&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

// The same for subscribers that implement an interface. One added twice is notified twice.
template <class Interface>
class Subscribers {
public:
    void Add(Ref<Interface> subscriber) {
        std::erase_if(entries, [](const auto& entry) { return !*entry; });
        entries.push_back(std::make_shared<Ref<Interface>>(std::move(subscriber)));
    }

    // Removes the first entry of `subscriber`.
    void Remove(const Interface* subscriber) {
        auto found = std::ranges::find_if(entries, [&](const auto& entry) { return *entry == subscriber; });
        if (found != entries.end()) **found = nullptr;
    }

    // Notify(&IListener::OnThing, arguments...)
    template <class Method, class... Args>
    void Notify(Method method, const Args&... args) const {
        for (const auto& entry : std::vector(entries)) {
            if (*entry) Guard("a subscriber", [&] { std::invoke(method, **entry, args...); });
        }
    }

private:
    std::vector<std::shared_ptr<Ref<Interface>>> entries;
};

}  // namespace platform::engine
