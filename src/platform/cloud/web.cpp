/*
 * Turns a web address into a request, hands it to the device's Connector and follows the transfer
 * until it ends. Download answers at once when the address is malformed or there is no server;
 * otherwise it adds a Job. Each Receive phase polls the jobs, which report progress and settle
 * their answers, and then drops those that are settled.
 */
#include "platform/cloud/web.h"

#include <algorithm>

#include "platform/cloud/transport/connector.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::cloud {
namespace {

// Throws std::invalid_argument.
WebRequest ParseUrl(std::string_view url, const Endpoint& backEnd) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c >= 0x7F; })) {
        throw std::invalid_argument("a web address has no spaces or special characters");
    }
    // A bare path takes over the whole back-end endpoint and its choice of TLS. An empty host
    // passes here and is caught in Download.
    if (url.starts_with('/')) return {backEnd, backEnd.UsesTls(), std::string(url)};

    const bool tls = url.starts_with("https://");
    if (!tls && !url.starts_with("http://")) throw std::invalid_argument(fmt::format("\"{}\" is no web address", url));
    url.remove_prefix(url.find("//") + 2);
    const std::size_t slash = std::min(url.find('/'), url.size());
    Endpoint server = Endpoint::Parse(url.substr(0, slash), tls ? 443 : 80);
    // A full address of the back-end gets the configured endpoint, and with it the fingerprint.
    // Whether TLS is used still follows the scheme in the address.
    if (server.host == backEnd.host && server.port == backEnd.port) server = backEnd;
    return {server, tls, slash == url.size() ? "/" : std::string(url.substr(slash))};
}

Result<std::string> BodyOf(const Result<WebResponse>& response) {
    if (!response) return response.GetError();
    if (response->status == 200) return response->body;
    // Whatever else lies below 500 is Invalid, so a 302 is an error here and not followed, while a
    // 503 is Unavailable.
    const ErrorCode code = response->status == 404   ? ErrorCode::NotFound
                           : response->status == 429 ? ErrorCode::Throttled
                           : response->status < 500  ? ErrorCode::Invalid
                                                     : ErrorCode::Unavailable;
    return Error{code, fmt::format("The server answered with status {}.", response->status)};
}

}  // namespace

struct Web::Job {
    void Poll() {
        if (const std::size_t now = transfer->BytesReceived(); now != bytes) {
            bytes = now;
            movedAt = Time::Real();
            if (onProgress) Guard("a download's progress", [&] { onProgress(bytes); });
        }
        // The result is looked at before the clock, so a download that ends after a long silence
        // still succeeds. A stalled one is settled here, and its transfer is abandoned when
        // OnPhase erases the job.
        if (const auto response = transfer->TakeResult()) {
            answer.Resolve(BodyOf(*response));
        } else if (Time::Real() - movedAt > kCallTimeout) {
            answer.Resolve(Error{ErrorCode::Timeout, "The download has stalled."});
        }
    }

    // Download fills the first two members by position, so their order matters.
    std::unique_ptr<Transfer> transfer;
    std::function<void(std::size_t)> onProgress;
    Answer<std::string> answer;
    std::size_t bytes = 0;
    double movedAt = Time::Real();
};

Web& Web::Instance() {
    return Service<Web>();
}

Web::Web() = default;
Web::~Web() = default;

Answer<std::string> Web::Download(const std::string& url, DownloadOptions options) {
    WebRequest request;
    try {
        request = ParseUrl(url, Connection::Instance().GetEndpoint());
    } catch (const std::invalid_argument& error) {
        return Answer<std::string>::Resolved(Error{ErrorCode::Invalid, error.what()});
    }
    request.sizeLimit = options.sizeLimit;

    Connector* connector = Runtime::Current().FindService<Connector>();
    if (!connector || request.server.host.empty()) {
        return Answer<std::string>::Resolved(Error{ErrorCode::Unavailable, "There is no server to connect to."});
    }
    // Jobs are held by pointer because a progress callback may add one while another is inside
    // Poll: the vector may then move its elements, but not the running job.
    jobs.push_back(std::make_unique<Job>(connector->Get(request), std::move(options.onProgress)));
    return jobs.back()->answer;
}

void Web::OnPhase(Phase phase) {
    if (phase != Phase::Receive) return;
    // By index: a progress callback may start another download.
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->Poll();
    std::erase_if(jobs, [](const auto& job) { return job->answer.IsReady(); });
}

}  // namespace platform::cloud
