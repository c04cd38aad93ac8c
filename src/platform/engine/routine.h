// Coroutines that let time read top to bottom, and the things they can wait for.
// A routine outlives the call that made it, so it takes its parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/fwd.h"

namespace platform::engine {

struct Fiber;

// What a suspended routine waits for. Every wait but the frame's end lasts at least a frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, ScaledTime, RealTime };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Park(*routine.promise().fiber, routine);
    }
    void await_resume() const {}

private:
    void Park(Fiber& fiber, std::coroutine_handle<> routine);
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
[[nodiscard]] Wait Seconds(double seconds);
[[nodiscard]] Wait RealSeconds(double seconds);
[[nodiscard]] Wait Until(std::function<bool()> condition);
// Until the condition holds, or for at most that many scaled seconds: ask the condition again to tell which.
[[nodiscard]] Wait Until(std::function<bool()> condition, double seconds);

namespace detail {
struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> routine) noexcept {
            return routine.promise().caller;
        }
    };

    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};
}  // namespace detail

// A routine with a result. It does nothing until it is started (see Actor) or awaited by another routine, which then
// gets its result or its exception.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().fiber = caller.promise().fiber;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*handle.promise().result);
    }

private:
    friend struct Fiber;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = Task<void>;

// A started routine, delayed call or tween. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    // Waits until it has ended or been stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<Fiber> fiber;
};

}  // namespace platform::engine
