// The realtime database: reads, atomic updates and listeners, under the access rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/database/audience.h"
#include "backend/database/rules.h"
#include "backend/hub.h"

namespace backend {

class DatabaseService final : public Referable {
public:
    explicit DatabaseService(Hub& hub);

    // The server's own access, which asks nobody's leave. The paths must still be ones that a rule knows.
    Json Read(PathView path) const { return Read(Place(path)); }
    void Write(std::vector<Change> changes) { Update(std::move(changes), std::nullopt); }

    void EraseRecordsOf(const std::string& userId);
    void EndListenersOf(const std::string& signInId) { audience.RemoveSignIn(signInId); }

private:
    // With no writer, it is the server that writes.
    using Writer = std::optional<std::string_view>;

    struct Edit {
        Place place;
        std::span<const Change> changes;
        std::optional<std::string> json;  // none removes the record
        std::optional<std::int64_t> rank;
    };

    Json OnGet(const Call& call) const;
    Json OnExists(const Call& call) const;
    Json OnGetLast(const Call& call) const;
    Json OnUpdate(const Call& call);
    Json OnListen(const Call& call);

    Json Read(const Place& place) const;
    Json ReadAs(const Identity& caller, PathView path) const;
    Json ReadRecord(const Place& place) const;

    void Update(std::vector<Change> changes, Writer writer);
    std::vector<Change> SpellOutClears(std::vector<Change> changes, Writer writer) const;
    std::optional<Edit> Prepare(const Place& place, std::span<const Change> changes, Writer writer) const;

    Hub& hub;
    Store& store = hub.store;
    Audience audience{hub};
};

}  // namespace backend
