#pragma once
// The pieces of a game session that differ between the desktop build and the browser build. Each build
// links one definition of these: desktop_pieces.cpp, or web_pieces.cpp.
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/packages/package_loader.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "shell/settings.h"

namespace mirlox {

// Who replaces the store files.
StoreWriter storeWriter();
// Where the episode packages come from; `linked` lives as long as the loader and may be filled here.
PackageLoader packageLoader(MainQueue& queue, Log& log, PackageRegistry& linked,
                            std::vector<std::string> known);
// Analytics as the settings configure them (off unless a measurement id and an API secret are both set);
// the client id is kept in `stores`, the same for every run of an install.
std::unique_ptr<Analytics> analytics(Log& log, const ShellSettings& settings, Stores& stores);

// The analytics client id kept in the store "mirloxanalytics", so a player is one user across runs; made by
// `fresh` the first time. Empty when the store cannot be opened.
inline std::string keptClientId(Stores& stores, std::string (*fresh)()) {
    Store* s = stores.open("mirloxanalytics");
    if (!s) return {};
    if (auto* v = s->get("clientId"); v && v->is_string() && !v->get<std::string>().empty())
        return v->get<std::string>();
    std::string id = fresh();
    s->set("clientId", id);
    s->flush();
    return id;
}

}  // namespace mirlox
