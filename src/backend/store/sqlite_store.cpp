/*
 * Keeps records and events in one SQLite connection, working through statements that are prepared
 * once and reused for each call. Reads step their statement at once, while the first change opens
 * a transaction that later changes join until Commit or RollBack ends it. Reads use the same
 * connection, so they see changes that are not yet committed. Check turns a bad SQLite status into
 * a Storage failure, and the transaction then stays for the caller to roll back.
 */
#include "backend/store/sqlite_store.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend {
namespace {

// Runs at each open, so each line must do no harm to a database that already has its tables. A
// negative cache size counts KiB, so -32768 is 32 MiB. Without a rowid the records lie in the
// order of their primary key, so a collection is read as one range. The index leaves out records
// whose rank is null.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -32768;
    CREATE TABLE IF NOT EXISTS records (
        collection TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL, rank INTEGER,
        PRIMARY KEY (collection, key)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS ranks ON records (collection, rank, key) WHERE rank IS NOT NULL;
    CREATE TABLE IF NOT EXISTS events (
        received_at INTEGER NOT NULL, device_time INTEGER NOT NULL, user_id TEXT NOT NULL,
        name TEXT NOT NULL, parameters TEXT NOT NULL);
)";

constexpr auto kPrivateFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// How long a commit waits for an operator's tool that holds the file.
constexpr int kBusyMilliseconds = 2000;

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Lets ROW and DONE through unchanged, since Query's loop tells by them whether another row is
// there.
int Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const bool disk = status == SQLITE_FULL || status == SQLITE_IOERR;
    throw Failure(ErrorCode::Storage,
                  fmt::format("The server's {} ({}).", disk ? "disk is full or failing" : "store failed",
                              sqlite3_errstr(status)));
}

// The store holds every player's data, so only this user may read it, whoever made it first. SQLite gives its
// journals the store's mode as it makes them; those left by an earlier run are set here.
void KeepPrivate(const std::filesystem::path& file) {
    // The mode given here counts only when the file is created, so an existing one needs the
    // fchmod. This must come before SQLite opens the file: closing any descriptor of a file drops
    // the POSIX locks that the process holds on it.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const int status = descriptor < 0 ? -1 : fchmod(descriptor, 0600);
    // Saved first, because close may overwrite errno.
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (status < 0) throw std::system_error(error, std::generic_category(), file.string());
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path path = file.string() + journal;
        if (std::filesystem::exists(path)) std::filesystem::permissions(path, kPrivateFile);
    }
}

Handle Open(const std::filesystem::path& file) {
    if (!file.empty()) KeepPrivate(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Takes ownership before the status is checked, since SQLite can hand out a connection that
    // needs closing even when opening fails.
    Handle handle(opened, sqlite3_close);
    Check(status);
    // Set before the schema runs, because that may already meet another process's lock.
    Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    Check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
    return handle;
}

// Owns one prepared statement. A copy would finalize it twice, so there is none.
class Statement {
public:
    Statement(const Handle& database, const char* sql) {
        Check(sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    // Visits the first two columns of each row.
    template <class... Values>
    void Query(const Store::Visit& visit, const Values&... values) {
        // Resets the statement on the way out, also when a bind, a step or the visitor throws. One
        // left halfway would refuse new values and keep its read open.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(statement, sqlite3_reset);
        // Parameters count from 1, and the fold runs from left to right, so the values meet the
        // question marks in order. Without values, as for COMMIT, the index stays unused.
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
        while (Check(sqlite3_step(statement)) == SQLITE_ROW) visit(Column(0), Column(1));
    }

    // Would keep the last row of several, so it suits statements that give at most one. The text
    // is copied, as the view ends with the next step or reset.
    template <class... Values>
    std::optional<std::string> First(const Values&... values) {
        std::optional<std::string> found;
        Query([&](std::string_view first, std::string_view) { found = first; }, values...);
        return found;
    }

    // For statements that return no rows: the empty visitor would throw if it were called.
    template <class... Values>
    void Run(const Values&... values) {
        Query(nullptr, values...);
    }

private:
    // A view without data would bind NULL, which the columns refuse and which equals nothing, so
    // empty text gets a real pointer. SQLite keeps no copy, so the caller's text must live until
    // Query returns, as a temporary in the call does.
    int Bind(int index, std::string_view text) {
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    int Bind(int index, std::optional<std::int64_t> number) {
        return number ? sqlite3_bind_int64(statement, index, *number) : sqlite3_bind_null(statement, index);
    }

    std::string_view Column(int index) const {
        // The text is fetched before its size, so that the size is that of the UTF-8 form. The
        // view holds until the next step or reset.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
    }

    sqlite3_stmt* statement = nullptr;
};

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file) : database(Open(file)) {}

    std::optional<std::string> Get(std::string_view collection, std::string_view key) override {
        return get.First(collection, key);
    }

    void Put(std::string_view collection, std::string_view key, std::string_view json,
             std::optional<std::int64_t> rank) override {
        Begin();
        put.Run(collection, key, json, rank);
    }

    // Opens a transaction even when the key is absent, so HasChanges is true afterwards.
    void Remove(std::string_view collection, std::string_view key) override {
        Begin();
        remove.Run(collection, key);
    }

    void ForEach(std::string_view collection, const Visit& visit) override { list.Query(visit, collection); }

    void ForEachHighest(std::string_view collection, int count, const Visit& visit) override {
        highest.Query(visit, collection, count);
    }

    // Hops from name to name, where DISTINCT would walk every record.
    std::vector<std::string> CollectionsStartingWith(std::string_view prefix) override {
        std::vector<std::string> names;
        // With "a/x", "a/y" and "b" stored, the prefix "a/" finds "a/x", then "a/y", then "b",
        // which ends the loop. Names with a common prefix lie side by side, and the strict
        // comparison keeps a name from coming twice.
        for (auto name = nextCollection.First(prefix); name && name->starts_with(prefix);
             name = nextCollection.First(names.back())) {
            names.push_back(*name);
        }
        return names;
    }

    void AppendEvent(const AnalyticsEvent& event, std::string_view userId, std::int64_t receivedAt) override {
        Begin();
        append.Run(receivedAt, event.time, userId, event.name, event.parameters.Dump());
    }

    // SQLite leaves autocommit from BEGIN until COMMIT or a rollback, its own included, so no
    // separate flag can fall out of step.
    bool HasChanges() const override { return !sqlite3_get_autocommit(database.get()); }

    void Commit() override {
        // COMMIT fails outside a transaction, so without changes there is nothing to run.
        if (HasChanges()) commit.Run();
    }

    // After some failures SQLite has rolled back by itself, and this one is refused.
    void RollBack() override { sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    void Begin() {
        if (!HasChanges()) begin.Run();
    }

    // Must stay above the statements. They are prepared on it, and it is destroyed after them, as
    // sqlite3_close refuses a connection that still has statements.
    Handle database;
    // Takes the write lock at once, so a wait for another writer falls on the first change and not
    // in the middle of the transaction.
    Statement begin{database, "BEGIN IMMEDIATE"};
    Statement commit{database, "COMMIT"};
    Statement get{database, "SELECT json FROM records WHERE collection = ? AND key = ?"};
    // Replaces the whole row, so putting a ranked record again without a rank takes it out of the
    // index.
    Statement put{database, "INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?)"};
    Statement remove{database, "DELETE FROM records WHERE collection = ? AND key = ?"};
    Statement list{database, "SELECT key, json FROM records WHERE collection = ? ORDER BY key"};
    // The null test repeats the index's own condition, without which SQLite may not use a partial
    // index. INDEXED BY makes preparing fail rather than fall back to a scan and a sort.
    Statement highest{database,
                      "SELECT key, json FROM records INDEXED BY ranks WHERE collection = ? AND rank IS NOT NULL "
                      "ORDER BY rank DESC, key DESC LIMIT ?"};
    Statement nextCollection{database, "SELECT collection FROM records WHERE collection > ? ORDER BY 1 LIMIT 1"};
    Statement append{database, "INSERT INTO events VALUES (?, ?, ?, ?, ?)"};
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace backend
