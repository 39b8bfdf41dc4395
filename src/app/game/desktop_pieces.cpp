// The desktop build: a store writer thread, packages loaded from module files, analytics over libcurl.
#include "build_pieces.h"
#include "desktop_services/measurement_analytics.h"
#include "paths.h"

namespace mirlox {
namespace {

std::string clientId(Stores& stores) { return keptClientId(stores, &MeasurementAnalytics::newClientId); }

}  // namespace

StoreWriter storeWriter() { return StoreWriter::ownThread; }

// The registry is left unfilled here: this build hands the loader a folder of module files
// instead, and that path is empty when the executable's folder is not known.
PackageLoader packageLoader(MainQueue& queue, Log& log, PackageRegistry&, std::vector<std::string> known) {
    return PackageLoader(queue, log, std::move(known), packageDir());
}

std::unique_ptr<Analytics> analytics(Log& log, const ShellSettings& settings, Stores& stores) {
    MeasurementSettings measurement;
    measurement.measurementId = settings.analyticsMeasurementId;
    measurement.apiSecret = settings.analyticsApiSecret;
    if (!settings.analyticsEndpoint.empty()) measurement.endpoint = settings.analyticsEndpoint;
    // keptClientId opens a store and may write to it, so an id is asked for only when both values
    // are set; otherwise clientId keeps its default.
    if (!measurement.measurementId.empty() && !measurement.apiSecret.empty())
        measurement.clientId = clientId(stores);
    return std::make_unique<MeasurementAnalytics>(log, std::move(measurement));
}

}  // namespace mirlox
