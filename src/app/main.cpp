// mirlox: the game in a window, or headless for scripted play.
#include <cstdio>
#include <fstream>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "app/game/game_session.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "frontend/tap_targets.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"

#ifdef MIRLOX_HAS_WINDOW
#include "app/game/paths.h"
#include "app/game/window_main.h"
#endif

namespace {

// Headless play with the window's hit testing, and its pictures where this build has a window.
class HeadlessTarget : public mirlox::RunTarget {
public:
    HeadlessTarget(mirlox::GameSession& session, mirlox::Log& log) : session(session), log(log) {}
    mirlox::Platform& platform() override { return session.platform(); }
    void backKey() override { session.backKey(); }
    void focusLost() override { session.focusLost(); }
    void focusGained() override { session.focusGained(); }
    void quit() override { session.quit(); }
    bool ended() const override { return session.ended(); }
    bool atRest() override { return session.atRest(); }
    nlohmann::json state() override { return session.state(); }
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
#ifdef MIRLOX_HAS_WINDOW
    std::unique_ptr<mirlox::ArtBook> art;
#endif
};

int headless(const mirlox::Options& options, mirlox::Log& log) {
    mirlox::SilentAudio audio;
    mirlox::RecordingBrowser browser(log);  // headless play opens no browser; the links are logged
    mirlox::GameSession session(options, log, audio, browser);
    HeadlessTarget target(session, log);
    mirlox::ScriptRunner runner(target, std::cout, std::cerr);
    bool ok;
    if (options.script.empty()) {
        ok = runner.run(std::cin);
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "error: cannot read the script " << options.script << std::endl;
            return 2;
        }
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
    mirlox::Log log;
    if (options.headless) return headless(options, log);
#ifdef MIRLOX_HAS_WINDOW
    return mirlox::windowMain(options, log);
#else
    log.line("this build has no window; run with --headless");
    return 2;
#endif
}
