/*
 * Accepts connections on a port picked by the system, reads each request whole, records it, wakes
 * whoever waits in waitForRequests and then answers. The accept loop runs on its own thread, while
 * the test's thread uses the public methods; the two meet only through the mutex and one condition
 * variable. With holdFirst the request is recorded and announced before the answer is held back,
 * so a test can act while the client is still waiting. The destructor ends a held answer as well.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the analytics tests: one thread, one connection at a time, each
// request recorded and answered with a fixed status. It stops by itself after a bounded time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mirlox::test {

// guard protects holding, stopping and received. The status, listener and port are set before the
// thread starts and stay unchanged while it runs, so they are read without the lock.
class LoopbackServer {
  public:
    struct Request {
        std::string requestLine;
        std::string body;
    };

    // `holdFirst`: the first answer waits for release() (a send that is under way for as long as a test
    // needs).
    explicit LoopbackServer(int status = 204, bool holdFirst = false) : status(status), holding(holdFirst) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at 0, which asks the system for a free one; getsockname then reads back
        // which it was. If any step fails the port stays 0 and no thread is started.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        boundPort = ntohs(address.sin_port);
        thread = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        {
            // Set under the lock so that serve() cannot miss the wake-up between testing its
            // condition and going to sleep.
            std::lock_guard lock(guard);
            stopping = true;
        }
        changed.notify_all();
        // The thread still polls the listener until it ends, so the socket may be closed only
        // after the join.
        if (thread.joinable()) thread.join();
        if (listener >= 0) close(listener);
    }

    int port() const { return boundPort; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(boundPort) + "/mp/collect"; }

    void release() {
        {
            std::lock_guard lock(guard);
            holding = false;
        }
        changed.notify_all();
    }

    // Gives false after ten seconds, so a request that never comes fails the test instead of
    // hanging it.
    bool waitForRequests(std::size_t count) {
        std::unique_lock lock(guard);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return received.size() >= count; });
    }

    std::vector<Request> requests() {
        std::lock_guard lock(guard);
        return received;
    }

    // A port on which nothing listens.
    static int closedPort() {
        // Binding finds a free port number; as listen is never called and the socket is closed, a
        // connection to it is refused.
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }

  private:
    void serve() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int accepted = 0; accepted < 64 && std::chrono::steady_clock::now() < deadline;) {
            {
                std::lock_guard lock(guard);
                if (stopping) return;
            }
            pollfd ready{listener, POLLIN, 0};
            // The short wait of 20 ms lets the loop look at stopping and the deadline even when no
            // client comes.
            if (poll(&ready, 1, 20) <= 0) continue;
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            ++accepted;
            Request request;
            if (readRequest(client, request)) {
                std::unique_lock lock(guard);
                received.push_back(request);
                changed.notify_all();
                // The wait gives up the lock, so requests() and release() work meanwhile. Once
                // released, holding stays false and later answers go out at once.
                changed.wait_until(lock, deadline, [&] { return !holding || stopping; });
            }
            std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                 " Test\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // A client that has given up may have closed its end; without MSG_NOSIGNAL the write
            // could raise SIGPIPE and end the whole test program.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    static bool readRequest(int client, Request& request) {
        std::string data;
        std::size_t headerEnd = std::string::npos, length = 0;
        char chunk[4096];
        while (true) {
            // Complete when the head, the four bytes of the blank line and the body are all in: a
            // head of 100 bytes with a length of 20 needs 124.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
            pollfd ready{client, POLLIN, 0};
            if (poll(&ready, 1, 5000) <= 0) return false;
            ssize_t got = recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            data.append(chunk, static_cast<std::size_t>(got));
            // Searches all the data so far, not just the new chunk, because the blank line may be
            // split between two reads.
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                std::string head = data.substr(0, headerEnd);
                // Header names may come in any case, so the head is lowered before the search.
                // Without a length header the body counts as empty.
                for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (auto at = head.find("content-length:"); at != std::string::npos)
                    length = std::stoul(head.substr(at + 15));
            }
        }
        request.requestLine = data.substr(0, data.find("\r\n"));
        request.body = data.substr(headerEnd + 4, length);
        return true;
    }

    const int status;
    int listener = -1;
    int boundPort = 0;
    std::mutex guard;
    std::condition_variable changed;
    bool holding;
    bool stopping = false;
    std::vector<Request> received;
    std::thread thread;
};

}  // namespace mirlox::test
