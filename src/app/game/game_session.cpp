/*
 * Puts one run of the game together, drives it and ends it with the saves waited for. The
 * constructor builds the stores, packages, analytics and platform, then starts the shell on top of
 * them. Keys, focus changes and clicks go to the lifecycle, the shell or the stage, while rest,
 * state and hints are read back through the shell view. Ending takes two steps: quit() asks for
 * the exit and waits for the stores, and the destructor takes the shell down and waits once more.
 */
#include "game_session.h"

#include <chrono>
#include <system_error>

#include "build_pieces.h"
#include "frontend/tap_targets.h"
#include "paths.h"
#include "save_notice.h"
#include "shell/ui.h"
#include "shell_view.h"

namespace mirlox {
namespace {

// A given seed is used even when it is 0; without one the steady clock's count makes runs differ.
std::uint64_t seedOf(const Options& o) {
    if (o.seeded) return o.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

std::filesystem::path dataDirOf(const Options& options) {
    return options.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options.dataDir);
}

GameSession::GameSession(const Options& options, Log& log, Audio& audio, Browser& browser, std::ostream& err,
                         std::string standingNotice)
    : log(log),
      dataDir(dataDirOf(options)),
      stores(dataDir, log, nullptr, storeWriter()),
      packages(packageLoader(queue, log, linkedPackages, {"np1", "np2", "np3", "np4"})),
      lifecycle(options.deviceArch),
      standingNotice(std::move(standingNotice)),
      err(err) {
    // The settings feed the analytics before they are moved into the shell, and *analytics is
    // dereferenced for Platform, so it must exist by then.
    ShellSettings settings = loadSettings(shippedSettingsFile(), playerSettingsFile(), log);
    analytics = mirlox::analytics(log, settings, stores);
    plat = std::make_unique<Platform>(log, audio, stores, queue, packages,
                                      Services{lifecycle, browser, playGames, gameCenter, *analytics},
                                      options.fps, seedOf(options));
    gameShell = std::make_shared<GameShell>(*plat, std::move(settings));
    gameShell->start();
    showSaveNotice();
}

// A quiet line in the corner while saves are not reaching the disk; it goes when they do.
void GameSession::showSaveNotice() {
    saveNotice = text("savenotice", {0, 0, 534, 14}, "");  // one line as wide as the stage
    saveNotice->visible = false;
    plat->stage.addChild(saveNotice);
    // Runs on the stage's tick, so the line follows the stores as they fail or recover. A save
    // problem outranks the standing notice.
    plat->stage.ticked.add("savenotice", [this] {
        std::string say = saveNoticeText(stores);
        if (say.empty()) say = standingNotice;
        saveNotice->visible = !say.empty();
        saveNotice->text = say;
        saveNotice->caption = say;
        saveNotice->scaleX = saveNotice->scaleY = gameShell->scaleX;
        // Placed in the shell's scaled units: with the shell at x 40 and both scales 1.5, x is 40
        // + 12 = 52 and y is 384 * 1.5 = 576.
        saveNotice->x = gameShell->x + 8 * gameShell->scaleX;
        saveNotice->y = 384 * gameShell->scaleY;
    });
}

GameSession::~GameSession() {
    quit();
    // The callback holds a bare this and reads gameShell and saveNotice, so it is removed before
    // either is let go.
    plat->stage.ticked.remove("savenotice");
    if (saveNotice) removeFromParent(*saveNotice);
    if (gameShell) plat->stage.removeChild(*gameShell);  // an episode on the screen keeps its play now
    gameShell.reset();
    // quit() waited for the stores while the shell was still up. What its removal put into them
    // needs this second round, and the report comes after it so that a value just written is not
    // called lost.
    stores.retryFailed();
    stores.waitIdle();
    reportUnsaved();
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

// Works once: after a scripted or window quit, the destructor's call returns at the flag.
void GameSession::quit() {
    if (quitDone) return;
    quitDone = true;
    if (!lifecycle.exitRequested()) lifecycle.exitApplication();
    stores.retryFailed();
    stores.waitIdle();
}

// The game ends with these stores' latest values not on disk: what was played since they last landed is lost.
// The game's memory of the machine (the renderer, the analytics id) is no play, and is not said.
void GameSession::reportUnsaved() {
    for (const auto& [store, why] : stores.unsavedWithReasons()) {
        if (!holdsProgress(store)) continue;
        const std::string line = "store " + store + ": the game ends with " + store + ".json not saved (" +
                                 why + "); what was played since it last landed is lost";
        log.line(line);
        err << "mirlox: " << line << std::endl;
    }
}

bool GameSession::atRest() { return shellAtRest(*gameShell); }
bool GameSession::working() { return shellWorking(*gameShell); }
std::string GameSession::hint() { return shellHint(*gameShell); }

nlohmann::json GameSession::state() { return shellState(*gameShell); }

const ArtBook& GameSession::art() {
    if (!artBook) artBook = std::make_unique<ArtBook>(shippedArtDir(), log);
    return *artBook;
}

bool GameSession::click(int x, int y, std::string& why) {
    DisplayObject* target = targetAt(plat->stage, x, y);
    if (!target) {
        why = "nothing to tap at " + std::to_string(x) + " " + std::to_string(y);
        return false;
    }
    plat->stage.tap(*target);
    return true;
}

ScreenDescription GameSession::describe() {
    DrawExtras extras;
    extras.art = &art();
    extras.ticks = plat->clock.ticks();
    return describeScreen(plat->stage, extras);
}

}  // namespace mirlox
