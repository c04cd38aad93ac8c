/*
 * Writes a player's crowns to the global and regional boards and reads the global top back as
 * sorted rows. Rows are keyed by user id, so a player has one row on each board. The collection
 * sits above the two boards: it submits to both, reads from the global one, and chooses between a
 * new query and the list it kept. Failed reads come back as errors inside the result, for the
 * caller to test.
 */
#include "game/social/leader_board_db.h"

#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/social/friend_database.h"

namespace game::social {
namespace {

constexpr char kBoards[] = "scores/scores_";

// The pointer leads into the record, so it is valid only while the snapshot lives. It is null when
// the record is not an object, or when the member is absent or not a string.
const std::string* TextOf(const cloud::Snapshot& record, std::string_view member) {
    const Json* value = record.value.IsObject() ? record.value.Find(member) : nullptr;
    return value && value->IsString() ? &value->AsString() : nullptr;
}

}  // namespace

// The two constructors differ only in the end of the path: this one gives "scores/scores_global",
// and the region "vn" gives "scores/scores_vn".
LeaderBoardDB::LeaderBoardDB() : dbURL(std::string(kBoards) + "global") {}

LeaderBoardDB::LeaderBoardDB(const std::string& region)
    : leaderBoardType(LeaderBoardType::LOCAL), dbURL(std::string(kBoards) + region) {}

void LeaderBoardDB::SubmitScore(const UserRankingDTO& score) const {
    if (!FriendDatabase::IsFriendId(score.userId)) return Log::Warning("A score without a user is not submitted");
    // Every guest has the one id, so a guest's row would hold whichever guest played last.
    if (IsGuestUserId(score.userId)) return Log::Info("A guest's crowns are not submitted");
    FirebaseSDK::SaveRawJsonData(GetUserRankingPath(score.userId), ToJson(score));
}

// The id is taken by value because the coroutine goes on after the caller's own string may be
// gone. An id that fails the test gives an empty optional, not an error, and sends no query.
Task<cloud::Result<std::optional<UserRankingDTO>>> LeaderBoardDB::GetUserScore(std::string userId) const {
    if (!FriendDatabase::IsFriendId(userId)) co_return std::optional<UserRankingDTO>();
    const cloud::Result<cloud::Snapshot> record = co_await FirebaseSDK::GetData(GetUserRankingPath(userId));
    if (!record) co_return record.GetError();
    co_return cloud::ReadResult<std::optional<UserRankingDTO>>(record->value);
}

// The id, name and crown count are required, while a missing avatar becomes an empty string. The
// count must be an integer that fits an int, so 12 is taken, but 12.5 and 3000000000 are refused
// before the cast could change them.
std::optional<LeaderBoardCardData> LeaderBoardDB::CreateDataFromSnapshot(const cloud::Snapshot& record) {
    if (!record.Exists()) {
        Log::Warning("Null DataSnapshot record in UserScore.CreateScoreFromRecord.");
        return std::nullopt;
    }
    const std::string* id = TextOf(record, UserIDPath);
    const std::string* name = TextOf(record, UsernamePath);
    const Json* crown = record.value.IsObject() ? record.value.Find(ScorePath) : nullptr;
    if (!id || !name || !crown || !crown->IsInteger() || !std::in_range<int>(crown->AsInteger())) {
        Log::Warning("Invalid record format in UserScore.CreateScoreFromRecord.");
        return std::nullopt;
    }
    const std::string* avatar = TextOf(record, AvatarPath);
    return LeaderBoardCardData{.playerId = *id,
                               .avatarId = avatar ? *avatar : "",
                               .playerName = *name,
                               .crownNumber = static_cast<int>(crown->AsInteger())};
}

void SortByCrowns(std::vector<LeaderBoardCardData>& rows) {
    std::ranges::stable_sort(rows, std::greater{}, &LeaderBoardCardData::crownNumber);
    // Cutting after the sort drops the lowest counts: of 130 rows, the 30 at the end go.
    if (rows.size() > kMostRankedRows) rows.resize(kMostRankedRows);
}

// Guests and unreadable records are dropped after the query, so fewer than count rows may come
// back even when the board is full.
Task<TopRank> LeaderBoardDB::GetTopRank(int count) const {
    Log::Error("Get Top: {}", count);
    CoreAnalytic::LogEvent("start_querry_top_rank");
    cloud::Database* database = FirebaseSDK::GetDatabase();
    if (!database) co_return cloud::Error{cloud::ErrorCode::Unavailable, "The database is not open."};
    const cloud::Result<cloud::Snapshot> top = co_await database->GetLast(dbURL, ScorePath, count);
    if (!top) co_return top.GetError();
    CoreAnalytic::LogEvent("complete_query_top_rank");
    Log::Info("value: {}", top->value.Dump());

    std::vector<LeaderBoardCardData> rows;
    for (const cloud::Snapshot& child : top->Children()) {
        // The guests' row that earlier versions wrote stands for nobody.
        if (IsGuestUserId(child.key)) continue;
        if (auto row = CreateDataFromSnapshot(child)) rows.push_back(std::move(*row));
    }
    // The sort keeps the order of equal counts, so the reversal decides ties. Rows a, b, c with 5,
    // 7, 7 crowns become c, b, a and then sort to c, b, a; without it, b would come before c.
    std::ranges::reverse(rows);
    SortByCrowns(rows);
    co_return rows;
}

void LeaderBoardDBCollection::SubmitScore(const UserRankingDTO& score) const {
    globalDB.SubmitScore(score);
    localDB.SubmitScore(score);
}

// This is more than a test: the first call with caching on also starts the clock. Later calls
// compare whole and part minutes, so at 4.5 minutes the list may be reused and at 5.1 it is
// fetched.
bool LeaderBoardDBCollection::NeedFetchNewData() {
    if (!caching) return true;
    if (firstTime) {
        firstTime = false;
        lastTimeFetchLeaderBoard = Time::Utc();
        return true;
    }
    const std::chrono::duration<double, std::ratio<60>> since = Time::Utc() - lastTimeFetchLeaderBoard;
    return since.count() > minuteFetchLeaderBoard;
}

Task<TopRank> LeaderBoardDBCollection::GetTopScore(int count) {
    if (NeedFetchNewData()) {
        // The clock is set before the wait, so another call made meanwhile does not count the list
        // as stale. It gets the kept list, or runs its own query when there is none, as after
        // ClearCached.
        lastTimeFetchLeaderBoard = Time::Utc();
        co_return co_await Fetch(count);
    }
    if (cachedLeaderBoard) co_return *cachedLeaderBoard;
    co_return co_await Fetch(count);
}

Task<TopRank> LeaderBoardDBCollection::Fetch(int count) {
    TopRank top = co_await globalDB.GetTopRank(count);
    // A failed query returns its error to the caller and leaves the earlier list in place.
    if (top) cachedLeaderBoard = *top;
    co_return top;
}

}  // namespace game::social
