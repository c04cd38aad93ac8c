/*
 * Queues the names of players who left and shows them in turn in one popup, with a single routine
 * that runs until the queue is empty.
 */
#include "game/room/status/disconnect_announcer_controller.h"

#include "platform/engine/utf8.h"

namespace game::room {
namespace {

std::string ShortName(const std::string& name) {
    const std::u32string characters = DecodeComposed(name);
    // Seven characters fit whole; "Jonathan" has eight and becomes "Jonath..".
    return characters.size() > 7 ? EncodeUtf8(characters.substr(0, 6)) + ".." : name;
}

}  // namespace

void DisconnectAnnouncerController::ProcAnnouncer(std::string playerName) {
    _queuedAnnounce.push_back(std::move(playerName));
    if (!announcing.IsRunning()) announcing = StartRoutine(IEAnnounce());
}

Routine DisconnectAnnouncerController::IEAnnounce() {
    popup->Show();
    // A name leaves the queue after its second is over, so one that arrives meanwhile is still
    // shown by this loop.
    for (; !_queuedAnnounce.empty(); _queuedAnnounce.pop_front()) {
        popup->text = fmt::format("Player {} has quit", ShortName(_queuedAnnounce.front()));
        co_await Seconds(1);
    }
    popup->Hide();
}

}  // namespace game::room
