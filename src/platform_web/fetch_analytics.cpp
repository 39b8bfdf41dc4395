#include "fetch_analytics.h"

#include <emscripten.h>

#include "platform/services/analytics_events.h"

namespace mirlox {
namespace {

// Returns 0 where the page (or node) has no fetch(). A failed send is logged by the page as one line; the
// request goes out without a preflight, so a response never holds the game back.
EM_JS(int, postHit, (const char* endpoint, const char* id, const char* secret, const char* body), {
    if (typeof fetch != 'function') return 0;
    var base = UTF8ToString(endpoint);
    var url = base + (base.indexOf('?') < 0 ? '?' : '&') + 'measurement_id=' +
              encodeURIComponent(UTF8ToString(id)) + '&api_secret=' +
              encodeURIComponent(UTF8ToString(secret));
    fetch(url, {method : 'POST', body : UTF8ToString(body), keepalive : true, mode : 'no-cors'})
        .catch(function(e) { out('analytics: send failed: ' + (e && e.message ? e.message : e)); });
    return 1;
});

}  // namespace

FetchAnalytics::FetchAnalytics(Log& log, FetchAnalyticsSettings given)
    : log(log), settings(std::move(given)), trackingId(settings.measurementId) {
    ready = !settings.measurementId.empty() && !settings.apiSecret.empty();
}

void FetchAnalytics::createTracker(std::string_view id) {
    if (!id.empty()) trackingId = id;
}

void FetchAnalytics::screenView(std::string_view name) {
    if (ready) send(screenShownEvent(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FetchAnalytics::event(std::string_view category, std::string_view action, std::string_view label) {
    if (ready)
        send(buttonEvent(category, action, label)
                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FetchAnalytics::send(const std::string& eventJson) {
    std::string body =
        "{\"client_id\":" + nlohmann::json(settings.clientId).dump() + ",\"events\":[" + eventJson + "]}";
    if (postHit(settings.endpoint.c_str(), trackingId.c_str(), settings.apiSecret.c_str(), body.c_str()))
        return;
    if (!noFetchLogged) log.line("analytics: this runtime cannot send (no fetch), hits dropped");
    noFetchLogged = true;
}

}  // namespace mirlox
