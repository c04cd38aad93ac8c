// The crown boards in the cloud database: each crown change is written to the global board and to the region's, and
// the global board's top is read for the ranking screen.
#pragma once

#include "game/data/records/social_data.h"
#include "platform/cloud/database.h"

namespace game::social {

BOOST_DEFINE_ENUM_CLASS(LeaderBoardType, GLOBAL, LOCAL)

using TopRank = cloud::Result<std::vector<LeaderBoardCardData>>;

// The screen shows no more rows than this.
inline constexpr std::size_t kMostRankedRows = 100;

class LeaderBoardDB {
public:
    static constexpr char UserIDPath[] = "userId";
    static constexpr char UsernamePath[] = "userName";
    static constexpr char ScorePath[] = "crown";
    static constexpr char AvatarPath[] = "avatarId";

    // The global board.
    LeaderBoardDB();
    explicit LeaderBoardDB(const std::string& region);

    const std::string& DBUrl() const { return dbURL; }
    std::string GetUserRankingPath(const std::string& userId) const { return dbURL + "/" + userId; }

    void SubmitScore(const UserRankingDTO& score) const;
    Task<cloud::Result<std::optional<UserRankingDTO>>> GetUserScore(std::string userId) const;
    // Highest first, equal counts in the reverse of the database's order, at most kMostRankedRows. Records that do not
    // read as a row are left out.
    Task<TopRank> GetTopRank(int count) const;
    static std::optional<LeaderBoardCardData> CreateDataFromSnapshot(const cloud::Snapshot& record);

    LeaderBoardType leaderBoardType = LeaderBoardType::GLOBAL;

private:
    std::string dbURL;
};

// Sorts highest first, keeping the order of equal counts, and keeps the first kMostRankedRows.
void SortByCrowns(std::vector<LeaderBoardCardData>& rows);

// The two boards, and the top list that the ranking screen may reuse for a few minutes.
class LeaderBoardDBCollection : public Actor {
public:
    static LeaderBoardDBCollection& Instance() { return Service<LeaderBoardDBCollection>(); }

    static constexpr float minuteFetchLeaderBoard = 5;

    void SubmitScore(const UserRankingDTO& score) const;
    Task<cloud::Result<std::optional<UserRankingDTO>>> GetUserRankingDTO(const std::string& userId) const {
        return globalDB.GetUserScore(userId);
    }
    Task<TopRank> GetTopScore(int count);
    bool NeedFetchNewData();
    void ClearCached() { cachedLeaderBoard.reset(); }

    std::string testRegion = "vn";
    LeaderBoardDB globalDB;
    LeaderBoardDB localDB{testRegion};
    int number = 200;      // records that the top query asks for
    bool caching = false;  // whether the cached top list may be reused
    bool firstTime = true;

private:
    Task<TopRank> Fetch(int count);

    UtcTime lastTimeFetchLeaderBoard{};
    std::optional<std::vector<LeaderBoardCardData>> cachedLeaderBoard;
};

}  // namespace game::social
