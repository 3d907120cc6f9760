#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Fetches http and https addresses on a thread of its own, bounded in time and size.
class HttpClient {
public:
    /// The body, or nothing on any failure.
    using Callback = std::function<void(std::optional<std::string>)>;

    struct Limits {
        std::chrono::milliseconds time = std::chrono::seconds(30);
        std::size_t bytes = 16 << 20;
    };

    HttpClient();
    explicit HttpClient(Limits limits);
    /// Abandons the requests under way; their callbacks never run.
    ~HttpClient();

    /// Calls back on the engine thread, never from within this call.
    void get(const std::string& url, Callback done);

private:
    struct State;
    std::unique_ptr<State> state_;
};

HttpClient& http();

/// Whether the text is an http or https address.
bool isWebUrl(std::string_view url);

}  // namespace engine
