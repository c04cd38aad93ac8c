/*
 * Holds writes until the server answers them, and sends each one as soon as it is queued. Add and
 * the constructor both go through Submit, which parses the write, makes room and sends it; the
 * answer comes back to Settle, which removes it and raises onSettled. Until then Overlay shows its
 * effect on local values. ReportTimeouts and SaveChanges have to be called from outside, and a new
 * write is on disk only after the latter.
 */
#include "platform/cloud/database/write_queue.h"

#include <algorithm>

#include "platform/cloud/protocol/messages.h"
#include "platform/engine/time.h"

namespace platform::cloud {
namespace {

constexpr std::size_t kMaxWrites = 1000;

}  // namespace

WriteQueue::WriteQueue(Connection& connection) : connection(connection) {
    for (Stored& stored : file.Load<std::vector<Stored>>()) {
        try {
            Submit(std::move(stored));
        } catch (const Failure& failure) {
            Log::Error("A stored write is dropped: {}", failure.what());
        }
    }
}

Answer<> WriteQueue::Add(Json valuesByPath) {
    Answer<> answer = Submit({connection.Token(), std::move(valuesByPath)});
    changed = true;
    return answer;
}

Answer<> WriteQueue::Submit(Stored stored) {
    Write write{.changes = ParseChanges(stored.valuesByPath, UnixMilliseconds(Time::Utc())),
                .deadline = Time::Real() + kCallTimeout};
    write.stored = std::move(stored);
    // Comes before the limit is checked, so that with 1000 writes waiting a newer version of one
    // of them still fits.
    DropSuperseded(write);
    if (writes.size() >= kMaxWrites) throw Failure(ErrorCode::Unavailable, "Too many writes wait for the server.");

    // The callback keeps this iterator. That works because a list's iterators stay valid while
    // other elements come and go.
    const auto queued = writes.insert(writes.end(), std::move(write));
    queued->request = connection.Send(method::kUpdate, queued->stored.valuesByPath,
                                      [this, queued](const Result<Json>& result) { Settle(queued, result); },
                                      {.token = queued->stored.token, .untilAnswered = true});
    return queued->answer;
}

// A long time offline would otherwise fill the queue with old versions of the same few records.
void WriteQueue::DropSuperseded(const Write& newer) {
    std::erase_if(writes, [&](const Write& older) {
        // Only a write whose caller already has an answer, such as a timeout, may go, or that
        // caller would wait forever. Withdraw comes last because it acts on the request: it must
        // not run for a write that is kept.
        return older.answer.IsReady() && older.stored.token == newer.stored.token &&
               std::ranges::equal(older.changes, newer.changes, {}, &Change::path, &Change::path) &&
               connection.Withdraw(older.request);
    });
}

void WriteQueue::Settle(std::list<Write>::iterator write, const Result<Json>& result) {
    // Moved out and erased before anybody is told, so that an Overlay made from onSettled no
    // longer counts this write.
    const Write settled = std::move(*write);
    writes.erase(write);
    changed = true;
    // The caller was told of a timeout earlier, so the log is where this failure shows up. The
    // check must come before Resolve.
    if (!result && settled.answer.IsReady()) Log::Warning("A queued write failed: {}", result.GetError().message);
    settled.answer.Resolve(ReadResult<Done>(result));
    if (settled.stored.token == connection.Token()) onSettled(settled.changes, result.Ok());
}

Json WriteQueue::Overlay(PathView path, Json value) const {
    for (const Write& write : writes) {
        if (write.stored.token != connection.Token()) continue;
        // Queue order matters: over a server value of 1, writes of 2 and then 3 give 3.
        for (const Change& change : write.changes) ApplyChange(value, path, change);
    }
    return value;
}

void WriteQueue::ReportTimeouts() {
    for (const Write& write : writes) {
        // Each deadline is the time of queueing plus the same timeout, so the writes behind this
        // one aren't due either. Those that time out stay queued.
        if (Time::Real() < write.deadline) break;
        if (write.answer.IsReady()) continue;
        write.answer.Resolve(Error{ErrorCode::Timeout, "The change will be saved when the server is back."});
    }
}

void WriteQueue::SaveChanges() {
    if (!std::exchange(changed, false)) return;
    Json::Array stored;
    for (const Write& write : writes) stored.push_back(ToJson(write.stored));
    file.Save(std::move(stored));
}

}  // namespace platform::cloud
