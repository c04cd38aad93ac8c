// The table from a message's id to its one handler.
#pragma once

#include <map>

#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "platform/net/codec/message.h"

namespace platform::net {

// `Context` is what a handler gets ahead of the message.
template <class... Context>
class MessageHandlers {
public:
    // `handler`, a lambda or a member function of `owner`, takes the context and `const T&`. It replaces the one there
    // was, and lasts as long as its owner, through any number of sessions.
    template <NamedMessage T, class Owner, class Handler>
    void RegisterHandler(Owner* owner, Handler handler) {
        RegisterDecoder(kMessageId<T>, *owner, [=](Context... context, Reader& reader) {
            const T message = reader.Read<T>();
            reader.ExpectEnd();
            Guard(T::kTypeName, [&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    std::invoke(handler, owner, context..., message);
                } else {
                    handler(context..., message);
                }
            });
        });
    }

protected:
    using Decoder = std::function<void(Context..., Reader&)>;

    void RegisterDecoder(MessageId id, const Referable& owner, Decoder decoder) {
        entries[id] = {owner.Life(), std::make_shared<Decoder>(std::move(decoder))};
    }

    // Throws a CodecError for a packet that cannot be read or that nobody handles.
    void Dispatch(Context... context, ByteView packet) const {
        Reader reader(packet);
        const auto id = reader.Read<MessageId>();
        const auto found = entries.find(id);
        if (found == entries.end() || found->second.life.expired()) {
            throw CodecError(fmt::format("no handler for message {}", id));
        }
        // A handler may unregister itself.
        const auto decoder = found->second.decoder;
        (*decoder)(context..., reader);
    }

private:
    struct Entry {
        Lifetime life;
        std::shared_ptr<Decoder> decoder;
    };

    std::map<MessageId, Entry> entries;
};

}  // namespace platform::net
