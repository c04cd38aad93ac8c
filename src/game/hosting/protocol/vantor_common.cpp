/*
 * Sorts incoming packets into replies to this peer's own requests and messages for the registered
 * handlers. AwaitReply files a callback under a new id, and Finish takes it out again, either with
 * the reply or, once its time has run out, with nothing. Both receive paths try TakeReply first,
 * so a reply does not reach the ordinary handlers.
 */
#include "game/hosting/protocol/vantor_common.h"

#include <limits>

#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {

std::optional<MessageId> VantorCommon::UnpackMessage(ByteView packet) {
    if (packet.size() < sizeof(MessageId)) return std::nullopt;
    return Reader(packet).Read<MessageId>();
}

void VantorCommon::SetHandler(int id, const Referable& owner, VantorNetworkMessageDelegate handler) {
    if (messageHandlers.contains(id)) VantorLog::Info("NetworkConnection.RegisterHandler replacing {}", id);
    messageHandlers[id] = {owner, std::move(handler)};
}

int VantorCommon::AwaitReply(ConnectionId from, CallbackHandler callback) {
    // Ids run from 1 to the largest int and then start again at 1. Taking the remainder before
    // adding avoids an overflow, and 0 is never given out.
    callbackIdIndex = callbackIdIndex % std::numeric_limits<int>::max() + 1;
    callbacks[callbackIdIndex] = {std::move(callback), from, Time::Real() + kCallbackTimeout};
    return callbackIdIndex;
}

void VantorCommon::ReceiveOnClient(VantorNetworkConnection& connection, ByteView packet) {
    if (!UnpackMessage(packet)) return Log::Error("Unknown message ID 0");
    const auto message = VantorNetworkMessage::Parse(connection, packet);
    if (message && !TakeReply(*message)) connection.InvokeHandler(*message);
}

// Returns the id of the callback that was answered. Any other packet, even one that did not parse,
// is passed on to the connection.
std::optional<int> VantorCommon::ReceiveOnServer(VantorNetworkConnection& connection, ByteView packet) {
    const auto message = VantorNetworkMessage::Parse(connection, packet);
    if (message && TakeReply(*message)) return message->callbackId;
    connection.TransportReceive(packet);
    return std::nullopt;
}

// Every peer counts its callback ids from 1, so the number alone does not make a packet a reply.
bool VantorCommon::TakeReply(const VantorNetworkMessage& message) {
    const auto found = callbacks.find(message.callbackId);
    // If this peer awaits reply 3 from connection 1, a packet numbered 3 from connection 2 is an
    // ordinary message.
    if (found == callbacks.end() || found->second.asked != message.connectionId) return false;
    Finish(message.callbackId, message);
    return true;
}

// Ends at most one overdue callback per call, so several that expire together take several calls.
// No iterator is used after the callback has run, since it may change the map.
void VantorCommon::CheckCallbackTimeouts() {
    const auto expired =
        std::ranges::find_if(callbacks, [](const auto& entry) { return entry.second.timeout < Time::Real(); });
    if (expired != callbacks.end()) Finish(expired->first, std::nullopt);
}

void VantorCommon::Finish(int callbackId, const std::optional<VantorNetworkMessage>& reply) {
    // The id must be in the map, as an empty node has no mapped value. The entry is removed before
    // the call, so the callback can send a new request and cannot be run twice.
    const CallbackHandler callback = std::move(callbacks.extract(callbackId).mapped().callback);
    if (callback.owner) Guard("a reply's callback", [&] { callback.call(reply); });
}

}  // namespace game::hosting
