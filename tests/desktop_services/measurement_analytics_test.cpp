/*
 * Runs MeasurementAnalytics against a local HTTP server and compares what was sent, what was
 * logged and what was dropped. Hits are queued by the calling thread and sent by a worker, so most
 * tests put the analytics object in an inner block: its destructor drains the queue or gives up
 * after a set wait, and only then are the server's requests and the log final. Where the order of
 * events matters, a test waits for a request or a log line instead of sleeping.
 */
#include "desktop_services/measurement_analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace mirlox {
namespace {

using nlohmann::json;
using test::LoopbackServer;

// The log, read safely while the analytics worker may still write to it.
struct CapturedLog {
    // The log callback may run on the worker's thread or the test's, so the lines are only touched
    // under guard; all() hands out a copy for the same reason.
    std::mutex guard;
    std::condition_variable grew;
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) {
        std::lock_guard lock(guard);
        lines.emplace_back(line);
        grew.notify_all();
    }};
    std::vector<std::string> all() {
        std::lock_guard lock(guard);
        return lines;
    }
    // Waits at most ten seconds and gives false then, so a line that never comes is a failure and
    // not a hang.
    bool waitForLines(std::size_t count) {
        std::unique_lock lock(guard);
        return grew.wait_for(lock, std::chrono::seconds(10), [&] { return lines.size() >= count; });
    }
};

// The defaults make a complete configuration; passing an empty id or secret gives the absent
// cases. The secret and client id are the ones that receivedEvents expects in each request.
MeasurementSettings settingsFor(const std::string& endpoint, std::string id = "G-CONFIGURED",
                                std::string secret = "topsecret-123") {
    MeasurementSettings settings;
    settings.measurementId = std::move(id);
    settings.apiSecret = std::move(secret);
    settings.clientId = "1234.5678";
    settings.endpoint = endpoint;
    return settings;
}

// Every event the server received, in order, after checking each request's target and client id.
json receivedEvents(LoopbackServer& server, const std::string& measurementId) {
    // Joins the events of all requests into one list, so the tests need not care how many events
    // travel in one request, only about their order.
    json events = json::array();
    for (const auto& request : server.requests()) {
        SCOPED_TRACE(request.requestLine);
        EXPECT_EQ(request.requestLine,
                  "POST /mp/collect?measurement_id=" + measurementId + "&api_secret=topsecret-123 HTTP/1.1");
        json body = json::parse(request.body, nullptr, false);
        EXPECT_EQ(body.value("client_id", ""), "1234.5678");
        for (const auto& e : body.value("events", json::array())) events.push_back(e);
    }
    return events;
}

// Looks for the start of the secret and for the name of its parameter, so a log line that quoted
// the request's address would be caught even if the value were cut short.
void expectSecretKept(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("topsecret"), std::string::npos) << line;
        EXPECT_EQ(line.find("api_secret"), std::string::npos) << line;
    }
}

TEST(MeasurementAnalytics, SendsScreenViewsAndEventsToTheTrackersMeasurementId) {
    LoopbackServer server;
    CapturedLog log;
    {
        MeasurementAnalytics analytics(log.log, settingsFor(server.url()));
        EXPECT_TRUE(analytics.present());
        // From here on hits go to this id and not to the configured G-CONFIGURED; the first
        // argument of receivedEvents below checks that.
        analytics.createTracker("G-TRACKER");
        analytics.screenView("start");
        analytics.event("play", "level", "Episode 1");
        analytics.screenView("game");
        analytics.event("win", "level", "bad\xff");  // not UTF-8: goes out with a replacement character
    }                                                // leaving drains the queue
    // A screen view becomes a screen_shown event. For an event the first argument serves twice, as
    // the name and as the category, so play appears in both places.
    EXPECT_EQ(receivedEvents(server, "G-TRACKER"),
              (json{
                  {{"name", "screen_shown"}, {"params", {{"screen_name", "start"}}}               },
                  {{"name", "play"},
                   {"params", {{"category", "play"}, {"action", "level"}, {"label", "Episode 1"}}}},
                  {{"name", "screen_shown"}, {"params", {{"screen_name", "game"}}}                },
                  {{"name", "win"},
                   {"params", {{"category", "win"}, {"action", "level"}, {"label", "bad\uFFFD"}}} }
    }));
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST(MeasurementAnalytics, AbsentWithoutMeasurementIdOrSecretAndSendsNothing) {
    struct Case {
        const char* id;
        const char* secret;
    };
    const Case cases[] = {
        {"",             "topsecret-123"},
        {"G-CONFIGURED", ""             },
        {"",             ""             }
    };
    LoopbackServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.secret);
        CapturedLog log;
        {
            // One missing value is enough to make the service absent. The calls after it must
            // still be accepted, without a request and without a log line.
            MeasurementAnalytics analytics(log.log, settingsFor(server.url(), c.id, c.secret));
            EXPECT_FALSE(analytics.present());
            analytics.createTracker("G-TRACKER");
            analytics.screenView("start");
            analytics.event("win", "level", "Episode 2");
        }
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(log.all().empty());
    }
}

TEST(MeasurementAnalytics, FailedSendsLogOneLineWithoutTheSecretAndLaterHitsStillGo) {
    struct Case {
        std::string name;
        int status;
        bool listening;
        std::string line;
    };
    const Case cases[] = {
        {"closed port",  0,   false, "analytics: send failed: Couldn't connect to server"},
        {"server error", 500, true,  "analytics: send failed: status 500"                },
        {"bad request",  400, true,  "analytics: send failed: status 400"                },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Started in the closed port case as well, where it is simply not used as the endpoint;
        // its status of 0 is then never sent.
        LoopbackServer server(c.status);
        std::string endpoint =
            c.listening ? server.url()
                        : "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/mp/collect";
        CapturedLog log;
        {
            MeasurementAnalytics analytics(log.log, settingsFor(endpoint));
            analytics.screenView("start");
            ASSERT_TRUE(log.waitForLines(1));  // the first send has failed; the next one goes on its own
            analytics.screenView("mm");
        }
        auto lines = log.all();
        // Two hits, two equal lines: each failed send is reported on its own, and the first
        // failure does not stop the second hit.
        EXPECT_EQ(lines, (std::vector<std::string>(2, c.line)));
        expectSecretKept(lines);
        if (c.listening) {
            // Exactly one request per hit, so a send that was answered with an error is not
            // repeated.
            EXPECT_EQ(server.requests().size(), 2u);
        }
    }
}

TEST(MeasurementAnalytics, HitsWaitInABoundedQueueWhileASendIsUnderWay) {
    LoopbackServer server(204, true);
    CapturedLog log;
    {
        auto settings = settingsFor(server.url());
        // The hit being sent does not count against the limit: start is with the server, mm and
        // lvl fill the two places, and the next two find the queue full.
        settings.queueLimit = 2;
        MeasurementAnalytics analytics(log.log, settings);
        analytics.screenView("start");
        ASSERT_TRUE(server.waitForRequests(1));  // the worker now waits on the server's answer
        analytics.screenView("mm");
        analytics.screenView("lvl");
        analytics.screenView("about");  // over the limit: dropped, with one line
        analytics.screenView("game");   // dropped quietly
        // Read before the release, while the worker is still stuck on its send, so the line must
        // come from the dropping call itself. Two hits were dropped but only one line is written.
        EXPECT_EQ(log.all(), std::vector<std::string>{"analytics: queue full, hits dropped"});
        server.release();
    }
    json names = json::array();
    for (const auto& e : receivedEvents(server, "G-CONFIGURED")) names.push_back(e["params"]["screen_name"]);
    // The dropped hits do not turn up later, and those that waited keep their order.
    EXPECT_EQ(names, (json{"start", "mm", "lvl"}));
    // A send that had to wait for its timeout would have logged a failure here.
    EXPECT_EQ(log.all(), std::vector<std::string>{"analytics: queue full, hits dropped"});
}

TEST(MeasurementAnalytics, LeavingGivesUpOnAStalledSendAfterItsWait) {
    // The server is declared before the analytics block, so it outlives the analytics object; its
    // own destructor then ends the hold.
    LoopbackServer server(204, true);  // never released: the first send stalls
    CapturedLog log;
    {
        auto settings = settingsFor(server.url());
        // Kept short because the destructor really waits this long for the stalled send before
        // giving up.
        settings.exitWait = std::chrono::milliseconds(50);
        MeasurementAnalytics analytics(log.log, settings);
        analytics.event("play", "level", "Episode 3");
        ASSERT_TRUE(server.waitForRequests(1));
        analytics.screenView("game");
    }
    // Given up at once, the stalled send reports nothing; waited out, it would log its timeout.
    EXPECT_EQ(log.all(), std::vector<std::string>{"analytics: 2 hits not sent at exit"});
}

TEST(MeasurementAnalytics, NewClientIdsDiffer) {
    auto first = MeasurementAnalytics::newClientId(), second = MeasurementAnalytics::newClientId();
    EXPECT_NE(first, second);
    // The same shape as the client id in settingsFor, two parts with a dot between them.
    EXPECT_NE(first.find('.'), std::string::npos);
}

}  // namespace
}  // namespace mirlox
