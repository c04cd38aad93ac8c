// The result of a call that completes later, such as a cloud call or a scene load. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/actor.h"

namespace platform::engine {

// Copies share the result. It never reaches anyone inside the call that asked for it or the one that resolves it.
template <class T>
class Future {
public:
    static Future Resolved(T result) {
        Future future;
        future.Resolve(std::move(result));
        return future;
    }

    // Only the first result counts, so an answer and a time-out can race.
    void Resolve(T result) const {
        if (!*state) state->emplace(std::move(result));
    }

    bool IsReady() const { return state->has_value(); }
    // Throws until it is ready.
    const T& Result() const { return state->value(); }

    // Calls back on a later frame, unless `owner` is gone by then.
    void Then(Actor* owner, std::function<void(const T&)> callback) const {
        owner->StartLastingRoutine(Deliver(*this, std::move(callback)));
    }

    Task<T> operator co_await() const { return Await(*this); }

private:
    static Task<T> Await(Future future) {
        co_await Until([&future] { return future.IsReady(); });
        co_return future.Result();
    }

    static Routine Deliver(Future future, std::function<void(const T&)> callback) { callback(co_await future); }

    std::shared_ptr<std::optional<T>> state = std::make_shared<std::optional<T>>();
};

}  // namespace platform::engine
