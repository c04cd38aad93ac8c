// What the client and the back-end say to each other. Every frame is one JSON object; docs/backend.md lists the
// methods.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/protocol/result.h"
#include "platform/cloud/protocol/wire.h"
#include "platform/engine/clock.h"
#include "platform/engine/json.h"

namespace platform::cloud {

namespace method {
inline constexpr char kHello[] = "hello";
inline constexpr char kPing[] = "ping";

inline constexpr char kGet[] = "db.get";
inline constexpr char kExists[] = "db.exists";
inline constexpr char kGetLast[] = "db.getLast";
inline constexpr char kUpdate[] = "db.update";
inline constexpr char kListen[] = "db.listen";
inline constexpr char kUnlisten[] = "db.unlisten";
inline constexpr char kOnDisconnect[] = "db.onDisconnect";

inline constexpr char kCreateAccount[] = "accounts.create";
inline constexpr char kLogIn[] = "accounts.logIn";

inline constexpr char kSignInAnonymously[] = "auth.anonymous";
inline constexpr char kSignIn[] = "auth.signIn";
inline constexpr char kLink[] = "auth.link";
inline constexpr char kGetUser[] = "auth.user";
inline constexpr char kSetDisplayName[] = "auth.setDisplayName";
inline constexpr char kSignOut[] = "auth.signOut";
inline constexpr char kDeleteUser[] = "auth.delete";

inline constexpr char kLogEvents[] = "analytics.log";
}  // namespace method

namespace topic {
inline constexpr char kChanged[] = "db.changed";
}  // namespace topic

struct RequestFrame {
    std::int64_t id = 0;
    std::string method;
    std::string token;  // empty: nobody is signed in
    Json arguments;
};
BOOST_DESCRIBE_STRUCT(RequestFrame, (), (id, method, token, arguments))

// The answer to the request `id`, or with a topic, a push. An error with id 0 answers a frame that could not be read.
struct ServerFrame {
    std::int64_t id = 0;
    std::optional<std::string> topic;
    std::optional<Error> error;
    Json value;
};
BOOST_DESCRIBE_STRUCT(ServerFrame, (), (id, topic, error, value))

std::string Encode(const RequestFrame& frame);
std::string Encode(const ServerFrame& frame);
// Each throws a Failure, whose text quotes nothing of the frame.
RequestFrame DecodeRequest(std::string_view text);
ServerFrame DecodeServerFrame(std::string_view text);

struct LastQuery {
    std::string path;
    std::string child;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(LastQuery, (), (path, child, count))

// The client numbers its listeners. The answer is the value now; what follows comes as ListenerChanges.
struct Listen {
    std::int64_t listener = 0;
    std::string path;
};
BOOST_DESCRIBE_STRUCT(Listen, (), (listener, path))

// All that one update did at, above or below a listener's path.
struct ListenerChanges {
    std::int64_t listener = 0;
    Json valuesByPath;
};
BOOST_DESCRIBE_STRUCT(ListenerChanges, (), (listener, valuesByPath))

inline constexpr std::size_t kMaxEventBatch = 50;
inline constexpr std::size_t kMaxEventSize = 4096;

struct AnalyticsEvent {
    std::string name;
    std::int64_t time = 0;  // milliseconds since 1970, on the device's clock
    Json parameters;
};
BOOST_DESCRIBE_STRUCT(AnalyticsEvent, (), (name, time, parameters))

bool IsValidEvent(const AnalyticsEvent& event);

// Served at "/packs/NAME", beside the pack itself at "/packs/NAME.zip".
struct PackInfo {
    std::int64_t size = 0;
    std::string sha256;
    // It waits for a wifi network, unless the player lets it come over mobile data.
    bool wifiOnly = false;
};
BOOST_DESCRIBE_STRUCT(PackInfo, (), (size, sha256, wifiOnly))

// Letters, digits, '-' and '_', so that it cannot leave its folder.
bool IsValidPackName(std::string_view name);

inline std::int64_t UnixMilliseconds(UtcTime time) {
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// In lower-case hex.
std::string Sha256(std::string_view bytes);

}  // namespace platform::cloud
