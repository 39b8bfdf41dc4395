// The browser build: no threads, so the stores write in the flush (browser files live in memory); the
// packages linked into the game; analytics through fetch().
#include <cstdint>
#include <ctime>
#include <random>

#include "build_pieces.h"
#include "episodes/registry.h"
#include "platform_web/fetch_analytics.h"

namespace mirlox {
namespace {

// The analytics client id stays the same for an install, so a player is one user across visits.
std::string clientId(Stores& stores) {
    Store* s = stores.open("mirloxanalytics");
    if (!s) return {};
    if (auto* v = s->get("clientId"); v && v->is_string() && !v->get<std::string>().empty())
        return v->get<std::string>();
    std::random_device seed;
    std::uniform_int_distribution<std::uint32_t> number(1, 2147483647);
    std::string id =
        std::to_string(number(seed)) + "." + std::to_string(static_cast<long long>(std::time(nullptr)));
    s->set("clientId", id);
    s->flush();
    return id;
}

}  // namespace

StoreWriter storeWriter() { return StoreWriter::inFlush; }

PackageLoader packageLoader(MainQueue& queue, Log& log, PackageRegistry& linked,
                            std::vector<std::string> known) {
    addEpisodePackages(linked);
    return PackageLoader(queue, log, std::move(known), linked);
}

std::unique_ptr<Analytics> analytics(Log& log, const ShellSettings& settings, Stores& stores) {
    FetchAnalyticsSettings fetch;
    fetch.measurementId = settings.analyticsMeasurementId;
    fetch.apiSecret = settings.analyticsApiSecret;
    if (!settings.analyticsEndpoint.empty()) fetch.endpoint = settings.analyticsEndpoint;
    if (!fetch.measurementId.empty() && !fetch.apiSecret.empty()) fetch.clientId = clientId(stores);
    return std::make_unique<FetchAnalytics>(log, std::move(fetch));
}

}  // namespace mirlox
