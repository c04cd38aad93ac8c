/*
 * Holds the signed-in user, passes the token to the connection and stores both in a file. Sign-ins
 * go through Enter, which replaces the user once the server has answered; changes to the same user
 * go through Amend. Become swaps one user for another and only marks the change. AnnounceChange
 * raises the event later, from the Receive phase or just before an answer resolves.
 */
#include "platform/cloud/auth.h"

#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/stored_file.h"
#include "platform/engine/runtime.h"

namespace platform::cloud {
namespace {

constexpr char kFileName[] = "sign_in.json";

Answer<ProviderLogin> Attempt(const char* method, const PasswordAttempt& attempt) {
    return Connection::Instance().Call<ProviderLogin>(method, ToJson(attempt));
}

}  // namespace

Answer<ProviderLogin> ProviderAccounts::Create(Provider provider, std::string name, std::string password) {
    return Attempt(method::kCreateAccount, {provider, std::move(name), std::move(password)});
}

Answer<ProviderLogin> ProviderAccounts::LogIn(Provider provider, std::string name, std::string password) {
    return Attempt(method::kLogIn, {provider, std::move(name), std::move(password)});
}

Auth& Auth::Instance() {
    return Service<Auth>();
}

Auth::Auth() {
    if (auto stored = StoredFile(kFileName).Load<std::optional<SignedIn>>()) {
        user = std::move(stored->user);
        connection.SetToken(std::move(stored->token));
    }
    // A local sign-out is enough here, as the server has already refused the token.
    connection.onTokenRefused.Subscribe(this, [this] { Become(std::nullopt); });
    // The user may have been renamed or deleted from another device meanwhile.
    connection.onConnectedChanged.Subscribe(this, [this](bool connected) {
        if (connected && user) Amend(method::kGetUser, {});
    });
}

Answer<User> Auth::SignInAnonymously() {
    return Enter(method::kSignInAnonymously, {});
}
Answer<User> Auth::SignIn(const Credential& credential) {
    return Enter(method::kSignIn, ToJson(credential));
}
Answer<User> Auth::Link(const Credential& credential) {
    return Amend(method::kLink, ToJson(credential));
}
Answer<User> Auth::SetDisplayName(const std::string& name) {
    return Amend(method::kSetDisplayName, name);
}

void Auth::SignOut() {
    if (!user) return;
    Revoke();
    Become(std::nullopt);
}

Answer<> Auth::Delete(const std::string& userId) {
    const bool replaced = replacedAnonymous && replacedAnonymous->user.id == userId;
    if (!replaced && (!user || user->id != userId)) {
        return Answer<>::Resolved(Error{ErrorCode::Denied, "That user is not signed in here."});
    }
    Answer<> answer;
    const auto onAnswer = [this, answer, userId](const Result<Json>& result) {
        // The answer may come after another sign-in, so the user is compared again before being
        // signed out.
        if (result && user && user->id == userId) Become(std::nullopt);
        AnnounceChange();
        answer.Resolve(ReadResult<Done>(result));
    };
    // A replaced anonymous user is no longer the connection's user, so the request must carry the
    // token that was kept for them.
    connection.Send(method::kDeleteUser, {}, onAnswer,
                    {.token = replaced ? replacedAnonymous->token : connection.Token()});
    return answer;
}

void Auth::OnPhase(Phase phase) {
    if (phase == Phase::Receive) AnnounceChange();
}

Answer<User> Auth::Enter(std::string method, Json arguments) {
    Answer<User> answer;
    const auto onAnswer = [this, answer](const Result<Json>& result) {
        const Result<SignedIn> signedIn = ReadResult<SignedIn>(result);
        if (!signedIn) return answer.Resolve(signedIn.GetError());
        if (user && user->IsAnonymous()) {
            // Kept with its token, which Become is about to overwrite, so that Delete can still
            // act for this user.
            replacedAnonymous = SignedIn{*user, connection.Token()};
        } else if (user) {
            // Must come before Become: Send takes the current token at once, and afterwards that
            // would be the new user's.
            Revoke();
        }
        Become(*signedIn);
        AnnounceChange();
        answer.Resolve(signedIn->user);
    };
    connection.Send(std::move(method), std::move(arguments), onAnswer, {.token = ""});
    return answer;
}

Answer<User> Auth::Amend(std::string method, Json arguments) {
    Answer<User> answer;
    connection.Send(std::move(method), std::move(arguments), [this, answer](const Result<Json>& result) {
        const Result<User> amended = ReadResult<User>(result);
        // An answer that arrives after a sign-out or another sign-in still reaches the caller but
        // must not alter the present user. The id stays the same, so a new name does not raise
        // onStateChanged.
        if (amended && user && user->id == amended->id && user != *amended) {
            user = *amended;
            Save();
        }
        answer.Resolve(amended);
    });
    return answer;
}

void Auth::Become(std::optional<SignedIn> signedIn) {
    // Added to a change still pending: a sign-out followed by a sign-in of the same user before
    // the next announcement is still announced, once.
    changed |= (user ? user->id : "") != (signedIn ? signedIn->user.id : "");
    user = signedIn ? std::optional(signedIn->user) : std::nullopt;
    // The user is set first, because onTokenChanged runs inside this call, and Save comes last,
    // because it reads the token back from the connection.
    connection.SetToken(signedIn ? signedIn->token : "");
    Save();
}

// It queues behind the user's writes, which still need the token.
void Auth::Revoke() {
    connection.Send(method::kSignOut, {}, nullptr, {.untilAnswered = true});
}

void Auth::Save() const {
    StoredFile(kFileName).Save(user ? ToJson(SignedIn{*user, connection.Token()}) : Json());
}

void Auth::AnnounceChange() {
    // The mark is cleared before the handlers run, so a change made by a handler is kept for the
    // next announcement.
    if (std::exchange(changed, false)) onStateChanged();
}

}  // namespace platform::cloud
