#include "game_session.h"

#include <chrono>
#include <system_error>

#include "build_pieces.h"
#include "paths.h"
#include "shell_view.h"

namespace mirlox {
namespace {

std::filesystem::path chosenDataDir(const Options& o, Log& log) {
    std::filesystem::path dir = o.dataDir.empty() ? defaultDataDir() : std::filesystem::path(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log.line("saves folder " + dir.string() + " cannot be made: " + ec.message());
    return dir;
}

std::uint64_t seedOf(const Options& o) {
    if (o.seeded) return o.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameSession::GameSession(const Options& options, Log& log, Audio& audio, Browser& browser)
    : dataDir(chosenDataDir(options, log)),
      stores(dataDir, log, nullptr, storeWriter()),
      packages(packageLoader(queue, log, linkedPackages, {"np1", "np2", "np3", "np4"})),
      lifecycle(options.deviceArch) {
    ShellSettings settings = loadSettings(shippedSettingsFile(), playerSettingsFile(), log);
    analytics = mirlox::analytics(log, settings, stores);
    plat = std::make_unique<Platform>(log, audio, stores, queue, packages,
                                      Services{lifecycle, browser, playGames, gameCenter, *analytics},
                                      options.fps, seedOf(options));
    gameShell = std::make_shared<GameShell>(*plat, std::move(settings));
    gameShell->start();
}

GameSession::~GameSession() {
    quit();
    if (gameShell) plat->stage.removeChild(*gameShell);
    gameShell.reset();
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
    stores.waitIdle();
}

bool GameSession::atRest() { return shellAtRest(*gameShell); }

nlohmann::json GameSession::state() { return shellState(*gameShell); }

}  // namespace mirlox
