/*
 * Runs downloads on one worker thread, which starts with the first valid request. get() wraps the
 * callback through PendingCalls and queues a Transfer; the worker moves it to its running list,
 * drives all transfers through one curl multi handle, and reports a body only for a complete
 * transfer with a success status. The mutex guards the queue alone, because the running list
 * belongs to the worker until the destructor has joined it.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/pending_calls.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

struct Transfer {
    std::string url;
    HttpClient::Limits limits;
    HttpClient::Callback report;
    std::string body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Checked before storing, so the body never exceeds the limit. With a limit of 10 and 8 bytes
    // held, a chunk of 2 fits, while one of 3 aborts the transfer, which is then reported as
    // failed.
    if (transfer.body.size() + count > transfer.limits.bytes) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
}

CURL* makeHandle(Transfer& transfer) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Bounds the whole transfer, including name lookup and redirects, not just a silence.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.limits.time.count()));
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Quitting must not wait for a name server that does not answer.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    // Curl keeps this address, so the Transfer must not move from here on.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    return handle;
}

bool hasSuccessStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299; without a response the status stays 0 and fails.
    return status / 100 == 2;
}

/// The thread that runs all transfers side by side.
class Downloader {
public:
    ~Downloader() {
        thread_.request_stop();
        // Without the wakeup, the join could wait out a poll of up to a minute. Only after the
        // join may this thread touch running_, whose handles must leave the multi handle before
        // they are cleaned up.
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    void add(Transfer transfer) {
        const std::scoped_lock lock(mutex_);
        queued_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startQueued();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            reportFinished();
            // A wakeup sent before the poll begins makes it return at once, so a request added
            // after startQueued() is not left waiting.
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startQueued() {
        const std::scoped_lock lock(mutex_);
        for (Transfer& transfer : queued_) curl_multi_add_handle(multi_.get(), makeHandle(transfer));
        // Splicing relinks the list nodes without moving the transfers, so the addresses given to
        // curl stay valid.
        running_.splice(running_.end(), queued_);
    }

    void reportFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            CURL* handle = message->easy_handle;
            const bool succeeded = message->data.result == CURLE_OK && hasSuccessStatus(handle);
            const auto transfer = std::ranges::find(running_, handle, [](auto& each) { return each.handle.get(); });
            // Removing the handle invalidates the message, so its result and handle are read
            // beforehand.
            curl_multi_remove_handle(multi_.get(), handle);
            transfer->report(succeeded ? std::optional(std::move(transfer->body)) : std::nullopt);
            running_.erase(transfer);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::list<Transfer> queued_;
    std::list<Transfer> running_;
    // Declared last, so that the thread starts only once everything it uses exists.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace

struct HttpClient::State {
    Limits limits;
    PendingCalls<std::optional<std::string>> calls;
    // Declared after calls and so destroyed first: the worker has been joined before calls goes.
    std::optional<Downloader> downloader;
};

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : state_(std::make_unique<State>()) {
    state_->limits = limits;
}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Callback done) {
    // A refused address is answered through the wrapper too, which keeps the callback from running
    // inside get().
    Callback report = state_->calls.add(std::move(done));
    if (!isWebUrl(url)) return report(std::nullopt);

    // The static makes this happen once, before the first Downloader creates its multi handle.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!state_->downloader) state_->downloader.emplace();
    state_->downloader->add({url, state_->limits, std::move(report)});
}

bool isWebUrl(std::string_view url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, so that bytes of 128 and above do not count as negative and thus as
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

}  // namespace engine
