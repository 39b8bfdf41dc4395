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

// A new client id in the protocol's usual form: a random number and the time it was made.
std::string newClientId() {
    std::random_device seed;
    std::uniform_int_distribution<std::uint32_t> number(1, 2147483647);
    return std::to_string(number(seed)) + "." + std::to_string(static_cast<long long>(std::time(nullptr)));
}

std::string clientId(Stores& stores) { return keptClientId(stores, &newClientId); }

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
