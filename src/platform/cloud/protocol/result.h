// How a cloud call ends: with its value, or with an error that says why not.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include <boost/describe.hpp>

#include "platform/engine/fwd.h"

namespace platform::cloud {

enum class ErrorCode {
    Unavailable,      // there is no back-end, or no way to it
    Timeout,          // no answer in time
    Invalid,          // a malformed request or answer
    TooLarge,         // a value, or an answer, beyond its limit
    Unauthenticated,  // a wrong password, an expired credential, or nobody is signed in
    BadToken,         // the sign-in is forged or revoked
    Denied,           // against the access rules
    NotFound,
    AlreadyExists,  // the name is taken, or the account belongs to another user
    Throttled,      // too many attempts
    Storage,        // a disk is full or failing
};
BOOST_DESCRIBE_ENUM(ErrorCode, Unavailable, Timeout, Invalid, TooLarge, Unauthenticated, BadToken, Denied, NotFound,
                    AlreadyExists, Throttled, Storage)

struct Error {
    ErrorCode code = ErrorCode::Invalid;
    std::string message;  // a sentence that a player may be shown; never holds a secret
};
BOOST_DESCRIBE_STRUCT(Error, (), (code, message))

// Whether the server never got to say yes or no.
inline bool IsOutOfReach(const Error& error) {
    return error.code == ErrorCode::Unavailable || error.code == ErrorCode::Timeout;
}

// An error on its way up the stack.
struct Failure : std::runtime_error {
    Failure(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    Error AsError() const { return {code, what()}; }

    ErrorCode code;
};

// The value of a call that has none.
struct Done {};
BOOST_DESCRIBE_STRUCT(Done, (), ())

template <class T = Done>
class Result {
public:
    Result(T value) : outcome(std::move(value)) {}
    Result(Error error) : outcome(std::move(error)) {}

    bool Ok() const { return outcome.index() == 0; }
    explicit operator bool() const { return Ok(); }
    bool Is(ErrorCode code) const { return !Ok() && GetError().code == code; }

    // Throws a Failure when the call failed.
    const T& operator*() const {
        if (!Ok()) throw Failure(GetError().code, GetError().message);
        return std::get<T>(outcome);
    }
    const T* operator->() const { return &**this; }

    // Throws when the call succeeded.
    const Error& GetError() const { return std::get<Error>(outcome); }

private:
    std::variant<T, Error> outcome;
};

}  // namespace platform::cloud
