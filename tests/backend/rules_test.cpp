/*
 * Tries reads and writes as devices with different ties to one user, and checks which ones the
 * database lets through. A path template goes through Fill to become a real path, Try turns the
 * call into an outcome word such as "ok" or "Denied", and ExpectAll compares that word with the
 * expected one. The attempts of a list run in order on one seeded server, so an accepted write is
 * what the next attempt meets. Tests of refusals end by comparing the seeded paths with their
 * seeds, since an outcome word alone would not show a write that went through.
 */
#include "backend/prelude.h"
#include "support/cloud_test.h"

namespace backend {
namespace {

using namespace support;

// In paths, {U} is the owner, {F} their accepted friend, {R} a user who has asked to be one, and {X} a stranger.
class AccessRules : public CloudTest {
protected:
    // With the value left out, a "set" writes null, which removes what is there. Most of the
    // forbidden sets are therefore attempted deletions.
    struct Attempt {
        net::Device& who;
        std::string verb;
        std::string path;
        std::string value = "null";
    };

    // The devices and the seeds are members, so they exist before this body runs and Fill can
    // already ask for ids. The seeds are written on the server itself rather than through a
    // device's call.
    AccessRules() {
        for (const auto& [path, value] : initial) server.Write(Fill(path), value);
    }

    // Seeds, attempts and expectations all pass through here, so they agree on the ids. The
    // template is known only at run time, hence fmt::runtime. A path without braces comes out as
    // it went in, and a placeholder other than these four makes fmt throw.
    std::string Fill(const std::string& path) {
        return fmt::format(fmt::runtime(path), fmt::arg("U", IdOf(owner)), fmt::arg("F", IdOf(pal)),
                           fmt::arg("R", IdOf(asker)), fmt::arg("X", IdOf(stranger)));
    }

    // A verb that matches none of the comparisons is taken as "listen", a misspelled one too.
    std::string Try(const Attempt& attempt) {
        const std::string path = Fill(attempt.path);
        if (attempt.verb == "get") return Outcome(Call(attempt.who, &Database::Get, path));
        if (attempt.verb == "exists") return Outcome(Call(attempt.who, &Database::Exists, path));
        if (attempt.verb == "top") return Outcome(Call(attempt.who, &Database::GetLast, path, "crown", 10));
        if (attempt.verb == "set") return Outcome(Call(attempt.who, &Database::Set, path, Json::Parse(attempt.value)));
        // A listener has no outcome of its own, so its first event decides. The cluster has to run
        // before that event can arrive, and at(0) throws if none did, so silence never counts as
        // "ok".
        const auto& seen = Watch(attempt.who, path);
        cluster.Run(0.5);
        return seen.at(0) == "Denied" ? "Denied" : "ok";
    }

    // A mismatch does not stop the list, so later attempts may then start from a state they were
    // not written for. The message shows the path with its placeholders, as it stands in the list.
    void ExpectAll(const std::string& outcome, const std::vector<Attempt>& attempts) {
        for (const Attempt& attempt : attempts) {
            EXPECT_EQ(Try(attempt), outcome) << attempt.verb << " " << attempt.path << " " << attempt.value;
        }
    }

    // Looks at the seeded paths. The null seeded for the stranger under the owner's friends is
    // there for this: a link slipped in there would no longer read as null.
    void ExpectNothingChanged() {
        for (const auto& [path, value] : initial) EXPECT_EQ(server.Read(Fill(path)), value) << path;
    }

    net::Device& owner = AddUser();
    net::Device& pal = AddUser();
    net::Device& asker = AddUser();
    net::Device& stranger = AddUser();
    net::Device& guest = AddPhone();
    // A status of 0 is an open request and 2 an accepted link. The friend's link stands on both
    // sides, while the asker's stands only under the owner, waiting for an answer.
    const Json::Members initial = R"({
        "userDatas/usersActiveData/{U}": {"coin": 5},
        "userDatas/userDeviceId/{U}": "device",
        "roomData/ABCDEF": {"roomName": "fun"},
        "friendData/{U}/{F}": {"name": "F", "status": 2},
        "friendData/{F}/{U}": {"name": "U", "status": 2},
        "friendData/{U}/{R}": {"name": "R", "status": 0},
        "friendData/{U}/{X}": null,
        "inviteData/{U}": {"roomData": {"port": 1}},
        "scores/scores_global/{U}": {"crown": 3}
    })"_json.AsObject();
};

// Many entries differ in one point from something the next test allows. Room ABCDEF passes there,
// while five letters or a digit fail here. A crown of -1 passes, but 1.5, "1", a missing crown and
// 4000000000, which is past the 2147483647 of a signed 32-bit integer, do not. A stranger may ask
// with status 0 but not declare the link accepted, whether as 2, 2.0 or "2".
TEST_F(AccessRules, ForbiddenAccessesAreRefusedAndChangeNothing) {
    // clang-format off
    ExpectAll("Denied", {
        {owner, "get", "userDatas"},
        {owner, "get", "userDatas/usersActiveData"},
        {owner, "set", "userDatas/usersActiveData"},
        {owner, "get", ".users/{U}"},
        {owner, "set", ".signIns/digest", R"("somebody")"},
        {owner, "set", "elsewhere/{U}", "1"},
        {stranger, "get", "userDatas/usersActiveData/{U}"},
        {stranger, "get", "userDatas/usersActiveData/{U}/coin"},
        {stranger, "listen", "userDatas/usersActiveData/{U}"},
        {stranger, "exists", "userDatas/usersActiveData/{U}/coin"},
        {stranger, "exists", "userDatas/userDeviceId/{U}"},
        {pal, "set", "userDatas/usersActiveData/{U}/coin", "0"},
        {stranger, "set", "userDatas/userDeviceId/{U}"},
        {guest, "exists", "userDatas/usersActiveData/{U}"},
        {guest, "set", "userDatas/usersActiveData/GuestWmtfBv6795", "1"},

        {owner, "get", "roomData"},
        {guest, "listen", "roomData"},
        {guest, "top", "roomData"},
        {guest, "set", "roomData"},
        {guest, "get", "roomData/ABCDE"},
        {guest, "set", "roomData/ABCDE1", "1"},

        {owner, "get", "friendData"},
        {pal, "get", "friendData/{U}"},
        {pal, "get", "friendData/{U}/{F}"},
        {pal, "set", "friendData/{U}"},
        {pal, "set", "friendData/{U}/{R}"},
        {stranger, "set", "friendData/{U}/{F}/name", R"("X")"},
        {stranger, "set", "friendData/{U}/{X}", R"({"status": 2})"},
        {stranger, "set", "friendData/{U}/{X}", R"({"status": 2.0})"},
        {stranger, "set", "friendData/{U}/{X}", R"({"status": "2"})"},
        {stranger, "set", "friendData/{X}/{U}", R"({"status": 0})"},
        {stranger, "set", "friendData/{X}", R"({"anybody": {"status": 2}})"},
        {asker, "set", "friendData/{U}/{R}/status", "2"},
        {guest, "set", "friendData/{U}/GuestWmtfBv6795", R"({"status": 0})"},

        {pal, "get", "inviteData/{U}/roomData"},
        {asker, "set", "inviteData/{U}/roomData", R"({"port": 2})"},
        {stranger, "set", "inviteData/{U}/roomData"},
        {guest, "set", "inviteData/{U}/roomData", R"({"port": 2})"},
        {owner, "set", "inviteData/{U}/roomData", R"({"port": 2})"},

        {guest, "get", "scores/scores_global/{U}"},
        {guest, "top", "scores/scores_global"},
        {owner, "set", "scores/scores_global"},
        {stranger, "set", "scores/scores_global/{U}", R"({"crown": 0})"},
        {owner, "set", "scores/scores_global/{U}", R"({"crown": 1.5})"},
        {owner, "set", "scores/scores_global/{U}", R"({"crown": 4000000000})"},
        {owner, "set", "scores/scores_global/{U}", R"({"userName": "U"})"},
        {guest, "set", "scores/scores_global/GuestOther", R"({"crown": 1})"},
        {guest, "set", "scores/scores_global/GuestWmtfBv6795", R"({"crown": "1"})"},
    });
    // clang-format on
    ExpectAll("TooLarge", {{guest, "set", "roomData/ABCDEF/roomName", Json(std::string(9000, 'x')).Dump()}});
    // Covers the oversized room name as well: 9000 letters and two quotes were sent to a seeded
    // room, whose name must still be "fun".
    ExpectNothingChanged();
}

// The order matters, as each step relies on the ones before. The stranger's status 2 under the
// owner, refused in the test above, passes here because the owner has by then written a link under
// the stranger and accepted the request. The invitations pass only after that. Removing the
// invitation twice shows that removing what is already gone is no error, and the removals of
// friends come last because they undo the links.
TEST_F(AccessRules, WhatTheGameDoesIsAllowed) {
    // clang-format off
    ExpectAll("ok", {
        {owner, "set", "userDatas/usersUnlockedDatas/{U}", R"({"characterUnlocked": ["0"]})"},
        {owner, "listen", "userDatas/userDeviceId/{U}"},
        {guest, "set", "roomData/NNNNNA", R"({"roomName": "fun"})"},
        {guest, "get", "roomData/ABCDEF"},
        {guest, "set", "roomData/ABCDEF"},
        {guest, "set", "scores/scores_vn/GuestWmtfBv6795", R"({"crown": 1})"},
        {owner, "set", "scores/scores_vn/{U}", R"({"crown": -1})"},
        {stranger, "top", "scores/scores_global"},
        {stranger, "get", "scores/scores_global/{U}"},

        // A request is made, closed unanswered, made again and accepted; then each side confirms and invites.
        {stranger, "set", "friendData/{U}/{X}", R"({"name": "X", "status": 0})"},
        {owner, "set", "friendData/{U}/{X}/status", "1"},
        {stranger, "set", "friendData/{U}/{X}", R"({"name": "X", "status": 0})"},
        {owner, "set", "friendData/{X}/{U}", R"({"name": "U", "status": 2})"},
        {owner, "set", "friendData/{U}/{X}/status", "2"},
        {stranger, "set", "friendData/{U}/{X}", R"({"name": "X", "status": 2})"},
        {stranger, "set", "inviteData/{U}/roomData", R"({"port": 2})"},
        {owner, "set", "inviteData/{X}/roomData", R"({"port": 3})"},
        {owner, "listen", "inviteData/{U}/roomData"},
        {owner, "set", "inviteData/{U}/roomData"},
        {owner, "set", "inviteData/{U}/roomData"},

        {owner, "get", "friendData/{U}"},
        {owner, "set", "friendData/{U}/{R}"},
        {owner, "set", "friendData/{F}/{U}"},
        {owner, "set", "friendData/{U}"},
    });
    // clang-format on
    EXPECT_EQ(server.Read(Fill("friendData/{U}")), Json());
    // A stranger may ask whether the whole record exists, though the same question about the coin
    // inside it is refused above.
    EXPECT_TRUE(*Call(stranger, &Database::Exists, Fill("userDatas/usersActiveData/{U}")));
    // No active data is seeded for the friend, so the answer is a plain false rather than a
    // refusal.
    EXPECT_FALSE(*Call(stranger, &Database::Exists, Fill("userDatas/usersActiveData/{F}")));
}

// The owner sends a new name to two friend lists, but the stranger's holds no link to the owner.
// That path is passed over and the update still succeeds; writing it would leave a link there with
// nothing but a name.
TEST_F(AccessRules, ProfileNewsSkipsAFriendWhoDroppedTheLink) {
    const Json::Members news{{Fill("friendData/{F}/{U}/name"), "New"}, {Fill("friendData/{X}/{U}/name"), "New"}};
    // Watching starts before the update, and the reference is read again at the end, after the
    // cluster has run.
    const auto& seenByStranger = Watch(stranger, Fill("friendData/{X}"));
    EXPECT_EQ(Outcome(Call(owner, &Database::Update, news)), "ok");
    cluster.Run(0.5);
    EXPECT_EQ(server.Read(Fill("friendData/{F}/{U}/name")), "New");
    EXPECT_EQ(server.Read(Fill("friendData/{X}")), Json());
    // The single null is the state at the start. A second entry would mean that the skipped path
    // had still been announced.
    EXPECT_EQ(seenByStranger, std::vector{Json()});
}

// The room name is open to others, but the device id belongs to the owner. If the update were
// applied path by path, the room would already be called "mine" when the second path was refused.
TEST_F(AccessRules, OneForbiddenPathRefusesTheWholeUpdate) {
    const Json::Members update{{"roomData/ABCDEF/roomName", "mine"}, {Fill("userDatas/userDeviceId/{U}"), "mine"}};
    EXPECT_EQ(Outcome(Call(stranger, &Database::Update, update)), "Denied");
    ExpectNothingChanged();
}

}  // namespace
}  // namespace backend
