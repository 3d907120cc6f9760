/*
 * Runs the HTTP client against servers on the local machine and checks what its callbacks receive.
 * A request returns at once, and its answer arrives on the calling thread while the engine is
 * stepped, as the body or as nothing on failure. Stalled responses stand for downloads that are
 * still under way when something else happens.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>

#include "tests/support/engine_test.h"
#include "tools/drive/loopback_server.h"

namespace engine {
namespace {

using namespace std::literals;

// Promises ten bytes but sends four, so the client keeps waiting for the rest.
constexpr const char* kUnfinished = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf";

class Http : public EngineTest {
protected:
    static std::optional<std::string> fetch(HttpClient& client, const std::string& url) {
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a body.
        std::optional<std::optional<std::string>> answer;
        client.get(url, [&answer, caller = std::this_thread::get_id()](std::optional<std::string> body) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = std::move(body);
        });
        // Even an address that can be refused at once must not be answered from within get().
        EXPECT_FALSE(answer) << url;
        EXPECT_TRUE(stepUntil([&] { return answer.has_value(); })) << url;
        return answer.value_or(std::nullopt);
    }

    LoopbackServer server;
};

TEST_F(Http, FetchesThroughARedirectWhileAnotherDownloadStalls) {
    server.respond("/stall", kUnfinished);
    // The s suffix keeps the zero byte and what follows it, where a plain C string would end.
    server.serve("/body", "bi\0nary"s);
    server.redirect("/moved", "/body");
    http().get(server.url("/stall"), [](auto) { ADD_FAILURE(); });
    EXPECT_EQ(fetch(http(), server.url("/moved")), "bi\0nary"s);
}

TEST_F(Http, ErrorsAndOtherProtocolsGiveNothing) {
    LoopbackServer bystander;
    // Leaves "://", the host and the path, to be put behind other schemes. Dropping three more
    // characters below leaves an address with no scheme.
    const std::string elsewhere = bystander.url("/x").substr("http"s.size());
    const std::string localFile = "file://" TRESK_RESOURCE_DIR "/icon.png";
    server.redirect("/file", localFile);
    server.redirect("/ftp", "ftp" + elsewhere);
    server.redirect("/loop", "/loop");
    for (const std::string& url : {server.url("/absent"), server.url("/file"), server.url("/ftp"), server.url("/loop"),
                                   localFile, "gopher" + elsewhere, elsewhere.substr(3), "http://"s, ""s}) {
        EXPECT_EQ(fetch(http(), url), std::nullopt) << url;
    }
    // A failed answer could also follow a request that was sent, so the second server must have
    // seen none.
    EXPECT_THAT(bystander.requests(), testing::IsEmpty());
}

TEST_F(Http, AServerWithASelfSignedCertificateIsRefused) {
    const std::string command = "cd '" + dataDir.path().string() + R"(' && exec 2>&1 &&
        openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out certificate.pem \
                    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 &&
        timeout 30 openssl s_server -www -accept 127.0.0.1:0 -naccept 1 -key key.pem -cert certificate.pem)";
    const std::unique_ptr<FILE, int (*)(FILE*)> impostor(::popen(command.c_str(), "r"), ::pclose);
    // Reads on from where the last call stopped, so the words must be looked for in the order they
    // are printed.
    const auto restOfLineAfter = [&](std::string_view words) -> std::optional<std::string> {
        for (char line[512]; std::fgets(line, sizeof line, impostor.get());) {
            const std::string text(line, std::strcspn(line, "\n"));
            if (const auto at = text.find(words); at != text.npos) return text.substr(at + words.size());
        }
        return std::nullopt;
    };

    const auto address = restOfLineAfter("ACCEPT ");
    ASSERT_TRUE(address);
    EXPECT_EQ(fetch(http(), "https://" + *address), std::nullopt);
    EXPECT_TRUE(restOfLineAfter("alert unknown ca")) << "the certificate must be the reason";
}

TEST_F(Http, ADownloadIsBoundedInSizeAndTime) {
    server.serve("/fits", std::string(1000, 'x'));
    server.serve("/large", std::string(1001, 'x'));
    server.respond("/stall", kUnfinished);
    // The limit is inclusive: 1000 bytes pass and 1001 fail.
    HttpClient small({.bytes = 1000});
    EXPECT_TRUE(fetch(small, server.url("/fits")));
    EXPECT_FALSE(fetch(small, server.url("/large")));
    HttpClient hasty({.time = 100ms});
    EXPECT_FALSE(fetch(hasty, server.url("/stall")));
}

TEST_F(Http, AClientThatGoesDropsItsCallbacksWithoutWaiting) {
    server.respond("/stall", kUnfinished);
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client;
        client.get(server.url("/stall"), [](auto) { ADD_FAILURE(); });
        // Waits until the request has reached the server, so that the client is destroyed in the
        // middle of a download.
        ASSERT_TRUE(stepUntil([&] { return !server.requests().empty(); }));
        client.get("no address", [](auto) { ADD_FAILURE(); });
    }
    // An answer left behind by the destroyed client would be delivered in these frames and fail
    // the test.
    frames(2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace engine
