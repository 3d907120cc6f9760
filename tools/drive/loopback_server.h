#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// An HTTP server on 127.0.0.1 for the length of a test or a benchmark. A path that it was not told about gets a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// `path` starts with "/" and is matched as it arrives, escapes included.
    void serve(const std::string& path, const std::string& body);
    void redirect(const std::string& path, const std::string& location);
    /// Sends these very bytes. The connection then stays open, so an unfinished response stalls.
    void respond(const std::string& path, std::string response);

    std::string url(const std::string& path) const;
    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    void run();

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Runs frames, giving other threads real time between them, until `isDone` holds. False after ten seconds.
bool stepUntil(const std::function<bool()>& isDone);

}  // namespace engine
