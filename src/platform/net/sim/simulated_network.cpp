/*
 * Carries streams between devices in memory, with the shared clock deciding what has arrived.
 * Connect makes both ends of a stream at once: the caller gets one, and the other waits in the
 * listener's backlog until Accept finds it open. Each end writes timed chunks into the other's
 * incoming pipe, and Read hands them out once their time has come and neither line is cut or
 * stalled. Adapters, listeners and streams share one Fabric, which holds the clock, the random
 * delays and the table of listeners.
 */
#include "platform/net/sim/simulated_network.h"

#include <deque>
#include <map>

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

namespace platform::net {
namespace {

using Line = SimulatedNetwork::Line;
class SimulatedListener;

}  // namespace

struct SimulatedNetwork::Fabric {
    double Now() const { return clock->Now(); }

    double Delay(const Line& from, const Line& to) {
        const auto jitter = static_cast<float>(from.quality.jitter + to.quality.jitter);
        // Latencies of 0.05 and 0.03 with jitters of 0.01 each give 0.06 to 0.10 seconds. The
        // floor of 0 keeps a large jitter from delivering something before it was sent.
        return std::max(0.0, from.quality.latency + to.quality.latency + random.Range(-jitter, jitter));
    }

    std::shared_ptr<const Clock> clock;
    RandomStream random;
    // Does not own the listeners: each enters itself when made and takes itself out when
    // destroyed.
    std::map<std::pair<std::string, std::uint16_t>, SimulatedListener*> listeners{};
};

namespace {

using Fabric = SimulatedNetwork::Fabric;

// One direction of a stream.
struct Pipe {
    // Like a socket's buffers, it takes no more than this from a writer whose reader lags.
    static constexpr std::size_t kWindow = 256 * 1024;

    struct Chunk {
        double arrivesAt;
        Bytes bytes;  // none marks the end
    };

    std::deque<Chunk> chunks;
    // The unread bytes of all chunks, raised by Post and lowered by Read.
    std::size_t held = 0;
};

class SimulatedStream final : public Stream {
public:
    // Copies share the line and the pipe, so what one stream calls `there` is the other's `here`.
    struct End {
        std::shared_ptr<Line> line;
        std::shared_ptr<Pipe> incoming = std::make_shared<Pipe>();
    };

    SimulatedStream(std::shared_ptr<Fabric> fabric, End here, End there, double opensAt)
        : fabric(std::move(fabric)), here(std::move(here)), there(std::move(there)), opensAt(opensAt) {}
    // The end mark queues behind what was written before, so the peer reads all of that before it
    // sees the stream close.
    ~SimulatedStream() override { Post({}); }

    // Nobody listened, which shows when the answer would have come.
    void Refuse() { refused = true; }

    State GetState() override {
        // The state moves on only when asked for; until then Read and Write pass nothing, even
        // after the opening time.
        if (state == State::Connecting && HasPassed(opensAt)) state = refused ? State::Closed : State::Open;
        return state;
    }

    std::string PeerAddress() const override {
        return here.line->host == there.line->host ? std::string(kLoopback) : there.line->host;
    }

    std::size_t Read(std::span<std::uint8_t> buffer) override {
        Pipe& pipe = *here.incoming;
        // Only the front chunk is looked at, which keeps the order: one due at 1.05 behind one due
        // at 1.10 waits until 1.10.
        if (state != State::Open || pipe.chunks.empty() || !HasPassed(pipe.chunks.front().arrivesAt)) return 0;
        Bytes& bytes = pipe.chunks.front().bytes;
        if (bytes.empty()) state = State::Closed;

        const std::size_t count = std::min(buffer.size(), bytes.size());
        std::copy_n(bytes.begin(), count, buffer.begin());
        bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(count));
        // A chunk larger than the buffer stays in front with its rest: 100 bytes read into 60 give
        // 60, then 40. An end mark is empty from the start and goes at once.
        if (bytes.empty()) pipe.chunks.pop_front();
        pipe.held -= count;
        here.line->bytesReceived += count;
        return count;
    }

    std::size_t Write(ByteView bytes) override {
        // Never takes more than fits, so `held` stays within the window and the subtraction cannot
        // wrap.
        bytes = bytes.first(std::min(bytes.size(), Pipe::kWindow - there.incoming->held));
        // An empty write must stop here, because an empty chunk would tell the reader that the
        // stream has ended.
        if (state != State::Open || bytes.empty()) return 0;
        Post(bytes);
        return bytes.size();
    }

private:
    bool HasPassed(double time) const {
        return !here.line->cut && !there.line->cut &&
               fabric->Now() >= std::max({time, here.line->stalledUntil, there.line->stalledUntil});
    }

    void Post(ByteView bytes) {
        const double arrivesAt = fabric->Now() + fabric->Delay(*here.line, *there.line);
        there.incoming->chunks.push_back({arrivesAt, Bytes(bytes.begin(), bytes.end())});
        there.incoming->held += bytes.size();
        here.line->bytesSent += bytes.size();
    }

    std::shared_ptr<Fabric> fabric;
    End here;
    End there;
    double opensAt;
    State state = State::Connecting;
    bool refused = false;
};

class SimulatedListener final : public Listener {
public:
    SimulatedListener(std::shared_ptr<Fabric> fabric, std::shared_ptr<Line> line, std::uint16_t port, bool loopbackOnly)
        : line(std::move(line)), loopbackOnly(loopbackOnly), fabric(std::move(fabric)), port(port) {
        // Needs `this->`, as the parameters of the same names have been moved from.
        this->fabric->listeners[{this->line->host, port}] = this;
    }
    ~SimulatedListener() override { fabric->listeners.erase({line->host, port}); }

    std::uint16_t Port() const override { return port; }

    std::unique_ptr<Stream> Accept() override {
        const auto arrived = [](const auto& stream) { return stream->GetState() == Stream::State::Open; };
        // Searches the whole backlog, since a later caller on a faster line may arrive first.
        const auto found = std::ranges::find_if(backlog, arrived);
        if (found == backlog.end()) return nullptr;
        std::unique_ptr<Stream> stream = std::move(*found);
        backlog.erase(found);
        return stream;
    }

    const std::shared_ptr<Line> line;
    const bool loopbackOnly;
    std::vector<std::unique_ptr<Stream>> backlog;

private:
    std::shared_ptr<Fabric> fabric;
    std::uint16_t port;
};

class Adapter final : public Network {
public:
    Adapter(std::shared_ptr<Fabric> fabric, std::shared_ptr<Line> line)
        : fabric(std::move(fabric)), line(std::move(line)) {}

    std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port) override {
        constexpr std::uint16_t kFirstFreePort = 49152;
        if (port == 0) {
            for (port = kFirstFreePort; FindListener(line->host, port);) ++port;
        }
        if (FindListener(line->host, port)) throw ListenError(address, port, "Address already in use");
        return std::make_unique<SimulatedListener>(fabric, line, port, IsLoopback(address));
    }

    std::unique_ptr<Stream> Connect(const std::string& host, std::uint16_t port) override {
        SimulatedListener* listener = FindListener(IsLoopback(host) ? line->host : host, port);
        // To other hosts, a listener on loopback looks the same as none.
        if (listener && listener->loopbackOnly && listener->line->host != line->host) listener = nullptr;

        const SimulatedStream::End caller{line};
        // Without a listener a blank line stands in, so the refusal takes only the caller's own
        // delay, there and back.
        const SimulatedStream::End callee{listener ? listener->line : std::make_shared<Line>()};
        const double heardAt = fabric->Now() + fabric->Delay(*caller.line, *callee.line);
        // The callee's end opens after one trip and the caller's after two: with 0.08 seconds a
        // trip, at 0.08 and 0.16.
        const double answeredAt = heardAt + fabric->Delay(*callee.line, *caller.line);

        auto stream = std::make_unique<SimulatedStream>(fabric, caller, callee, answeredAt);
        if (listener) {
            listener->backlog.push_back(std::make_unique<SimulatedStream>(fabric, callee, caller, heardAt));
        } else {
            stream->Refuse();
        }
        return stream;
    }

private:
    SimulatedListener* FindListener(const std::string& host, std::uint16_t port) const {
        const auto found = fabric->listeners.find({host, port});
        return found == fabric->listeners.end() ? nullptr : found->second;
    }

    std::shared_ptr<Fabric> fabric;
    std::shared_ptr<Line> line;
};

}  // namespace

SimulatedNetwork::SimulatedNetwork(std::shared_ptr<const Clock> clock, std::uint64_t seed)
    : fabric(std::make_shared<Fabric>(std::move(clock), RandomStream(seed))) {}

std::shared_ptr<SimulatedNetwork::Line> SimulatedNetwork::Plug(Runtime& device, std::string host, LineQuality quality) {
    auto line = std::make_shared<Line>(Line{.host = std::move(host), .quality = quality});
    device.Provide<Network, Adapter>(fabric, line);
    // The adapter and its streams hold this same line, so a change to it also acts on streams
    // already open.
    return line;
}

}  // namespace platform::net
