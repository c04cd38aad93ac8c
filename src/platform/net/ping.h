// An echo request to an IPv4 address and the time its answer took, waited for without holding up a frame.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform::net {

// The request goes out when it is made; IsDone looks for the answer without waiting. It uses an unprivileged echo
// socket where the system offers one, and a raw one, which only a privileged process may open, elsewhere.
class Ping {
public:
    // After this, a request that is still unanswered is given up.
    static constexpr std::chrono::seconds kPatience{5};

    explicit Ping(const std::string& address);
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    ~Ping();

    // True once it is answered, given up or could not be sent.
    bool IsDone();
    // Milliseconds from the request to its answer; -1 until it is answered, and for good when it is not.
    int Time() const { return time; }
    // Why it was not answered, once it is done without an answer.
    const std::string& Failure() const { return failure; }

    // Which kind of socket this system lets the process open, if any. The first refusal of each kind is logged.
    enum class Socket { Unprivileged, Raw, None };
    static Socket Available();

private:
    bool Fail(std::string why);
    bool Answered(const unsigned char* reply, long length) const;

    int descriptor = -1;
    bool raw = false;
    unsigned short identifier = 0;
    unsigned short sequence = 0;
    std::chrono::steady_clock::time_point sentAt;
    int time = -1;
    bool done = false;
    std::string failure;
};

}  // namespace platform::net
