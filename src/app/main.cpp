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
#include "frontend/recorded_mix.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"
#include "platform/store/data_folder.h"
#include "platform/store/data_folder_lock.h"

#ifdef MIRLOX_HAS_WINDOW
#include "app/game/window_main.h"
#endif

namespace {

// Headless play, and its pictures where this build has a window.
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
    mirlox::ScreenDescription describe() override { return session.describe(); }
    bool click(int x, int y, std::string& why) override { return session.click(x, y, why); }
#ifdef MIRLOX_HAS_WINDOW
    bool shot(const std::string& file, bool hotspotKey, std::string& why) override {
        return mirlox::headlessShot(session.platform().stage, file, log, &session.art(), hotspotKey, why);
    }
#endif

  private:
    mirlox::GameSession& session;
    mirlox::Log& log;
    const mirlox::EndSignals& signals;
};

// The exit status of a game refused because another one is using its data folder.
constexpr int kExitFolderInUse = 3;
// The exit status of a game refused because its data folder's lock file is something that cannot be locked.
constexpr int kExitLockUnusable = 4;

int headless(const mirlox::Options& options, mirlox::Log& log, const std::string& standingNotice,
             const mirlox::EndSignals& signals) {
    // With --audio-out the mix is made on the headless clock and written out; otherwise nothing is heard.
    std::unique_ptr<mirlox::Audio> audio;
    mirlox::RecordedMix* recorded = nullptr;
    if (options.audioOut.empty()) {
        audio = std::make_unique<mirlox::SilentAudio>();
    } else {
        auto mix = std::make_unique<mirlox::RecordedMix>(log, options.audioOut);
        recorded = mix.get();
        audio = std::move(mix);
    }
    mirlox::RecordingBrowser browser(log);  // headless play opens no browser; the links are logged
    mirlox::GameSession session(options, log, *audio, browser, std::cerr, standingNotice);
    if (recorded) recorded->follow(session.platform().clock);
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
    if (recorded) recorded->finish();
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
    mirlox::makeDataFolder(dataDir, ec);  // a folder that cannot be made is the stores' to say
    mirlox::DataFolderLock folderLock(dataDir);
    mirlox::Log log;
    auto refuse = [&](const std::string& line, int status) {
        std::cerr << "mirlox: " << line << std::endl;
#ifdef MIRLOX_HAS_WINDOW
        if (!options.headless) mirlox::windowRefusal(line, log);
#endif
        return status;
    };
    using Outcome = mirlox::DataFolderLock::Outcome;
    if (folderLock.outcome() == Outcome::takenByAnother)
        return refuse("Another game is already running on the data folder " + dataDir.string() +
                          "; this one ends without touching it",
                      kExitFolderInUse);
    if (folderLock.outcome() == Outcome::lockFileUnusable)
        return refuse("The data folder " + dataDir.string() + " cannot be locked: its " +
                          folderLock.reason() + "; this game ends without touching it (remove " +
                          mirlox::DataFolderLock::fileName + " and start again)",
                      kExitLockUnusable);
    std::string standingNotice;
    if (folderLock.outcome() == Outcome::cannotLock) {
        std::cerr << "mirlox: the data folder " << dataDir.string()
                  << " cannot be locked: " << folderLock.reason()
                  << "; two games on it would overwrite each other's saves" << std::endl;
        standingNotice = "No lock on this saves folder: two games on it would overwrite each other";
    }
    mirlox::EndSignals signals;  // from here on a signal ends the game as quit does
    if (options.headless) return headless(options, log, standingNotice, signals);
#ifdef MIRLOX_HAS_WINDOW
    return mirlox::windowMain(options, log, standingNotice, signals);
#else
    log.line("this build has no window; run with --headless");
    return 2;
#endif
}
