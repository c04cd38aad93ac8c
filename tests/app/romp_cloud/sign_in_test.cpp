// The real program's accounts, as strangers on other addresses meet them.

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/cloud/protocol/accounts.h"
#include "support/address_link.h"
#include "support/cloud_process.h"

namespace platform::cloud {
namespace {

using namespace support;

constexpr char kPassword[] = "correct horse";

class RompCloudAccounts : public testing::Test {
protected:
    RompCloudAccounts() { From("127.0.0.1").Call(method::kCreateAccount, Attempt("Ann")); }

    // A client on an address of its own: each within 127.0.0.0/8 stands for another peer.
    BareClient From(const std::string& address) const { return BareClient(OpenLinkFrom(address, server.Address())); }

    static Json Attempt(const std::string& name, const std::string& password = kPassword) {
        return ToJson(PasswordAttempt{Provider::Social, name, password});
    }

    // "ok", or the name of the error.
    static std::string OutcomeOf(BareClient& client, const std::string& method, Json arguments) {
        try {
            client.Call(method, std::move(arguments));
            return "ok";
        } catch (const Failure& failure) {
            return EnumName(failure.code);
        }
    }

    static Credential LogIn(BareClient& client, const std::string& name = "Ann") {
        return FromJson<ProviderLogin>(client.Call(method::kLogIn, Attempt(name))).credential;
    }

    static SignedIn SignIn(BareClient& client, const Credential& credential) {
        auto signedIn = FromJson<SignedIn>(client.Call(method::kSignIn, ToJson(credential)));
        client.token = signedIn.token;
        return signedIn;
    }

    CloudProcess server;
};

// How many guesses pass before each limit bites is counted where the test holds the clock (CloudAuth): here the
// real clock gives attempts back while the hashes take their time, more of them the busier the machine. What holds
// however long they take is that guesses never pass, and that the stranger's address is not the owner's.
TEST_F(RompCloudAccounts, AStrangersGuessesSlowOnlyThemAndNeverLockTheOwnerOut) {
    BareClient owner = From("127.0.0.2");
    SignIn(owner, LogIn(owner));

    BareClient stranger = From("127.0.0.3");
    std::vector<std::string> guesses;
    guesses.reserve(12);
    for (int i = 0; i < 12; ++i) guesses.push_back(OutcomeOf(stranger, method::kLogIn, Attempt("Ann", "wrong horse")));
    EXPECT_THAT(guesses, testing::Each(testing::AnyOf("Unauthenticated", "Throttled")));

    BareClient ownersPhone = From("127.0.0.4");
    EXPECT_EQ(OutcomeOf(ownersPhone, method::kLogIn, Attempt("Ann")), "ok");
    EXPECT_EQ(OutcomeOf(owner, method::kGetUser, {}), "ok") << "a stored sign-in was refused";

    BareClient roamer = From("127.0.0.5");
    for (int i = 0; i < 20; ++i) OutcomeOf(roamer, method::kLogIn, Attempt(fmt::format("name{}", i)));
    EXPECT_EQ(OutcomeOf(ownersPhone, method::kLogIn, Attempt("Ann")), "ok");
}

// A wrong password for a known name costs a hash, and so must an unknown name, or the time tells which names exist.
// The fastest of several tries stands for each, which the machine's other work cannot make faster, and the tries of
// the two take turns, so that a busy spell slows both alike.
TEST_F(RompCloudAccounts, AnUnknownNameTakesAsLongAsAKnownOneAndLeavesTheHubFree) {
    using Clock = std::chrono::steady_clock;
    BareClient guesser = From("127.0.0.2");
    const auto timed = [&](const std::string& name) {
        const auto start = Clock::now();
        EXPECT_EQ(OutcomeOf(guesser, method::kLogIn, Attempt(name, "wrong horse")), "Unauthenticated");
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double known = std::numeric_limits<double>::max();
    double unknown = known;
    for (int i = 0; i < 7; ++i) {
        known = std::min(known, timed("Ann"));
        unknown = std::min(unknown, timed("Nobody"));
    }
    EXPECT_GT(unknown, known / 2) << "known " << known << " ms, unknown " << unknown << " ms";

    // The hashes run beside the hub, which answers others meanwhile. The crowd comes from several addresses, each
    // within its limit, so that its hashes outlast a ping however fast or busy the machine is.
    constexpr int kAddresses = 4;
    constexpr int kEach = 16;
    std::vector<BareClient> crowd;
    for (int address = 0; address < kAddresses; ++address) {
        crowd.push_back(From(fmt::format("127.0.1.{}", address + 1)));
        for (int i = 0; i < kEach; ++i) {
            crowd.back().Send(method::kLogIn, Attempt(fmt::format("nobody{}", i), "wrong horse"));
        }
    }
    From("127.0.0.4").Call(method::kPing);
    int answered = 0;
    const auto takeAnswers = [&] {
        for (BareClient& client : crowd) {
            while (const auto frame = client.Poll()) ++answered;
        }
    };
    takeAnswers();
    EXPECT_LT(answered, kAddresses * kEach) << "the ping waited for every hash";
    for (const auto deadline = Clock::now() + std::chrono::seconds(120);
         answered < kAddresses * kEach && Clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        takeAnswers();
    }
    EXPECT_EQ(answered, kAddresses * kEach);
}

TEST_F(RompCloudAccounts, ACredentialSignsInOnceAndMayBeLinkedFirst) {
    BareClient phone = From("127.0.0.2");
    const Credential credential = LogIn(phone);
    const std::string ann = SignIn(phone, credential).user.id;
    BareClient thief = From("127.0.0.3");
    EXPECT_EQ(OutcomeOf(thief, method::kSignIn, ToJson(credential)), "Unauthenticated");
    EXPECT_EQ(OutcomeOf(phone, method::kSignIn, ToJson(credential)), "Unauthenticated");

    // As the game does when a guest links an account: it signs in with the same credential afterwards.
    BareClient guest = From("127.0.0.4");
    guest.Call(method::kCreateAccount, Attempt("Bob"));
    const std::string bob = guest.SignIn();
    const Credential bobs = LogIn(guest, "Bob");
    EXPECT_EQ(FromJson<User>(guest.Call(method::kLink, ToJson(bobs))).id, bob);
    EXPECT_EQ(SignIn(guest, bobs).user.id, bob);
    EXPECT_EQ(OutcomeOf(guest, method::kSignIn, ToJson(bobs)), "Unauthenticated");

    // And when the account is somebody else's, the refused link leaves the credential to switch to it.
    BareClient otherGuest = From("127.0.0.5");
    otherGuest.SignIn();
    const Credential anns = LogIn(otherGuest);
    EXPECT_EQ(OutcomeOf(otherGuest, method::kLink, ToJson(anns)), "AlreadyExists");
    EXPECT_EQ(SignIn(otherGuest, anns).user.id, ann);
}

}  // namespace
}  // namespace platform::cloud
