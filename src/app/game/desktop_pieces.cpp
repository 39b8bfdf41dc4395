// The desktop build: a store writer thread, packages loaded from module files, analytics over libcurl.
#include "build_pieces.h"
#include "paths.h"
#include "platform_desktop/measurement_analytics.h"

namespace mirlox {
namespace {

// The analytics client id stays the same for an install, so a player is one user across runs.
std::string clientId(Stores& stores) {
    Store* s = stores.open("mirloxanalytics");
    if (!s) return {};
    if (auto* v = s->get("clientId"); v && v->is_string() && !v->get<std::string>().empty())
        return v->get<std::string>();
    std::string id = MeasurementAnalytics::newClientId();
    s->set("clientId", id);
    s->flush();
    return id;
}

}  // namespace

StoreWriter storeWriter() { return StoreWriter::ownThread; }

PackageLoader packageLoader(MainQueue& queue, Log& log, PackageRegistry&, std::vector<std::string> known) {
    return PackageLoader(queue, log, std::move(known), packageDir());
}

std::unique_ptr<Analytics> analytics(Log& log, const ShellSettings& settings, Stores& stores) {
    MeasurementSettings measurement;
    measurement.measurementId = settings.analyticsMeasurementId;
    measurement.apiSecret = settings.analyticsApiSecret;
    if (!settings.analyticsEndpoint.empty()) measurement.endpoint = settings.analyticsEndpoint;
    if (!measurement.measurementId.empty() && !measurement.apiSecret.empty())
        measurement.clientId = clientId(stores);
    return std::make_unique<MeasurementAnalytics>(log, std::move(measurement));
}

}  // namespace mirlox
