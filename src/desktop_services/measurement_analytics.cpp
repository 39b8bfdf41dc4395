/*
 * Turns screen views and button events into JSON hits and posts them in batches over HTTP. Callers
 * only append to a bounded queue under `guard`; the worker in run() takes up to 25 hits, releases
 * the lock for the transfer and takes it again to record the result. `wake` tells the worker of
 * new hits or of the end, and `idle` tells the destructor that a batch is done. When the
 * constructor leaves `ready` false there is no worker, and hits are discarded on arrival.
 */
#include "measurement_analytics.h"

#include <curl/curl.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <random>

#include "platform/services/analytics_events.h"

namespace mirlox {
namespace {

constexpr std::size_t eventsPerPost = 25;  // the protocol's limit for one request

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;

std::string escaped(CURL* curl, const std::string& text) {
    char* raw = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
    if (!raw) return {};
    std::string result(raw);
    curl_free(raw);
    return result;
}

// Claims the whole body as handled: a smaller count would make curl fail the transfer, and without
// a callback curl prints the body to stdout.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// curl calls this during a transfer; a non-zero result ends it with CURLE_ABORTED_BY_CALLBACK.
int giveUpWhenAbandoned(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

struct Sent {
    bool abandoned = false;
    std::string failure;  // what went wrong (never the URL, which carries the secret); empty on success
};

bool secretStaysSafe(const std::string& endpoint) {
    if (endpoint.starts_with("https://")) return true;
    // The next character must be ':' or '/', so a longer host name that merely begins with
    // "localhost" does not match. An address that ends right after the host is refused too.
    for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string host(loopback);
        if (endpoint.starts_with(host) && endpoint.size() > host.size() &&
            (endpoint[host.size()] == ':' || endpoint[host.size()] == '/'))
            return true;
    }
    return false;
}

Sent post(CURL* curl, const std::string& url, const std::string& body, std::atomic<bool>& abandon) {
    // Clears the options of the last post but keeps open connections, so the next batch can reuse
    // one.
    curl_easy_reset(curl);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, url.starts_with("https://") ? "https" : "http");
    // Keeps curl from using signals for timeouts, which does not work in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps only the pointer, so `body` must live until curl_easy_perform() returns; the same
    // holds for the header list freed after it.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    // The progress callback runs only with this set to 0; without it `abandon` could not stop a
    // transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, giveUpWhenAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandon);
    CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    // An abandoned transfer carries no failure text, so run() logs nothing for it; the destructor
    // has already logged the count.
    if (code == CURLE_ABORTED_BY_CALLBACK) return {true, {}};
    if (code != CURLE_OK) return {false, curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) return {false, "status " + std::to_string(status)};
    return {};
}

}  // namespace

MeasurementAnalytics::MeasurementAnalytics(Log& log, MeasurementSettings given)
    : log(log), settings(std::move(given)), clientId(settings.clientId), trackingId(settings.measurementId) {
    if (settings.measurementId.empty() || settings.apiSecret.empty()) return;
    // The API secret travels in the URL: only over HTTPS, or plain HTTP that never leaves this machine.
    if (!secretStaysSafe(settings.endpoint)) {
        log.line("analytics: the endpoint is not an HTTPS address; analytics off");
        return;
    }
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log.line("analytics: network set-up failed, analytics off");
        return;
    }
    // Settled before the worker starts, since run() reads clientId without holding the lock.
    if (clientId.empty()) clientId = newClientId();
    ready = true;
    worker = std::thread([this] { run(); });
}

MeasurementAnalytics::~MeasurementAnalytics() {
    if (!ready) return;
    {
        std::unique_lock lock(guard);
        stopping = true;
        wake.notify_all();
        // Waits until nothing is queued or being sent, at most exitWait (2000 ms by default). The
        // wait releases `guard`, so the worker can go on sending.
        if (!idle.wait_for(lock, settings.exitWait, [&] { return queue.empty() && inFlight == 0; })) {
            log.line("analytics: " + std::to_string(queue.size() + inFlight) + " hits not sent at exit");
            // An empty queue lets run() return after the current batch, and `abandon` cuts that
            // batch's transfer short.
            queue.clear();
            abandon = true;
        }
    }
    // Joined outside the block above because run() must take `guard` again to finish; the curl
    // handle is freed with run(), before the global cleanup.
    worker.join();
    curl_global_cleanup();
}

void MeasurementAnalytics::createTracker(std::string_view id) {
    if (id.empty()) return;
    // run() reads the id once per batch, so hits already queued also go to the new one.
    std::lock_guard lock(guard);
    trackingId = id;
}

void MeasurementAnalytics::screenView(std::string_view name) { enqueue(screenShownEvent(name)); }

void MeasurementAnalytics::event(std::string_view category, std::string_view action, std::string_view label) {
    enqueue(buttonEvent(category, action, label));
}

void MeasurementAnalytics::enqueue(nlohmann::json hit) {
    if (!ready) return;
    std::lock_guard lock(guard);
    if (queue.size() >= settings.queueLimit) {
        // One log line per run of drops: with a limit of 100 waiting hits the 101st logs, later
        // ones are silent until a hit fits again.
        if (!dropping) log.line("analytics: queue full, hits dropped");
        dropping = true;
        return;
    }
    dropping = false;
    queue.push_back(std::move(hit));
    wake.notify_one();
}

void MeasurementAnalytics::run() {
    Curl curl(curl_easy_init());
    std::unique_lock lock(guard);
    while (true) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        // Reached with an empty queue only when stopping, so hits left at exit are still sent: 60
        // of them go as 25, 25 and 10.
        if (queue.empty()) return;
        nlohmann::json events = nlohmann::json::array();
        while (!queue.empty() && events.size() < eventsPerPost) {
            events.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        // Counted under the lock, so the destructor sees hits that have left the queue but are not
        // yet sent.
        inFlight = events.size();
        std::string id = trackingId;
        lock.unlock();

        Sent sent{false, "no transfer handle"};
        if (curl) {
            nlohmann::json body = {
                {"client_id", clientId         },
                {"events",    std::move(events)}
            };
            std::string url = settings.endpoint +
                              (settings.endpoint.find('?') == std::string::npos ? "?" : "&") +
                              "measurement_id=" + escaped(curl.get(), id) +
                              "&api_secret=" + escaped(curl.get(), settings.apiSecret);
            // Text that is not UTF-8 is sent with replacement characters rather than failing the hit.
            sent = post(curl.get(), url, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                        abandon);
        }

        lock.lock();
        inFlight = 0;
        // A failed batch is only logged; its hits are not queued again.
        if (!sent.failure.empty()) log.line("analytics: send failed: " + sent.failure);
        idle.notify_all();
    }
}

std::string MeasurementAnalytics::newClientId() {
    std::random_device seed;
    std::uniform_int_distribution<std::uint32_t> number(1, 2147483647);
    return std::to_string(number(seed)) + "." + std::to_string(static_cast<long long>(std::time(nullptr)));
}

}  // namespace mirlox
