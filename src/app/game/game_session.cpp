#include "game_session.h"

#include <chrono>
#include <system_error>

#include "paths.h"
#include "platform_desktop/measurement_analytics.h"
#include "shell/ui.h"

namespace mirlox {
namespace {

std::uint64_t seedOf(const Options& o) {
    if (o.seeded) return o.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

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

std::filesystem::path dataDirOf(const Options& options) {
    return options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
}

GameSession::GameSession(const Options& options, Log& log, Audio& audio, Browser& browser)
    : log(log),
      dataDir(dataDirOf(options)),
      stores(dataDir, log),
      packages(queue, log, {"np1", "np2", "np3", "np4"}, packageDir()),
      lifecycle(options.deviceArch) {
    ShellSettings settings = loadSettings(shippedSettingsFile(), playerSettingsFile(), log);
    MeasurementSettings measurement;
    measurement.measurementId = settings.analyticsMeasurementId;
    measurement.apiSecret = settings.analyticsApiSecret;
    if (!settings.analyticsEndpoint.empty()) measurement.endpoint = settings.analyticsEndpoint;
    if (!measurement.measurementId.empty() && !measurement.apiSecret.empty()) measurement.clientId = clientId(stores);
    analytics = std::make_unique<MeasurementAnalytics>(log, std::move(measurement));
    plat = std::make_unique<Platform>(log, audio, stores, queue, packages,
                                      Services{lifecycle, browser, playGames, gameCenter, *analytics},
                                      options.fps, seedOf(options));
    gameShell = std::make_shared<GameShell>(*plat, std::move(settings));
    gameShell->start();
    showSaveNotice();
}

// A quiet line in the corner while saves are not reaching the disk; it goes when they do.
void GameSession::showSaveNotice() {
    saveNotice = text("savenotice", {0, 0, 300, 14}, "");
    saveNotice->visible = false;
    plat->stage.addChild(saveNotice);
    plat->stage.ticked.add("savenotice", [this] {
        std::string say;
        if (!stores.folderProblem().empty())
            say = "The saves folder cannot be used: nothing is saved";
        else if (!stores.unsaved().empty())
            say = "Some progress is not saved yet";
        saveNotice->visible = !say.empty();
        saveNotice->text = say;
        saveNotice->caption = say;
        saveNotice->scaleX = saveNotice->scaleY = gameShell->scaleX;
        saveNotice->x = gameShell->x + 8 * gameShell->scaleX;
        saveNotice->y = 384 * gameShell->scaleY;
    });
}

GameSession::~GameSession() {
    quit();
    plat->stage.ticked.remove("savenotice");
    if (saveNotice) removeFromParent(*saveNotice);
    if (gameShell) plat->stage.removeChild(*gameShell);
    gameShell.reset();
}

void reportUnusableFolder(GameSession& session, std::ostream& err) {
    const Stores& stores = session.saves();
    if (stores.folderProblem().empty()) return;
    err << "mirlox: the data folder " << stores.folder().string() << " " << stores.folderProblem()
        << "; the game plays on without saving" << std::endl;
}

void GameSession::backKey() { lifecycle.reportBackKey(); }
void GameSession::escapeKey() {
    if (!gameShell->desktopEscape()) backKey();
}
void GameSession::focusLost() { lifecycle.reportFocusLost(); }
void GameSession::focusGained() { lifecycle.reportFocusGained(); }

void GameSession::quit() {
    if (quitDone) return;
    quitDone = true;
    if (!lifecycle.exitRequested()) lifecycle.exitApplication();
    stores.retryFailed();
    stores.waitIdle();
}

bool GameSession::atRest() {
    if (!gameShell->atRest()) return false;
    Episode* e = gameShell->episodeOnScreen();
    return !e || (e->view().atRest && !e->hintPending());  // the walkthrough's mark counts as motion
}

bool GameSession::working() {
    Episode* e = gameShell->episodeOnScreen();
    return e && e->hintWorking();
}

std::string GameSession::hint() {
    Episode* e = gameShell->episodeOnScreen();
    if (!e) return "none";
    EpisodeHint h = e->hintNow();
    switch (h.kind) {
        case EpisodeHint::Kind::tap: return h.object + " " + std::to_string(h.taps);
        case EpisodeHint::Kind::wait: return "wait " + std::to_string(h.taps);
        case EpisodeHint::Kind::none: break;
    }
    return "none";
}

nlohmann::json GameSession::state() {
    nlohmann::json s;
    s["window"] = gameShell->currentWindow;
    s["overlays"] = gameShell->openOverlays();
    Episode* e = gameShell->episodeOnScreen();
    if (e) {
        EpisodeView v = e->view();
        s["frame"] = v.frame;
        s["playing"] = v.playing;
        s["tappable"] = v.tappable;
        s["held"] = v.held;
    } else {
        s["frame"] = nullptr;
        s["playing"] = nullptr;
        s["tappable"] = nlohmann::json::array();
        s["held"] = nlohmann::json::array();
    }
    return s;
}

}  // namespace mirlox
