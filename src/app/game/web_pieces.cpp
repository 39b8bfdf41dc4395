// The browser build: no threads, so the stores write in the flush (browser files live in memory); the
// packages linked into the game; analytics through fetch().
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include "build_pieces.h"
#include "episodes/registry.h"
#include "platform_web/fetch_analytics.h"
#include "platform_web/fetch_file.h"

namespace mirlox {
namespace {

// A new client id in the protocol's usual form: a random number and the time it was made.
std::string newClientId() {
    std::random_device seed;
    std::uniform_int_distribution<std::uint32_t> number(1, 2147483647);
    return std::to_string(number(seed)) + "." + std::to_string(static_cast<long long>(std::time(nullptr)));
}

std::string clientId(Stores& stores) { return keptClientId(stores, &newClientId); }

#ifdef MIRLOX_WAY_DIR
// The headless game for node reads the way files from the folder the build put them in, on the real files.
void readBeside(const std::string& name, PackageLoader::FileDone done) {
    std::ifstream in(std::string(MIRLOX_WAY_DIR) + "/" + name, std::ios::binary);
    if (!in) return done(std::nullopt);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    done(in.bad() ? std::nullopt : std::optional<std::string>(std::move(bytes)));
}
#endif

}  // namespace

StoreWriter storeWriter() { return StoreWriter::inFlush; }

PackageLoader packageLoader(MainQueue& queue, Log& log, PackageRegistry& linked,
                            std::vector<std::string> known) {
    addEpisodePackages(linked);
#ifdef MIRLOX_WAY_DIR
    return PackageLoader(queue, log, std::move(known), linked, &readBeside);
#else
    return PackageLoader(queue, log, std::move(known), linked, &fetchBesidePage);  // when an episode asks
#endif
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
