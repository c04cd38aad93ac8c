// Feeds the decoders and the hub an attacker's frames: raw bytes, and requests built from the protocol's own words.
// Each must get one answer, none may cause a fault, and another user's record must stay secret and unchanged.

#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "backend/backend.h"

namespace {

using namespace backend;

// One session carries the whole run, so every answer Commit hands back belongs to the request just
// received.
constexpr SessionId kSession = 1;
constexpr char kVictimsRecord[] = "userDatas/usersActiveData/victim";
// Computed, so that the fuzzer cannot find it in the program and write it somewhere itself.
const std::string kSecret = Sha256("secret");

constexpr const char* kMethods[] = {
    method::kHello,          method::kGet,     method::kExists,     method::kGetLast,
    method::kUpdate,         method::kListen,  method::kUnlisten,   method::kCreateAccount,
    method::kLogIn,          method::kSignIn,  method::kLink,       method::kGetUser,
    method::kSetDisplayName, method::kSignOut, method::kDeleteUser, method::kLogEvents};

constexpr const char* kWords[] = {"userDatas/usersActiveData",
                                  "roomData/ABCDEF",
                                  "friendData",
                                  "inviteData",
                                  "scores/scores_global",
                                  "victim",
                                  "status",
                                  "crown",
                                  ".sv",
                                  "timestamp",
                                  "path",
                                  "child",
                                  "count",
                                  "listener",
                                  "provider",
                                  "name",
                                  "password",
                                  "token"};

// Aborts instead of using assert, so the checks also hold in a build with NDEBUG, and the fuzzer
// records a broken one as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

struct Attacker {
    // Joins one or more pieces with slashes, such as "friendData" and the sender's own id into
    // "friendData/<id>". Empty pieces are possible, and no slash is added while the text is still
    // empty. Once the input runs out ConsumeBool gives false, which ends the loop.
    std::string Text() {
        std::string text;
        do {
            if (!text.empty()) text += '/';
            const int kind = input.ConsumeIntegralInRange(0, 3);
            text += kind == 0   ? input.ConsumeRandomLengthString(12)
                    : kind == 1 ? self.user.id
                                : input.PickValueInArray(kWords);
        } while (input.ConsumeBool());
        return text;
    }

    Json Value(int depth = 0) {
        // From depth 30 on only kinds 0 to 3 can be drawn, none of which nests, so the recursion
        // is bounded however long the input is.
        switch (input.ConsumeIntegralInRange(0, depth < 30 ? 5 : 3)) {
            case 0:
                return nullptr;
            case 1:
                return input.ConsumeIntegral<std::int8_t>();
            case 2:
                return input.ConsumeFloatingPoint<double>();
            case 3:
                return Text();
            case 4:
                return Json::Array{Value(depth + 1)};
        }
        // Kind 5 leaves the switch and builds an object here. It may be empty or repeat a name.
        Json::Members members;
        while (input.ConsumeBool()) members.push_back({Text(), Value(depth + 1)});
        return members;
    }

    std::string Frame() {
        if (input.ConsumeBool()) return input.ConsumeRandomLengthString();
        // Braces evaluate their parts from left to right, so the same input always builds the same
        // frame.
        return Encode(
            RequestFrame{1, input.PickValueInArray(kMethods), input.ConsumeBool() ? self.token : "", Value()});
    }

    FuzzedDataProvider input;
    SignedIn self;
};

// Receive comes before Commit, which returns everything to be sent. Exactly one answer is
// required, which also ensures that back() has an element. No Failure is caught here, so a frame
// from the hub that cannot be decoded ends the run as a finding.
ServerFrame Exchange(Hub& hub, const std::string& frame) {
    hub.Receive(kSession, frame);
    const std::vector<Outgoing> said = hub.Commit();
    Require(std::ranges::count(said, Outgoing::Kind::Answer, &Outgoing::kind) == 1);
    for (const Outgoing& outgoing : said) Require(outgoing.frame.find(kSecret) == std::string::npos);
    return DecodeServerFrame(said.back().frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The whole input is first tried as a server's frame. Failure is the accepted refusal; any
        // other exception escapes and counts as a crash.
        DecodeServerFrame({reinterpret_cast<const char*>(data), size});
    } catch (const Failure&) {
    }

    Backend backend({.hashCost = kLeastHashCost});
    backend.database.Write({{ParsePath(kVictimsRecord), kSecret}});
    backend.hub.Open(kSession, "10.0.0.1");
    // Signing in has to come first, because its answer supplies the id and token that later
    // requests are built from.
    const ServerFrame welcome = Exchange(backend.hub, Encode(RequestFrame{1, method::kSignInAnonymously}));

    Attacker attacker{{data, size}, FromJson<SignedIn>(welcome.value)};
    while (attacker.input.remaining_bytes() > 0) {
        const ServerFrame answer = Exchange(backend.hub, attacker.Frame());
        // Refusals are expected, but a Storage error means that a request got as far as breaking
        // the database's work.
        Require(!answer.error || answer.error->code != ErrorCode::Storage);
    }
    // Reads the database directly, so a change is noticed even if every answer looked proper.
    Require(backend.database.Read(ParsePath(kVictimsRecord)) == kSecret);
    return 0;
}
