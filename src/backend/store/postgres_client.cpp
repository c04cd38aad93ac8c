/*
 * Wraps libpq so that callers get either an owned, successful result or a Storage failure.
 * Connected hands out a live connection, making a new one when needed; Run and RunPrepared send
 * statements on it and pass what comes back through Check, which leaves the wording of a failure
 * to Fail. Lost and Live tell whether the connection itself has gone.
 */
#include "backend/store/postgres_client.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

namespace backend::pg {

// A lost connection outranks the SQLSTATE in the wording. On a working connection, classes 53
// (insufficient resources) and 58 (system error) are put down to the disk, while a unique
// violation reads "The server's store failed (23505)."
void Fail(const PGresult* result, const PGconn* connection) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string_view code = state ? state : "";
    const bool lost = PQstatus(connection) != CONNECTION_OK;
    const bool disk = code.starts_with("53") || code.starts_with("58");
    throw Failure(ErrorCode::Storage, fmt::format("The server's {} ({}).",
                                                  lost   ? "store cannot be reached"
                                                  : disk ? "disk is full or failing"
                                                         : "store failed",
                                                  code.empty() ? "no answer" : code));
}

Result Check(Result result, const PGconn* connection) {
    // libpq can return no result at all, as when it runs out of memory or cannot send; that counts
    // as a fatal error. A query that finds no rows still has PGRES_TUPLES_OK and passes.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result.get(), connection);
    return result;
}

bool Lost(const PGresult* result, const PGconn* connection) {
    // Asked first, because a connection that broke may leave no SQLSTATE to go by.
    if (PQstatus(connection) != CONNECTION_OK) return true;
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string_view code = state ? state : "";
    // A connection failure, or the server shutting down or crashing.
    return code.starts_with("08") || code == "57P01" || code == "57P02";
}

bool Live(PGconn* connection) {
    if (!connection) return false;
    pollfd socket{.fd = PQsocket(connection), .events = POLLIN, .revents = 0};
    // The zero timeout keeps poll from waiting: an idle, open connection has nothing to read, and
    // the loop ends at once.
    while (PQstatus(connection) == CONNECTION_OK && poll(&socket, 1, 0) > 0) {
        if (!PQconsumeInput(connection)) break;
    }
    return PQstatus(connection) == CONNECTION_OK;
}

PGconn* Connected(Connection& connection, const std::string& settings, const char* schema) {
    if (Live(connection.get())) return connection.get();
    // PQconnectdb normally returns a handle even when it fails, so the status has to be checked.
    // Replacing the old handle closes it, and its prepared statements are gone with it.
    connection.reset(PQconnectdb(settings.c_str()));
    if (PQstatus(connection.get()) != CONNECTION_OK) Fail(nullptr, connection.get());
    // Runs again at every reconnection, so the statements in `schema` must bear being repeated.
    Check(Result(PQexec(connection.get(), schema), PQclear), connection.get());
    return connection.get();
}

Result Run(PGconn* connection, const char* sql, const std::vector<Parameter>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // These pointers reach into `parameters`, which must stay unchanged until the call returns. A
    // null pointer is sent as an SQL null.
    for (const Parameter& each : parameters) values.push_back(each.Value());
    // The server infers the parameter types, and the final 0 asks for results as text, which Field
    // relies on.
    return Check(Result(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                     nullptr, 0),
                        PQclear),
                 connection);
}

// The name must have been prepared on this very connection, as prepared statements belong to one
// session of the server.
Result RunPrepared(PGconn* connection, const char* name, const std::vector<Parameter>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const Parameter& each : parameters) values.push_back(each.Value());
    return Check(
        Result(PQexecPrepared(connection, name, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0),
               PQclear),
        connection);
}

// The view points into the result and is valid only until that is cleared.
std::string_view Field(const PGresult* result, int row, int column) {
    return {PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column))};
}

}  // namespace backend::pg
