/*
 * Exercises the game's small shared helpers one at a time through what a caller can observe. Tests
 * on the Foundation fixture share a simulated device: they create objects, call a helper, then
 * move time on with device.Step or device.Run before looking, because delayed calls and
 * destruction take effect as the device advances. Tests of plain data, such as polygons, JSON,
 * CSV, text and dates, need no device and compare return values directly.
 */
#include <gmock/gmock.h>

#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/foundation/csv_parser.h"
#include "game/foundation/event_dispatcher.h"
#include "game/foundation/math_helper.h"
#include "game/foundation/named_calls.h"
#include "game/foundation/retry_helper.h"
#include "game/foundation/serializable_dictionary.h"
#include "game/foundation/string_extensions.h"
#include "game/foundation/string_utils.h"
#include "game/foundation/timeout_helper.h"
#include "game/foundation/triangulator.h"
#include "platform/engine/scenes.h"
#include "support/test_device.h"

namespace game::core {
namespace {

using testing::ElementsAre;
using Foundation = support::DeviceTest;

// Each type passes itself to its base and adds nothing, so the singleton test sees only what the
// base does.
struct Manager : Singleton<Manager> {};
struct FastManager : FastSingleton<FastManager> {};

TEST_F(Foundation, CancellingANamedCallCancelsEveryCopyStillWaitingAndNoOther) {
    Component& runner = CreateObject("runner").Add<Component>();
    NamedCalls calls{runner};
    std::string story;
    calls.Invoke("EndStun", 1, [&] { story += "end "; });
    calls.Invoke("EndStun", 2, [&] { story += "end "; });
    calls.Invoke("Hide", 2, [&] { story += "hide "; });
    // Ten steps end before the shorter delay, so both EndStun calls are still waiting when Cancel
    // has to remove them together.
    device.Step(10);
    EXPECT_TRUE(calls.IsPending("EndStun"));
    calls.Cancel("EndStun");
    EXPECT_FALSE(calls.IsPending("EndStun"));
    // Hiding the runner must not drop the call still waiting on it; the 200 steps then carry time
    // past its delay of 2.
    runner.Self().Hide();
    device.Step(200);
    EXPECT_EQ(story, "hide ") << "a named call outlives deactivation, as any delayed call does";
    EXPECT_FALSE(calls.IsPending("Hide"));
}

TEST_F(Foundation, ASecondSingletonGivesWayAndADestroyedOneIsReplaced) {
    const Ref<Object> first = CreateObject("first"), second = CreateObject("second"), third = CreateObject("third");
    EXPECT_FALSE(FastManager::Instance());
    for (const Ref<Object>& object : {first, second}) object->Add<Manager>();
    // A surplus Manager takes its whole object with it, while a surplus FastManager removes only
    // itself. That is why second is expected to be gone, but third can still be asked for its
    // component.
    for (const Ref<Object>& object : {first, third}) object->Add<FastManager>();
    device.Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(third->GetComponent<FastManager>());
    EXPECT_EQ(first, &Manager::Instance()->Self());

    // This removes both surviving instances. Instance then yields nothing, whereas InstanceSafe
    // builds a replacement on an object named after the type.
    first->Destroy();
    device.Step();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(FastManager::InstanceSafe()->Self().name, "FastManager");
}

TEST_F(Foundation, AListenerThatLeavesFailsOrDiesCostsNoOtherItsCall) {
    Referable leaver, failer, steady;
    auto victim = std::make_unique<Referable>();
    std::string heard;
    const auto listen = [&](
                            const Referable* owner, char mark, std::function<void()> then = [] {}) {
        EventDispatcher::RegisterListener(EventID::ChangeSkill, owner,
                                          [&heard, mark, then = std::move(then)](auto&&...) {
                                              // The mark is written before the extra action runs,
                                              // so a listener that throws still shows that it was
                                              // called.
                                              heard += mark;
                                              then();
                                          });
    };
    listen(&leaver, 'l', [&] {
        // Both changes happen in the middle of a dispatch: the running listener removes itself and
        // destroys the owner of the next one, whose mark must then never appear.
        EventDispatcher::RemoveListener(EventID::ChangeSkill, &leaver);
        victim.reset();
    });
    listen(victim.get(), 'v');
    listen(&failer, 'f', [] { throw std::runtime_error("oops"); });
    listen(&steady, 's');
    listen(&steady, 't');

    EventDispatcher::PostEvent(EventID::ChangeSkill);
    // Takes away one registration, not every one the owner has: 's' goes and 't' stays. The first
    // post gives "lfst" and the second adds only "t", which also shows that the listener that
    // threw is no longer registered.
    EventDispatcher::RemoveListener(EventID::ChangeSkill, &steady);
    EventDispatcher::PostEvent(EventID::ChangeSkill);
    EXPECT_EQ(heard, "lfstt");
    EventDispatcher::ClearAllListener();
    EventDispatcher::PostEvent(EventID::ChangeSkill);
    EXPECT_EQ(device.Logged("PostEvent, event : ChangeSkill, no listener for this event"), 1);
}

TEST_F(Foundation, PoolsReuseWhatIsFreeAndSkipWhatWasDestroyed) {
    auto& manager = CreateObject("pools").Add<PoolingManager>();
    manager.vfxPoolingInfo = {{.countStartSpawn = 2}};
    device.Step();
    // Destroys one of the two objects spawned at the start, so the pool has to pass over a dead
    // entry to reach the spare.
    manager.Self().Child(0).Destroy();
    device.Step();

    const Ref<Object> spare = manager.Self().Child(0);
    EXPECT_EQ(manager.GetVFX(NamePrefabPool::None, Vec3(1, 2, 3)), spare);
    EXPECT_EQ(spare->Position(), Vec3(1, 2, 3));
    // The spare is now in use, so a second request has to be met by another object.
    EXPECT_NE(manager.GetVFX(NamePrefabPool::None), spare);
    EXPECT_FALSE(manager.GetObject(NamePrefabPool::None));
    // The delayed disable is overtaken by DisableAllObject, and the spare is then handed out
    // again. The old timer must not switch it off in its new use, hence the run of 2, past the
    // delay of 1.
    manager.DisableObjectWithTime(spare, 1);
    manager.DisableAllObject();
    EXPECT_EQ(manager.GetVFX(NamePrefabPool::None), spare);
    device.Run(2);
    EXPECT_TRUE(spare->IsActive());

    auto& pool = manager.Self().Add<ObjectPool>();
    pool.contents = {{"ball", {}}};
    const Ref<Object> ball = pool.GetItem("ball");
    // Until the delay of 1 has passed the ball still counts as taken, so the next request gets a
    // different one. After 1.1 the first ball is handed out again.
    pool.Despaw(ball, 1);
    EXPECT_NE(pool.GetItem("ball"), ball);
    device.Run(1.1);
    EXPECT_EQ(pool.GetItem("ball"), ball);
    EXPECT_FALSE(pool.GetItem("cube"));
}

TEST_F(Foundation, ATimeOutOutlivesItsSceneUnlessStopped) {
    device.catalogue->scenes["Next"] = {};
    int fired = 0;
    TimeoutHelper::Instance().StartTimeOut(1, [&] { ++fired; });
    TimeoutHelper::Instance().StartTimeOut(3, [&] { ++fired; });
    // The scene changes while both timeouts are waiting. The first fires at 1, the stop at 2
    // cancels the one due at 3, and the last run goes on to 4 to show that it stays silent.
    Scenes::Instance().Load("Next");
    device.Run(2);
    TimeoutHelper::Instance().StopTimeOut();
    device.Run(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(Foundation, RetriesPauseLongerEachTimeAndThenGiveUp) {
    std::vector<long> runsAt;
    // Four retries make five runs. The pauses between them are 2, 3, 5 and 5, giving starts at 0,
    // 2, 5, 10 and 15; the last failure then surfaces as the single fault.
    CreateObject("caller").StartRoutine(RetryHelper::RetryOnExceptionAsync(4, [&]() -> Routine {
        runsAt.push_back(std::lround(Time::Real()));
        throw std::runtime_error("no luck");
        // Never reached, but it makes the lambda a coroutine, so the exception is thrown when the
        // routine runs and not when it is created.
        co_return;
    }));
    device.Run(30);
    EXPECT_THAT(runsAt, ElementsAre(0, 2, 5, 10, 15));
    EXPECT_THAT(device.TakeFaults(), ElementsAre(testing::HasSubstr("no luck")));
}

TEST_F(Foundation, RandomPicksStayWithinWhatExists) {
    // Asking for 6 numbers out of 3 gives each of the three once, neither repeating nor failing.
    EXPECT_THAT(MathHelper::GetRandomIntList(6, 3), testing::UnorderedElementsAre(0, 1, 2));
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{0, 0, 4};
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(MathHelper::PointInTriangle(MathHelper::GetPointInTriangle(a, b, c), a, b, c));
    // Height is ignored, and a point on the edge counts as inside: x + z = 4 lies exactly on the
    // side from b to c. The next point has a sum of 6 and is outside.
    EXPECT_TRUE(MathHelper::PointInTriangle({2, 9, 2}, a, b, c));
    EXPECT_FALSE(MathHelper::PointInTriangle({3, 0, 3}, a, b, c));
}

TEST(Triangulator, CoversAConcavePolygonWhicheverWayItWinds) {
    // An L shape: a 2 by 2 square without one 1 by 1 corner, so its area is 3. A triangle laid
    // across the notch would spoil the sum.
    std::vector<Vec2> points{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(points)) {
        const std::vector<int> indices = Triangulator(points).Triangulate();
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 corner = points[indices[i]];
            // Half the determinant of two edge vectors is a triangle's area. Its sign depends on
            // the winding, so the absolute value lets one check serve both directions.
            area += std::abs(
                        glm::determinant(glm::mat2(points[indices[i + 1]] - corner, points[indices[i + 2]] - corner))) /
                    2;
        }
        EXPECT_FLOAT_EQ(area, 3);
    }
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 1}}).Triangulate().empty());
}

TEST(SerializableDictionary, KeepsItsOrderAndWhatItCannotPair) {
    using Map = SerializableDictionary<int, std::string>;
    // Keys 2 and 1 must come back unsorted, and a key without a value must survive the round trip.
    // A repeated key is refused instead.
    for (const char* text : {R"({"keys":[2,1],"values":["b","a"]})", R"({"keys":[1],"values":[]})"}) {
        EXPECT_EQ(ToJson(ParseJson<Map>(text)).Dump(), text);
    }
    EXPECT_THROW(ParseJson<Map>(R"({"keys":[1,1],"values":["a","b"]})"), JsonError);
}

TEST(Csv, FollowsItsGrammar) {
    // The cases cover, in turn: empty fields, a blank line as an empty row and a kept leading
    // space; doubled quotes, a quoted comma and a quote inside a bare field; a quoted line break,
    // which becomes \r\n, with no extra row for the final newline; and text after a closing quote,
    // where the rest of the line, comma and break included, joins the field.
    const std::pair<const char*, std::vector<CsvRow>> cases[] = {
        {"a,,b\r\n\n a,", {{"a", "", "b"}, {}, {" a", ""}}},
        {R"("x,""y",z"z)", {{"x,\"y", "z\"z"}}},
        {"\"two\nlines\",b\n", {{"two\r\nlines", "b"}}},
        {R"("a"b,c)", {{"ab,c\r\n"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvParser2::Parse(text), rows) << text;
}

TEST(Texts, AreConvertedByCharacterAndNotByByte) {
    using S = StringExtensions;
    EXPECT_EQ(StringUtils::ConvertToUnsign("Đặng Thị Hường"), "Dang Thi Huong");
    EXPECT_EQ(S::FirstCharToUpper("đặNG o'NEIL"), "Đặng O'neil");
    EXPECT_EQ(S::TruncateString("Hường", 5), "Hường");
    // The limit counts characters kept, not the final length: three letters stay and the dots come
    // on top.
    EXPECT_EQ(S::TruncateString("Hường", 3), "Hườ...");
    EXPECT_THAT(S::ToList(" a, b,,a "), ElementsAre("a", "b"));
    // Words lose their punctuation and capitals before they are encoded, so "Hi," gives the text
    // that decodes to "hi" below.
    EXPECT_THAT(S::SplitWords("Hi, THERE!"), ElementsAre("aGk=", "dGhlcmU="));
    EXPECT_EQ(S::Base64Decode("aGk="), "hi");
    EXPECT_THROW(S::Base64Decode("a!"), std::invalid_argument);
    EXPECT_EQ(S::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Dates, ComeBackAsWrittenOrAsTheFallback) {
    const auto read = [](const char* text) {
        return StringExtensions::FormatDateTime(StringExtensions::ConvertToDateTime(text, UtcTime{}));
    };
    EXPECT_EQ(read("2030-01-31T08:05:09.1234567Z"), "2030-01-31T08:05:09.1234567Z");
    // A space may replace the T, missing seconds become zero, and the offset is taken off to give
    // UTC: 08:05 at +07:00 is 01:05.
    EXPECT_EQ(read("2030-01-31 08:05+07:00"), "2030-01-31T01:05:00.0000000Z");
    // Impossible days and hours, trailing characters and a year as far off as 9999 all give the
    // fallback, with no exception.
    for (const char* bad : {"", "soon", "2030-02-30", "2030-01-31T25:00", "9999-01-01", "2030-01-31x"}) {
        EXPECT_EQ(read(bad), "1970-01-01T00:00:00.0000000Z") << bad;
    }
}

}  // namespace
}  // namespace game::core
