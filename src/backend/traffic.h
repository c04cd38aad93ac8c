// What the back-end hands to whichever server holds its sockets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace backend {

// A server numbers its connections, and never uses a number twice.
using SessionId = std::uint64_t;

struct Outgoing {
    enum class Kind { Answer, Push, Close };

    Kind kind = Kind::Answer;
    SessionId session = 0;
    std::string frame;
};

struct Page {
    int status = 200;
    const char* contentType = "";
    std::shared_ptr<const std::string> body;  // shared by everybody who is downloading it
};

}  // namespace backend
