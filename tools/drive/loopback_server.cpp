/*
 * Answers HTTP requests on one background thread, one connection at a time, with bytes registered
 * beforehand under the request's path. The test's own thread fills the map of responses and reads
 * the list of requests while that thread looks up and appends, so a mutex guards both. Shutting
 * down the listening socket ends the accept loop, and only then can the thread be joined. A
 * separate helper steps the engine's frames while such work goes on.
 */
#include "tools/drive/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/director.h"

namespace engine {
namespace {

// `headers` is either empty or whole lines that each end in CRLF, as the one from redirect() does;
// the blank line before the body is added here.
std::string makeResponse(std::string_view status, std::string_view headers, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\n{}Connection: close\r\nContent-Length: {}\r\n\r\n{}", status, headers,
                       body.size(), body);
}

// Takes one byte at a time and stops at the blank line, when the client closes, or when the
// receive timeout passes. "GET /a HTTP/1.1" gives "/a", and a connection that sends nothing gives
// an empty path.
std::string readPath(int connection) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && ::recv(connection, &byte, 1, 0) == 1;) request += byte;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port is left zero, so the system picks a free one, and getsockname() reads it back for
    // url().
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener_, generic, length) != 0 || ::listen(listener_, SOMAXCONN) != 0) std::abort();
    ::getsockname(listener_, generic, &length);
    port_ = ntohs(address.sin_port);
    // Starts last, because run() accepts on a socket that must already be listening.
    thread_ = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown makes a waiting accept4() fail, which lets this join return. The descriptor is
    // closed only afterwards, while no thread can still be using its number.
    thread_.join();
    ::close(listener_);
}

void LoopbackServer::serve(const std::string& path, const std::string& body) {
    respond(path, makeResponse("200 OK", "", body));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    respond(path, makeResponse("302 Found", "Location: " + location + "\r\n", ""));
}

void LoopbackServer::respond(const std::string& path, std::string response) {
    const std::scoped_lock lock(mutex_);
    responses_[path] = std::move(response);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::run() {
    constexpr timeval kPatience{.tv_sec = 2};
    // Collects descriptors until the accept loop ends, so each request holds one open for the life
    // of the server.
    std::vector<int> connections;
    for (int connection = -1; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.push_back(connection);
        for (const int limit : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            ::setsockopt(connection, SOL_SOCKET, limit, &kPatience, sizeof kPatience);
        }
        const std::string path = readPath(connection);
        std::string response = makeResponse("404 Not Found", "", "not here");
        {
            // The answer is copied out under the lock and sent after it is released, so a slow
            // client does not block respond() or requests().
            const std::scoped_lock lock(mutex_);
            requests_.push_back(path);
            if (responses_.contains(path)) response = responses_[path];
        }
        ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }
    for (const int connection : connections) ::close(connection);
}

bool stepUntil(const std::function<bool()>& isDone) {
    using namespace std::chrono;
    // The condition is tested before the first step, so one that already holds runs no frame. The
    // deadline follows the real clock and is checked only between steps.
    for (const auto deadline = steady_clock::now() + 10s; !isDone(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > deadline) return false;
        director().step(director().getAnimationInterval());
    }
    return true;
}

}  // namespace engine
