// A fixture with a back-end and any number of phones.
#pragma once

#include <deque>

#include "platform/cloud/auth.h"
#include "platform/cloud/database.h"
#include "support/test_cloud.h"
#include "support/test_cluster.h"

namespace platform::engine {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}
}  // namespace platform::engine

namespace support {

inline Json operator""_json(const char* text, std::size_t size) {
    return Json::Parse({text, size});
}

// "ok", or the name of the error.
template <class T>
std::string Outcome(const cloud::Result<T>& result) {
    return result ? "ok" : EnumName(result.GetError().code);
}

class CloudTest : public testing::Test, public Referable {
protected:
    static constexpr char kPassword[] = "correct horse";

    // Give it a folder, and a later phone with the same one is this phone restarted.
    net::Device& AddPhone(const std::filesystem::path& dataFolder = {}) {
        const std::string host = fmt::format("10.0.0.{}", cluster.Devices().size());
        return server.Connect(cluster.Add({host, host, {.latency = 0.02}, {.dataFolder = dataFolder}}));
    }

    template <class T>
    cloud::Result<T> Await(const cloud::Answer<T>& answer) {
        EXPECT_TRUE(cluster.RunUntil([&] { return answer.IsReady(); }, 2 * cloud::kCallTimeout));
        return answer.Result();
    }

    // Call(phone, &Database::Get, "some/path") calls that on the phone's service, and waits for the answer.
    template <class Client, class Method, class... Args>
    auto Call(net::Device& phone, Method Client::* method, Args... args) {
        return Await(phone.Do([&] { return (Client::Instance().*method)(args...); }));
    }

    net::Device& AddUser(const std::filesystem::path& dataFolder = {}) {
        net::Device& phone = AddPhone(dataFolder);
        EXPECT_TRUE(Call(phone, &cloud::Auth::SignInAnonymously));
        return phone;
    }

    static std::optional<cloud::User> UserOf(net::Device& phone) {
        return phone.Do([] { return cloud::Auth::Instance().CurrentUser(); });
    }
    static std::string IdOf(net::Device& phone) { return UserOf(phone).value().id; }

    // What a value listener reports, in order. An error is its name.
    const std::vector<Json>& Watch(net::Device& phone, const std::string& path) {
        const auto note = [&seen = reports.emplace_back()](const cloud::Result<cloud::Snapshot>& report) {
            seen.push_back(report ? report->value : Outcome(report));
        };
        phone.Do([&] { cloud::Database::Instance().OnValue(path, this, note); });
        return reports.back();
    }

    std::deque<std::vector<Json>> reports;
    TempFolder folder;
    TestCluster cluster;
    TestCloud server{cluster, "cloud.test"};
};

}  // namespace support
