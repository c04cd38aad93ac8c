// Fields that the server writes and every client mirrors. They are read and assigned like the value itself:
//
//     Synced<std::string> playerName{this, &Runner::OnPlayerSetName};
//     Synced<int> hp{this, 3, [this](int before, int now) { ... }};
//
// Changes go out at the frame's end, after that frame's remote calls. A hook takes (old, new) or nothing, and runs only
// on a change: on a client when it arrives, on a host inside the assignment, and never on a headless server. A client
// may write its own copy, which tells nobody.
#pragma once

#include "platform/engine/log.h"
#include "platform/net/replication/network_behaviour.h"

namespace platform::net {

struct KeptByOwner {};

class SyncedField {
public:
    SyncedField(const SyncedField&) = delete;

    // Its value's type.
    virtual std::string_view Signature() const = 0;

protected:
    explicit SyncedField(NetworkBehaviour& behaviour);
    ~SyncedField() = default;

    // Queues it for the clients, and tells whether this device is a host, which runs the hook itself.
    bool MarkChanged();
    // This client owns the object, which has arrived, and the field is the owner's to keep.
    bool OwnerKeepsItsCopy() const;

    bool keptByOwner = false;

private:
    friend class NetworkIdentity;

    virtual void Write(Writer& writer) const = 0;
    // Returns the hook's call if one is due, so that hooks see all of an update's fields.
    virtual std::function<void()> Read(Reader& reader) = 0;

    NetworkBehaviour& behaviour;
    std::uint64_t bit;
};

template <class F, class T>
concept ChangeHook = std::is_member_function_pointer_v<F> || std::invocable<F&> || std::invocable<F&, T, T>;

template <class T>
class Synced : SyncedField {
public:
    explicit Synced(NetworkBehaviour* behaviour, T initial = {}) : SyncedField(*behaviour), value(std::move(initial)) {}
    Synced(NetworkBehaviour* behaviour, KeptByOwner, T initial = {}) : Synced(behaviour, std::move(initial)) {
        keptByOwner = true;
    }

    template <class Behaviour, ChangeHook<T> Hook>
    Synced(Behaviour* behaviour, T initial, Hook onChange) : Synced(behaviour, std::move(initial)) {
        if constexpr (std::is_member_function_pointer_v<Hook>) {
            SetHook(std::bind_front(onChange, behaviour));
        } else {
            SetHook(std::move(onChange));
        }
    }

    template <class Behaviour, ChangeHook<T> Hook>
    Synced(Behaviour* behaviour, Hook onChange) : Synced(behaviour, T{}, std::move(onChange)) {}

    virtual ~Synced() = default;

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }

    Synced& operator=(T next) {
        if (next == value) return *this;
        const T old = std::exchange(value, std::move(next));
        if (MarkChanged()) RunHook(old);
        return *this;
    }
    Synced& operator=(const Synced& other) { return *this = other.value; }
    Synced& operator+=(const T& amount) { return *this = value + amount; }
    Synced& operator-=(const T& amount) { return *this = value - amount; }
    Synced& operator++() { return *this += 1; }
    Synced& operator--() { return *this -= 1; }

    // Runs no hook and tells no client that already has the object.
    void SetQuietly(T next) { value = std::move(next); }

    friend bool operator==(const Synced& field, const T& other)
        requires std::is_class_v<T>
    {
        return field.value == other;
    }

private:
    template <class F>
    void SetHook(F onChange) {
        if constexpr (std::invocable<F&, T, T>) {
            hook = std::move(onChange);
        } else {
            hook = [onChange = std::move(onChange)](const T&, const T&) { onChange(); };
        }
    }

    // A hook that assigns its own field does not run again.
    void RunHook(const T& old) {
        if (!hook || std::exchange(inHook, true)) return;
        Guard("a field's change hook", [&] { hook(old, T(value)); });
        inHook = false;
    }

    std::string_view Signature() const override {
        static const std::string type = census::FullName(typeid(T));
        return type;
    }

    void Write(Writer& writer) const override { writer.Write(value); }

    std::function<void()> Read(Reader& reader) override {
        T next = reader.Read<T>();
        if (OwnerKeepsItsCopy()) return nullptr;
        T old = std::exchange(value, std::move(next));
        if (!hook || old == value) return nullptr;
        return [this, old = std::move(old)] { RunHook(old); };
    }

    T value;
    std::function<void(const T&, const T&)> hook;
    bool inHook = false;
};

// A short list: any change sends all of it.
template <class T>
class SyncedList final : public Synced<std::vector<T>> {
public:
    using Synced<std::vector<T>>::Synced;
    using Synced<std::vector<T>>::operator=;

    auto begin() const { return this->Get().begin(); }
    auto end() const { return this->Get().end(); }
    std::size_t size() const { return this->Get().size(); }
    bool empty() const { return this->Get().empty(); }
    const T& operator[](std::size_t index) const { return this->Get().at(index); }
    bool Contains(const T& item) const { return std::ranges::find(*this, item) != end(); }

    // Edit([](auto& list) { ... }) makes any change as one.
    template <class F>
    void Edit(F change) {
        std::vector<T> list = this->Get();
        change(list);
        *this = std::move(list);
    }
    void Add(const T& item) {
        Edit([&](auto& list) { list.push_back(item); });
    }
    void Set(std::size_t index, const T& item) {
        Edit([&](auto& list) { list.at(index) = item; });
    }
    // Removes every element equal to `item`.
    void Remove(const T& item) {
        Edit([&](auto& list) { std::erase(list, item); });
    }
    void Clear() { *this = std::vector<T>{}; }
};

}  // namespace platform::net

template <class T>
struct fmt::formatter<platform::net::Synced<T>> : formatter<T> {
    auto format(const platform::net::Synced<T>& field, format_context& context) const {
        return formatter<T>::format(field.Get(), context);
    }
};
