/*
 * Runs a real romp-cloud on a settings file and a data folder, and talks to it through a client
 * that polls its link. The public constructors lead to the private one, which settles the store,
 * writes the settings and calls Restart. BareClient numbers its requests, and Await finds the
 * answer by that number.
 */
#include "support/cloud_process.h"

#include <thread>

#include "backend/backend.h"
#include "platform/cloud/protocol/accounts.h"

namespace support {

CloudProcess::CloudProcess(std::string_view settings, std::string logFile)
    : CloudProcess(settings, std::move(logFile), "") {}

CloudProcess::CloudProcess(const CloudProcess& first, std::string_view settings)
    : CloudProcess(settings, {}, first.postgres) {
    // The other constructor has finished by now and started a process. As the object counts as
    // built, this throw runs its destructor, which kills that process.
    if (postgres.empty()) throw std::logic_error("only nodes on a PostgreSQL server share a store");
}

CloudProcess::CloudProcess(std::string_view settings, std::string logFile, std::string sharedPostgres)
    : postgres(std::move(sharedPostgres)), logFile(std::move(logFile)) {
    Json file = Json::Parse(settings, "the test's settings");
    // The settings come first, then the database shared by another node, then a new one on the
    // test run's server. If none applies, `postgres` stays empty and the store is a file.
    if (const Json* backend = file.Find("backend"); backend && backend->Find("postgres")) {
        postgres = backend->Find("postgres")->AsString();  // a server that the test chose
    } else if (const auto server = TestPostgresServer(); server && postgres.empty()) {
        database.emplace(*server);
        postgres = database->Connection();
    }
    if (!postgres.empty()) file["backend"]["postgres"] = postgres;
    data.Write("settings.json", file.Dump());
    Restart();
}

std::unique_ptr<backend::Store> CloudProcess::OpenStore() const {
    return backend::OpenStore({.storeFile = data.Path() / "store.sqlite", .postgres = postgres});
}

void CloudProcess::Restart() {
    // The old process has to be gone before the new one can listen on the same port.
    Kill();
    // The port is 0 at the first start, which lets the system pick. Later starts pass the port
    // read below, so clients find the server where it was.
    process.emplace("romp-cloud",
                    std::vector<std::string>{"--port", std::to_string(address.port), "--data", data.Path(),
                                             "--settings", data.Path() / "settings.json"},
                    logFile);
    const std::optional<std::string> line = process->ReadLine();
    if (!line) throw std::runtime_error("romp-cloud did not start");
    // The address is the last word of the first line. Without a space, npos + 1 wraps to 0 and the
    // whole line is parsed.
    address = cloud::Endpoint::Parse(line->substr(line->rfind(' ') + 1));
}

std::int64_t BareClient::Send(const std::string& method, Json arguments) {
    link->Send(Encode(cloud::RequestFrame{++lastId, method, token, std::move(arguments)}));
    return lastId;
}

std::optional<cloud::ServerFrame> BareClient::Poll() {
    const std::optional<std::string> frame = link->Receive();
    return frame ? std::optional(cloud::DecodeServerFrame(*frame)) : std::nullopt;
}

Json BareClient::Await() {
    const RealClock clock;
    // Gives up after 60 seconds, or as soon as the link reports that it has closed.
    for (const double deadline = clock.Now() + 60; clock.Now() < deadline && !IsClosed();) {
        const std::optional<cloud::ServerFrame> frame = Poll();
        // The pause comes only when nothing was there, so a run of frames is read without delay.
        if (!frame) std::this_thread::sleep_for(std::chrono::microseconds(50));
        // Pushes and answers to earlier requests are thrown away here. To see the answers to
        // several requests, use Poll.
        if (!frame || frame->id != lastId) continue;
        if (frame->error) throw cloud::Failure(frame->error->code, frame->error->message);
        return frame->value;
    }
    // A closed link gives its own reason, and one that is merely silent gives "no answer".
    throw cloud::Failure(cloud::ErrorCode::Unavailable, link->CloseReason().value_or("no answer"));
}

Json BareClient::Call(const std::string& method, Json arguments) {
    Send(method, std::move(arguments));
    return Await();
}

std::string BareClient::SignIn() {
    const auto signedIn = FromJson<cloud::SignedIn>(Call(cloud::method::kSignInAnonymously));
    // Later requests carry this token, and so act as the new user.
    token = signedIn.token;
    return signedIn.user.id;
}

}  // namespace support
