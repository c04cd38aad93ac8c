// Plain downloads over HTTP and HTTPS.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/connection.h"

namespace platform::cloud {

struct DownloadOptions {
    std::size_t sizeLimit = 4 << 20;
    std::function<void(std::size_t bytes)> onProgress;
};

class Web final : public System {
public:
    static Web& Instance();

    Web();
    ~Web() override;

    // The body at "http[s]://host[:port]/path", or at a bare "/path" on the back-end, such as "/config". Any status
    // but 200 is an error, and so is a download that stalls for kCallTimeout.
    Answer<std::string> Download(const std::string& url, DownloadOptions options = {});

    // The same, read as a JSON record. A body of another shape is an Invalid error.
    template <class T>
    Task<Result<T>> DownloadJson(std::string url) {
        const Result<std::string> body = co_await Download(url);
        if (!body) co_return body.GetError();
        try {
            co_return ParseJson<T>(*body, url);
        } catch (const JsonError& error) {
            co_return Error{ErrorCode::Invalid, error.what()};
        }
    }

    void OnPhase(Phase phase) override;

private:
    struct Job;

    std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace platform::cloud
