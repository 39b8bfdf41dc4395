// mirlox: the game in a window, or headless for scripted play.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game/end_signals.h"
#include "app/game/game_session.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "frontend/tap_targets.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"
#include "platform/store/data_folder_lock.h"

#ifdef MIRLOX_HAS_WINDOW
#include "app/game/paths.h"
#include "app/game/window_main.h"
#endif

namespace {

// Headless play with the window's hit testing, and its pictures where this build has a window.
class HeadlessTarget : public mirlox::RunTarget {
  public:
    HeadlessTarget(mirlox::GameSession& session, mirlox::Log& log, const mirlox::EndSignals& signals)
        : session(session), log(log), signals(signals) {}
    mirlox::Platform& platform() override { return session.platform(); }
    void backKey() override { session.backKey(); }
    void focusLost() override { session.focusLost(); }
    void focusGained() override { session.focusGained(); }
    void quit() override {
        signals.sayEnding(log);
        session.quit();
    }
    bool ended() const override { return session.ended() || signals.caught(); }
    bool atRest() override { return session.atRest(); }
    nlohmann::json state() override { return session.state(); }
    std::string hint() override { return session.hint(); }
    bool working() override { return session.working(); }
    bool click(int x, int y, std::string& why) override {
        mirlox::Stage& stage = session.platform().stage;
        mirlox::DisplayObject* target = mirlox::targetAt(stage, x, y);
        if (!target) {
            why = "nothing to tap at " + std::to_string(x) + " " + std::to_string(y);
            return false;
        }
        stage.tap(*target);
        return true;
    }
#ifdef MIRLOX_HAS_WINDOW
    bool shot(const std::string& file, bool hotspotKey, std::string& why) override {
        // the pictures are read on the first shot: a run that takes none reads no art
        if (!art) art = std::make_unique<mirlox::ArtBook>(mirlox::shippedArtDir(), log);
        return mirlox::headlessShot(session.platform().stage, file, log, art.get(), hotspotKey, why);
    }
#endif

  private:
    mirlox::GameSession& session;
    mirlox::Log& log;
    const mirlox::EndSignals& signals;
#ifdef MIRLOX_HAS_WINDOW
    std::unique_ptr<mirlox::ArtBook> art;
#endif
};

// The exit status of a game refused because another one is using its data folder.
constexpr int kExitFolderInUse = 3;

int headless(const mirlox::Options& options, mirlox::Log& log, const mirlox::EndSignals& signals) {
    mirlox::SilentAudio audio;
    mirlox::RecordingBrowser browser(log);  // headless play opens no browser; the links are logged
    mirlox::GameSession session(options, log, audio, browser);
    mirlox::reportUnusableFolder(session, std::cerr);
    HeadlessTarget target(session, log, signals);
    mirlox::ScriptRunner runner(target, std::cout, std::cerr);
    bool ok;
    if (options.script.empty()) {
#ifdef __EMSCRIPTEN__
        ok = runner.run(std::cin);  // the headless game for node ends with its input
#else
        mirlox::SignalledInput input(0, signals);  // a signal wakes the wait for the next line
        std::istream in(&input);
        ok = runner.run(in);
#endif
    } else {
        std::ifstream in;
        if (!mirlox::openScript(options.script, in, std::cerr)) return 2;
        ok = runner.run(in);
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = mirlox::parseOptions(args);
    if (parsed.error) {
        std::cerr << "mirlox: " << *parsed.error << "\n\n" << mirlox::usage();
        return 2;
    }
    const mirlox::Options& options = parsed.options;
    if (options.help) {
        std::cout << mirlox::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "mirlox " << MIRLOX_VERSION << "\n";
        return 0;
    }
    // One game per data folder: a second one would write over the first one's saves.
    const std::filesystem::path dataDir = mirlox::dataDirOf(options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    mirlox::DataFolderLock folderLock(dataDir);
    mirlox::Log log;
    if (folderLock.outcome() == mirlox::DataFolderLock::Outcome::takenByAnother) {
        const std::string line = "Another game is already running on the data folder " + dataDir.string() +
                                 "; this one ends without touching it";
        std::cerr << "mirlox: " << line << std::endl;
#ifdef MIRLOX_HAS_WINDOW
        if (!options.headless) mirlox::windowRefusal(line, log);
#endif
        return kExitFolderInUse;
    }
    mirlox::EndSignals signals;  // from here on a signal ends the game as quit does
    if (options.headless) return headless(options, log, signals);
#ifdef MIRLOX_HAS_WINDOW
    return mirlox::windowMain(options, log, signals);
#else
    log.line("this build has no window; run with --headless");
    return 2;
#endif
}
