/*
 * Runs the HTTP module first over real sockets and then over a scripted client. The socket tests
 * keep the engine's default client and talk to a tiny server on its own thread, stepping frames on
 * the wall clock until the request reports done. The scripted test swaps in a fake client and
 * advances fixed quarter-second frames, so latency and time-outs can be checked without waiting.
 * In both cases a request is handed back unfinished, and its result is read after later engine
 * steps.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"

using engine::FakeHttpAnswer;
using engine::FakeHttpClient;
using engine::Http;
using engine::HttpRequest;

namespace {

// A small HTTP/1.0 server on 127.0.0.1 and a free port, answering by path:
// /ok a short body, /missing 404, /big a body over the cap, /hang never.
class LoopbackServer {
  public:
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one, so it
        // has to come after bind.
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client that connects early waits in the
        // backlog instead of being refused.
        listen(listener_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    // The flag is set first because it also releases a /hang handler. On Linux, shutdown then
    // wakes a blocked accept, which fails and ends serve(), so join can return.
    ~LoopbackServer() {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    // Handles one connection at a time on the server thread, so a /hang request blocks later ones
    // until the destructor sets stop_.
    void serve() {
        while (!stop_) {
            const int c = accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[1024];
            // The header may arrive in several pieces, so it reads until the blank line that ends
            // it or until the peer closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            // For "GET /ok HTTP/1.1", 4 skips "GET ", the next space is at 7, and 7 - 4 = 3
            // characters give "/ok".
            const std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string answer;
            if (path == "/ok") {
                answer = reply("200 OK", R"({"currentDateTime":"2026-12-18T05:13-05:00"})");
            } else if (path == "/big") {
                answer = reply("200 OK", std::string(70 * 1024, 'x'));
            } else if (path == "/hang") {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                answer = reply("404 Not Found", "no such page");
            }
            // send may take only part of a large body, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up early into an error return instead of a SIGPIPE that would kill the
            // test process.
            std::size_t sent = 0;
            while (sent < answer.size()) {
                const ssize_t n = send(c, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            close(c);
        }
    }
    static std::string reply(const std::string& status, const std::string& body) {
        return "HTTP/1.0 " + status +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor writes it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Steps frames on the wall clock until the request is done or ten seconds passed.
bool finish(engine::Engine& e, const HttpRequest& r) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r.done && std::chrono::steady_clock::now() < until) {
        e.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.done;
}

}  // namespace

TEST(CurlHttp, AnswersFailuresCapAndTimeOutOnLoopback) {
    LoopbackServer server;
    engine::Engine e;
    Http& http = e.module<Http>();
    // Well below the ten seconds finish() allows, so the /hang request fails by its own time-out
    // first.
    http.options().timeoutSeconds = 1.0;

    auto ok = Http::get(server.url("/ok"));
    EXPECT_FALSE(ok->done);  // never inside the call
    ASSERT_TRUE(finish(e, *ok));
    EXPECT_EQ(ok->error, "");
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, R"({"currentDateTime":"2026-12-18T05:13-05:00"})");

    auto missing = Http::get(server.url("/missing"));
    ASSERT_TRUE(finish(e, *missing));
    EXPECT_EQ(missing->error, "HTTP 404");
    EXPECT_EQ(missing->status, 404);

    auto big = Http::get(server.url("/big"));
    ASSERT_TRUE(finish(e, *big));
    EXPECT_EQ(big->error, "Response body exceeds 65536 bytes");
    EXPECT_EQ(big->body, "");

    // Last request to this server, since its only thread stays in the /hang loop from here on.
    auto hang = Http::get(server.url("/hang"));
    ASSERT_TRUE(finish(e, *hang));
    EXPECT_NE(hang->error.find("timed out"), std::string::npos) << hang->error;

    auto other = Http::get("ftp://127.0.0.1/file");
    ASSERT_TRUE(finish(e, *other));
    EXPECT_NE(other->error, "");
}

TEST(CurlHttp, RefusedConnectionIsAnError) {
    std::string url;
    {
        // The inner scope destroys the server, leaving a URL whose port no longer has a listener.
        LoopbackServer closed;
        url = closed.url("/ok");
    }
    engine::Engine e;
    auto r = Http::get(url);
    ASSERT_TRUE(finish(e, *r));
    EXPECT_NE(r->error, "");
    EXPECT_EQ(r->body, "");
}

TEST(FakeHttp, ScriptedAnswersLatencyHangAndCounts) {
    engine::Engine e(engine::EngineOptions::atFrameTime(0.25));
    auto fake = std::make_unique<FakeHttpClient>();
    // Taken before the move below, so the test can still script and query the client once the
    // module owns it.
    FakeHttpClient& f = *fake;
    Http& http = e.module<Http>();
    http.setClient(std::move(fake));
    http.options().timeoutSeconds = 2.0;
    f.script("https://time.example/now",
             {FakeHttpAnswer::failure("Connection reset"), FakeHttpAnswer::ok("{}", 1.0)});
    f.script("https://time.example/hang", {FakeHttpAnswer::hanging()});
    f.script("https://time.example/404", {FakeHttpAnswer::httpError(404, "nope")});
    // 65 * 1024 = 66560 bytes, 1024 over the cap.
    f.script("https://time.example/big", {FakeHttpAnswer::ok(std::string(65 * 1024, 'x'))});

    auto first = Http::get("https://time.example/now");
    auto hang = Http::get("https://time.example/hang");
    auto notFound = Http::get("https://time.example/404");
    auto big = Http::get("https://time.example/big");
    auto unknown = Http::get("https://elsewhere.example/");
    EXPECT_FALSE(first->done);
    e.step();
    EXPECT_TRUE(first->done);
    EXPECT_EQ(first->error, "Connection reset");
    EXPECT_EQ(notFound->error, "HTTP 404");
    EXPECT_EQ(notFound->body, "nope");
    EXPECT_EQ(big->error, "Response body exceeds 65536 bytes");
    EXPECT_EQ(unknown->error, "Could not resolve host: https://elsewhere.example/");

    auto second = Http::get("https://time.example/now");
    // Three frames of 0.25 s fall short of the 1.0 s latency; the two after them bring it to 1.25
    // s.
    e.runFor(0.75);
    EXPECT_FALSE(second->done);  // one second of latency
    e.runFor(0.5);
    EXPECT_TRUE(second->done);
    EXPECT_EQ(second->error, "");
    EXPECT_EQ(second->body, "{}");
    auto third = Http::get("https://time.example/now");  // the last answer repeats
    e.runFor(1.5);
    EXPECT_EQ(third->body, "{}");

    // By now 0.25 + 0.75 + 0.5 + 1.5 = 3 s have been stepped since it was sent.
    EXPECT_TRUE(hang->done);  // failed at the two-second time-out
    EXPECT_EQ(hang->error, "Operation timed out after 2000 milliseconds");
    int asked = 0;
    FakeHttpAnswer made;
    // The body is made anew for each request, so one scripted answer gives two different texts,
    // numbered in request order.
    made.produce = [&] { return "answer " + std::to_string(++asked); };
    f.script("https://time.example/made", {made});
    auto m1 = Http::get("https://time.example/made");
    auto m2 = Http::get("https://time.example/made");
    e.step();
    EXPECT_EQ(m1->body, "answer 1");
    EXPECT_EQ(m2->body, "answer 2");

    EXPECT_EQ(f.requestCount("https://time.example/now"), 3);
    // Five in the first batch, including the unknown host and the hanging one, then second, third,
    // m1 and m2.
    EXPECT_EQ(f.requestCount(), 9);
    EXPECT_EQ(f.pending(), 0u);
}
