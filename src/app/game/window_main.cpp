#include "window_main.h"

#include <fstream>
#include <iostream>

#include "game_session.h"
#include "paths.h"
#include "platform_desktop/desktop_browser.h"
#include "platform_sdl/screenshot.h"
#include "platform_sdl/sdl_audio.h"
#include "platform_sdl/window_front_end.h"

namespace mirlox {

bool headlessShot(Stage& stage, const std::string& file, Log& log, const ArtBook* art, bool hotspotKey,
                  std::string& why) {
    if (renderToPng(stage, stage.pixelWidth(), stage.pixelHeight(), file, log, art, hotspotKey)) return true;
    why = "no picture written to " + file;
    return false;
}

namespace {

// Scripted play in the window: the runner's clicks and shots go through the window.
class WindowTarget : public RunTarget {
public:
    WindowTarget(GameSession& session, WindowFrontEnd& window) : session(session), window(window) {}
    Platform& platform() override { return session.platform(); }
    void backKey() override { session.backKey(); }
    void focusLost() override { session.focusLost(); }
    void focusGained() override { session.focusGained(); }
    void quit() override { session.quit(); }
    bool ended() const override { return session.ended() || window.closed(); }
    bool atRest() override { return session.atRest(); }
    nlohmann::json state() override { return session.state(); }
    bool click(int x, int y, std::string& why) override {
        if (window.click(x, y)) return true;
        why = "nothing to tap at " + std::to_string(x) + " " + std::to_string(y);
        return false;
    }
    bool shot(const std::string& file, bool hotspotKey, std::string& why) override {
        if (window.shot(file, hotspotKey)) return true;
        why = "no picture written to " + file;
        return false;
    }

private:
    GameSession& session;
    WindowFrontEnd& window;
};

}  // namespace

int windowMain(const Options& options, Log& log) {
    SdlAudio audio(log);
    DesktopBrowser browser(log);
    GameSession session(options, log, audio, browser);
    WindowSettings settings;
    settings.artDir = shippedArtDir().string();
    WindowFrontEnd window(session.platform(),
                          AppCallbacks{.backKey = [&] { session.backKey(); },
                                       .escape = [&] { session.escapeKey(); },
                                       .focusLost = [&] { session.focusLost(); },
                                       .focusGained = [&] { session.focusGained(); },
                                       .quit = [&] { session.desktopLifecycle().exitApplication(); }},
                          settings);
    std::string why;
    if (!window.open(why)) {
        std::cerr << "mirlox: no window can be opened (" << why << "); try --headless" << std::endl;
        return 1;
    }
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "error: cannot read the script " << options.script << std::endl;
            return 2;
        }
        WindowTarget target(session, window);
        ScriptRunner runner(target, std::cout, std::cerr);
        std::string line;
        bool going = true;
        while (going && std::getline(in, line)) {
            window.pumpEvents();
            going = runner.runLine(line);
            window.keepScreenAwake(session.desktopLifecycle().screenAwake());
            window.present();
        }
        if (runner.failed()) return 1;
        if (!going) return 0;
    }
    window.run([&] {
        window.keepScreenAwake(session.desktopLifecycle().screenAwake());
        return session.ended();
    });
    session.quit();
    return 0;
}

}  // namespace mirlox
