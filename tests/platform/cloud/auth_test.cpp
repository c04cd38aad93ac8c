/*
 * Checks accounts, sign-ins and tokens with several simulated devices against one server. Creating
 * an account or logging in to one yields a credential, which is then handed to Auth to sign in or
 * to link an anonymous user; the two steps are refused for different reasons and are tested apart.
 * A device started on the same data folder takes the place of a restarted one, while AddPhone
 * without a folder gives a fresh device. Outcome turns results into short words, so a refusal can
 * be compared with the exact reason expected.
 */
#include <gmock/gmock.h>

#include "platform/engine/files.h"
#include "support/cloud_test.h"

namespace platform::cloud {
namespace {

using namespace support;

class CloudAuth : public CloudTest {
protected:
    Result<ProviderLogin> Create(net::Device& on, std::string name, std::string password = kPassword,
                                 Provider provider = Provider::Social) {
        // Do makes the call as that device and hands back a pending result, and Await sees it
        // through. The lambda may capture the parameters by reference because Do has run it by the
        // time it returns.
        return Await(on.Do([&] { return ProviderAccounts::Create(provider, name, password); }));
    }

    Result<ProviderLogin> LogIn(net::Device& on, std::string name, std::string password = kPassword,
                                Provider provider = Provider::Social) {
        return Await(on.Do([&] { return ProviderAccounts::LogIn(provider, name, password); }));
    }

    static std::string TokenOf(net::Device& on) {
        return on.Do([] { return Connection::Instance().Token(); });
    }

    // Keeps its data in the fixture's folder, so that a later AddPhone on the same path finds the
    // stored sign-in.
    net::Device& phone = AddPhone(folder.Path());
};

TEST_F(CloudAuth, AnAccountIsTheSameUserOnEveryDeviceAndAfterARestartOffline) {
    int changes = 0;
    phone.Do([&] { Auth::Instance().onStateChanged.Subscribe(this, [&] { ++changes; }); });
    const User user = *Call(phone, &Auth::SignIn, Create(phone, "Ann")->credential);
    EXPECT_EQ(user.displayName, "Ann");
    EXPECT_FALSE(user.IsAnonymous());
    Call(phone, &Auth::SetDisplayName, "Queen Ann");
    // Only the sign-in counts as a change of state; the new display name does not raise the event.
    EXPECT_EQ(changes, 1);

    net::Device& tablet = AddPhone();
    // Account names ignore case, so "aNN" logs in to the account made as "Ann".
    const User same = *Call(tablet, &Auth::SignIn, LogIn(tablet, "aNN")->credential);
    EXPECT_EQ(same.id, user.id);
    EXPECT_EQ(same.displayName, "Queen Ann");

    phone.Kill();
    server.Kill();
    // With the server down as well, the user and the new name can come only from what the phone
    // stored in its folder.
    EXPECT_EQ(UserOf(AddPhone(folder.Path())), same);
}

TEST_F(CloudAuth, AVisitToAnotherServerNeitherShowsItTheSignInNorLosesIt) {
    const User user = *Call(phone, &Auth::SignInAnonymously);
    phone.Kill();

    const TestCloud other(cluster, "other.test");
    // The same data folder, but connected to the other server.
    net::Device& visiting = other.Connect(cluster.Add({.runtime = {.dataFolder = folder.Path()}}));
    EXPECT_FALSE(UserOf(visiting));
    // This sign-in is stored in the shared folder too, and it must not replace the one kept for
    // the first server.
    Call(visiting, &Auth::SignInAnonymously);
    visiting.Kill();

    EXPECT_EQ(UserOf(AddPhone(folder.Path())), user);
}

TEST_F(CloudAuth, BadNamesPasswordsAndCredentialsAreRefused) {
    const Credential credential = Create(phone, "Ann")->credential;

    EXPECT_EQ(Outcome(Create(phone, "ANN")), "AlreadyExists");
    EXPECT_EQ(Outcome(Create(phone, "a/b c")), "Invalid");
    EXPECT_EQ(Outcome(Create(phone, "Bob", "short")), "Invalid");
    // The provider is a bare number here, and the rest of the request is acceptable, so the
    // refusal is down to the provider.
    EXPECT_EQ(Outcome(Create(phone, "Bob", kPassword, Provider{7})), "Invalid");
    EXPECT_EQ(Outcome(LogIn(phone, "Ann", "wrong horse")), "Unauthenticated");
    // The account exists only with the other provider, and the answer is the same as for a wrong
    // password.
    EXPECT_EQ(Outcome(LogIn(phone, "Ann", kPassword, Provider::Platform)), "Unauthenticated");
    EXPECT_EQ(Outcome(Call(phone, &Auth::SignIn, Credential{Provider::Social, "forged"})), "Unauthenticated");
    // The token is genuine but is presented under the wrong provider, so a token counts only for
    // the provider that issued it.
    EXPECT_EQ(Outcome(Call(phone, &Auth::SignIn, Credential{Provider::Platform, credential.token})), "Unauthenticated");
    // One second past an hour: the credential was never used, and its age alone makes it
    // unacceptable.
    cluster.clock->Advance(3601);
    EXPECT_EQ(Outcome(Call(phone, &Auth::SignIn, credential)), "Unauthenticated");
    EXPECT_FALSE(UserOf(phone));

    // The name is taken with one provider only, so it is still free with the other.
    EXPECT_EQ(Outcome(Create(phone, "Ann", kPassword, Provider::Platform)), "ok");
}

// On the virtual clock, which stands still while the hashes take their time, so that however slow the machine, the
// time they take gives back no attempt.
TEST_F(CloudAuth, GuessingIsThrottledByAccountAndByAddressButLoggingInIsNot) {
    Call(phone, &Auth::SignIn, Create(phone, "Ann")->credential);
    // Successful logins use up no attempts; otherwise thirty in a row would not pass.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Outcome(LogIn(phone, "Ann")), "ok");

    net::Device& stranger = AddPhone();
    std::vector<std::string> guesses;
    for (int i = 0; i < 12; ++i) guesses.push_back(Outcome(LogIn(stranger, "Ann", "wrong horse")));
    // Of the twelve guesses, eight are checked and found wrong, and the other four are turned away
    // without a verdict on the password.
    EXPECT_THAT(guesses, testing::Contains("Unauthenticated").Times(8));
    EXPECT_THAT(guesses, testing::Contains("Throttled").Times(4));
    // The right password is turned away as well, so a throttled guesser cannot tell when a guess
    // was correct.
    EXPECT_EQ(Outcome(LogIn(stranger, "Ann")), "Throttled") << "the stranger was not slowed";
    // The limit on this account holds for the stranger's address; the owner, at another address,
    // still gets in.
    EXPECT_EQ(Outcome(LogIn(phone, "Ann")), "ok");
    EXPECT_EQ(Outcome(Call(phone, &Auth::SetDisplayName, "Queen Ann")), "ok") << "a stored sign-in was refused";
    // A minute gives back at least one attempt, which the next login needs.
    cluster.clock->Advance(60);
    EXPECT_EQ(Outcome(LogIn(stranger, "Ann")), "ok");

    // One address that tries many names is slowed on all of them, from the first beyond its burst.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Outcome(LogIn(phone, fmt::format("name{}", i))), "Unauthenticated");
    // Twenty failures on different names have used up what this address may try, so even the right
    // password is refused.
    EXPECT_EQ(Outcome(LogIn(phone, "Ann")), "Throttled");
    // A device with another address gets in, which shows that the address was slowed and not the
    // account.
    EXPECT_EQ(Outcome(LogIn(AddPhone(), "Ann")), "ok");
}

TEST_F(CloudAuth, LinkingKeepsTheUserAndTheCredentialSignsThemInAgainOnce) {
    const std::string id = Call(phone, &Auth::SignInAnonymously)->id;
    const Credential credential = Create(phone, "Ann")->credential;
    // Linking turns the anonymous user into a named one under the same id, which the sign-in below
    // confirms.
    EXPECT_FALSE(Call(phone, &Auth::Link, credential)->IsAnonymous());
    phone.Do([] { Auth::Instance().SignOut(); });
    EXPECT_EQ(Call(phone, &Auth::SignIn, credential)->id, id);
    // The credential has already served for the link and for one sign-in, and it is refused when a
    // new device presents it.
    EXPECT_EQ(Outcome(Call(AddPhone(), &Auth::SignIn, credential)), "Unauthenticated");
}

TEST_F(CloudAuth, AnAnonymousUserWhoSwitchesToAnAccountCanStillBeDeletedWithTheirRecords) {
    net::Device& tablet = AddPhone();
    const std::string ann = Call(tablet, &Auth::SignIn, Create(tablet, "Ann")->credential)->id;
    // Obtained before the anonymous sign-in and used after it, since logging in with the provider
    // does not by itself sign the device in.
    const Credential credential = LogIn(phone, "Ann")->credential;
    const std::string anonymous = Call(phone, &Auth::SignInAnonymously)->id;
    const std::vector<std::string> places{"userDatas/usersActiveData/{}", "userDatas/userDeviceId/{}",
                                          "friendData/{}/somebody", "inviteData/{}", "scores/scores_vn/{}"};
    for (const auto& place : places) {
        // The format strings come from a list at run time, so they need fmt::runtime to pass the
        // compile-time check.
        for (const auto& id : {ann, anonymous}) server.Write(fmt::format(fmt::runtime(place), id), 1);
    }

    // The account already belongs to Ann's user, so it cannot be linked to this one. The refusal
    // does not spend the credential, which signs the phone in further on.
    EXPECT_EQ(Outcome(Call(phone, &Auth::Link, credential)), "AlreadyExists");
    // The phone is still the anonymous user here and has no claim to Ann's.
    EXPECT_EQ(Outcome(Call(phone, &Auth::Delete, ann)), "Denied");
    Call(phone, &Auth::SignIn, credential);
    // The phone is now Ann, yet it may still delete the anonymous user it was before the switch.
    EXPECT_EQ(Outcome(Call(phone, &Auth::Delete, anonymous)), "ok");

    EXPECT_EQ(IdOf(phone), ann);
    for (const auto& place : places) {
        EXPECT_EQ(server.Read(fmt::format(fmt::runtime(place), anonymous)), Json()) << place;
        // Only the records of the deleted user go; Ann's keep the value 1 written above.
        EXPECT_EQ(server.Read(fmt::format(fmt::runtime(place), ann)), 1) << place;
    }
}

TEST_F(CloudAuth, ADeviceIsSignedOutWhenItsTokenIsRevokedOrForged) {
    net::Device& tablet = AddPhone();
    const std::string id = Call(phone, &Auth::SignIn, Create(phone, "Ann")->credential)->id;
    const std::string record = "userDatas/usersActiveData/" + id;
    Call(tablet, &Auth::SignIn, LogIn(tablet, "Ann")->credential);

    net::Device& thief = AddPhone();
    thief.Do([stolen = TokenOf(phone)] { Connection::Instance().SetToken(stolen); });
    const auto& seenByThief = Watch(thief, record);
    // Gives the watch time to open while the token still works; otherwise seeing nothing later
    // would prove nothing.
    cluster.Run(1);
    phone.Do([] { Auth::Instance().SignOut(); });
    cluster.Run(1);
    // The tablet has a token of its own, so signing out on the phone leaves it signed in.
    EXPECT_EQ(Outcome(Call(tablet, &Database::Set, record, 1)), "ok");
    EXPECT_EQ(Outcome(Call(thief, &Database::Set, record + "/x", 2)), "BadToken");
    // The tablet wrote 1 after the token was revoked, so a watch that was already open must end
    // along with it.
    EXPECT_THAT(seenByThief, testing::Not(testing::Contains(1)));

    Call(phone, &Auth::SignIn, LogIn(phone, "Ann")->credential);
    Call(phone, &Auth::Delete, id);
    // Deleting the user ends the tokens of all its devices, and the tablet finds out at its next
    // call, which signs it out.
    EXPECT_EQ(Outcome(Call(tablet, &Database::Get, record)), "BadToken");
    EXPECT_FALSE(UserOf(phone));
    EXPECT_FALSE(UserOf(tablet));
}

TEST_F(CloudAuth, NoSecretIsStoredOnTheServerOrLogged) {
    const Credential credential = Create(phone, "Ann")->credential;
    Call(phone, &Auth::SignIn, credential);

    const std::string stored = server.Stored();
    // Encoded Argon2id hashes start with this mark. Finding it shows that the password was stored
    // as a hash and that the text being searched does hold the account.
    EXPECT_NE(stored.find("$argon2id$"), stored.npos);
    for (const std::string& secret : {std::string(kPassword), credential.token, TokenOf(phone)}) {
        EXPECT_EQ(stored.find(secret), stored.npos);
        // The two results are added, so a trace in the log of either the phone or the server fails
        // the check.
        EXPECT_EQ(phone.Logged(secret) + server.Device().Logged(secret), 0);
    }
}

}  // namespace
}  // namespace platform::cloud
