// What the parts of the back-end that talk to a PostgreSQL server share: owned handles, failures that quote no
// record, and parameters as text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/prelude.h"

// The client library's own handles.
struct pg_conn;
struct pg_result;

namespace backend::pg {

using Connection = std::unique_ptr<pg_conn, void (*)(pg_conn*)>;
using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

// The server's own words can quote records, so clients hear only the class of the failure: a Storage failure.
[[noreturn]] void Fail(const pg_result* result, const pg_conn* connection);
// The result, unless it failed.
Result Check(Result result, const pg_conn* connection);

// A parameter as the client library takes it: text, ended by a zero byte.
class Parameter {
public:
    Parameter(std::string_view text) : text(text) {}                 // NOLINT(google-explicit-constructor)
    Parameter(std::string text) : text(std::move(text)) {}           // NOLINT(google-explicit-constructor)
    Parameter(const char* text) : text(text) {}                      // NOLINT(google-explicit-constructor)
    Parameter(std::optional<std::int64_t> number) : null(!number) {  // NOLINT(google-explicit-constructor)
        if (number) text = std::to_string(*number);
    }
    Parameter(std::int64_t number) : text(std::to_string(number)) {}  // NOLINT(google-explicit-constructor)
    Parameter(int number) : text(std::to_string(number)) {}           // NOLINT(google-explicit-constructor)

    const char* Value() const { return null ? nullptr : text.c_str(); }

private:
    std::string text;
    bool null = false;
};

// Whether the server has dropped the connection or said that it is about to: what was sent on it then may or may not
// have run, and nothing more will.
bool Lost(const pg_result* result, const pg_conn* connection);

// Whether a connection that has waited idle is still open. The client library learns that the server has dropped one
// only when it reads from it, and the server's last words and the end of the connection may take a read each.
bool Live(pg_conn* connection);

// The connection, made again with `schema` run on it unless it is live.
pg_conn* Connected(Connection& connection, const std::string& settings, const char* schema);

// One statement, with its parameters kept apart from its text.
Result Run(pg_conn* connection, const char* sql, const std::vector<Parameter>& parameters = {});

// The same for a statement prepared on the connection under that name.
Result RunPrepared(pg_conn* connection, const char* name, const std::vector<Parameter>& parameters);

// A field of a row as text; empty when it is null.
std::string_view Field(const pg_result* result, int row, int column);

}  // namespace backend::pg
