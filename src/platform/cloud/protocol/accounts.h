// Users, and the provider accounts that they sign in with.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace platform::cloud {

// Each is a namespace of name-and-password accounts on the back-end.
enum class Provider { Social, Platform };
BOOST_DESCRIBE_ENUM(Provider, Social, Platform)

// Account names are letters, digits, '.', '-' and '_', and are told apart without regard to case.
inline constexpr std::size_t kMinAccountName = 3;
inline constexpr std::size_t kMaxAccountName = 24;
inline constexpr std::size_t kMinPassword = 8;
inline constexpr std::size_t kMaxPassword = 128;

// Proof, good for an hour, that the player knew an account's password. A secret: never log it.
struct Credential {
    Provider provider = Provider::Social;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(Credential, (), (provider, token))

struct ProviderLogin {
    Credential credential;
    std::string name;  // as it was written when the account was made
};
BOOST_DESCRIBE_STRUCT(ProviderLogin, (), (credential, name))

struct LinkedAccount {
    Provider provider = Provider::Social;
    std::string name;

    bool operator==(const LinkedAccount&) const = default;
};
BOOST_DESCRIBE_STRUCT(LinkedAccount, (), (provider, name))

struct User {
    bool IsAnonymous() const { return accounts.empty(); }

    std::string id;           // random letters and digits, never containing "Guest"
    std::string displayName;  // starts as the name of the first account
    std::vector<LinkedAccount> accounts;

    bool operator==(const User&) const = default;
};
BOOST_DESCRIBE_STRUCT(User, (), (id, displayName, accounts))

// A user together with the secret token that speaks for them.
struct SignedIn {
    User user;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(SignedIn, (), (user, token))

struct PasswordAttempt {
    Provider provider = Provider::Social;
    std::string name;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(PasswordAttempt, (), (provider, name, password))

}  // namespace platform::cloud
