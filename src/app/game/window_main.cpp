/*
 * Runs the game in an SDL window, by hand or from a script. windowMain builds the session first
 * and the window over its platform, with callbacks that carry keys and focus back to the session.
 * A script is then played through WindowTarget, which sends clicks and shots through the window,
 * and the window's own loop takes over when the script runs out of lines. Two smaller helpers
 * stand apart from that path: one draws a stage to a PNG without a window, the other shows a
 * single line of refusal.
 */
#include "window_main.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#include "desktop_services/desktop_browser.h"
#include "desktop_services/desktop_speech.h"
#include "game_session.h"
#include "paths.h"
#include "platform_sdl/screenshot.h"
#include "platform_sdl/sdl_audio.h"
#include "platform_sdl/window_front_end.h"
#include "shell/ui.h"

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
    WindowTarget(GameSession& session, WindowFrontEnd& window, const EndSignals& signals, Log& log)
        : session(session), window(window), signals(signals), log(log) {}
    Platform& platform() override { return session.platform(); }
    void backKey() override { session.backKey(); }
    void focusLost() override { session.focusLost(); }
    void focusGained() override { session.focusGained(); }
    void quit() override {
        signals.sayEnding(log);
        session.quit();
    }
    // A closed window or a caught signal ends the run too, even while the lifecycle has had no
    // exit request.
    bool ended() const override { return session.ended() || window.closed() || signals.caught(); }
    bool atRest() override { return session.atRest(); }
    nlohmann::json state() override { return session.state(); }
    std::string hint() override { return session.hint(); }
    bool working() override { return session.working(); }
    bool click(int x, int y, std::string& why) override {
        if (window.click(x, y)) return true;
        why = "nothing to tap at " + std::to_string(x) + " " + std::to_string(y);
        return false;
    }
    ScreenDescription describe() override { return window.describe(); }
    bool shot(const std::string& file, bool hotspotKey, std::string& why) override {
        if (window.shot(file, hotspotKey)) return true;
        why = "no picture written to " + file;
        return false;
    }

  private:
    GameSession& session;
    WindowFrontEnd& window;
    const EndSignals& signals;
    Log& log;
};

}  // namespace

// Shows the line on a stage and clock of its own, with no game session behind it, and blocks until
// Escape or the quit callback sets closed.
void windowRefusal(const std::string& line, Log& log) {
    Stage stage;
    Clock clock(24);
    bool closed = false;
    WindowFrontEnd window(
        stage, clock, log,
        [&] {
            clock.step();
            stage.tick();
        },
        AppCallbacks{.backKey = [] {},
                     .escape = [&] { closed = true; },
                     .focusLost = [] {},
                     .focusGained = [] {},
                     .quit = [&] { closed = true; },
                     .options = [] {}});
    std::string why;
    if (!window.open(why)) return;  // the line is on standard error already
    auto notice = text("refusal", {0, 0, 550, 40}, line);
    stage.addChild(notice);
    // Scales by height alone and centres the 550-wide line: at 1280 x 800, s is 2, x is (1280 -
    // 1100) / 2 = 90 and y is 360.
    auto fit = [&stage, notice](int w, int h) {
        double s = h / 400.0;
        notice->scaleX = notice->scaleY = s;
        notice->x = (w - 550 * s) / 2;
        notice->y = 180 * s;
    };
    fit(stage.pixelWidth(), stage.pixelHeight());
    stage.resized.add("refusal", fit);
    window.run([&] { return closed; });
}

int windowMain(const Options& options, Log& log, const std::string& standingNotice,
               const EndSignals& signals) {
    // Taken before the audio and the session are built, so the main menu time logged below
    // includes them.
    auto started = std::chrono::steady_clock::now();
    SdlAudio audio(log);
    DesktopBrowser browser(log);
    // Declared after audio and browser, which it uses by reference, so it is destroyed before
    // them.
    GameSession session(options, log, audio, browser, std::cerr, standingNotice);
    reportUnusableFolder(session, std::cerr);
    WindowSettings settings;
    settings.artDir = shippedArtDir().string();
    // The callbacks below hold this by reference, so it is declared before the window and outlives
    // it.
    std::optional<DesktopSpeech> speech;  // looked for the first time there is something to say
    settings.speech = {.say =
                           [&](const std::string& words, bool interrupt) {
                               if (!speech) speech.emplace(log);
                               speech->say(words, interrupt);
                           },
                       .poll =
                           [&] {
                               if (speech) speech->poll();
                           }};
    session.platform().stage.speech = options.speech;
    // Which renderer suits this machine is kept beside the saves, so that a start skips the slow try of a
    // graphics driver that draws on the processor anyway.
    Store* machine = session.saves().open("mirloxwindow");
    // A kept value counts only as a string of at most 200 bytes; anything else, or a store that
    // did not open, leaves softwareDriver at its default.
    if (const Value* driver = machine ? machine->get("softwareDriver") : nullptr;
        driver && driver->is_string() && driver->get<std::string>().size() <= 200)
        settings.softwareDriver = driver->get<std::string>();
    // An empty name erases the kept value, so the next start finds none; the flush hands the
    // change on at once instead of leaving it to the end of the run.
    settings.driverTried = [machine](const std::string& driver) {
        if (!machine) return;
        if (driver.empty())
            machine->erase("softwareDriver");
        else
            machine->set("softwareDriver", driver);
        machine->flush();
    };
    WindowFrontEnd window(session.platform(),
                          AppCallbacks{.backKey = [&] { session.backKey(); },
                                       .escape = [&] { session.escapeKey(); },
                                       .focusLost = [&] { session.focusLost(); },
                                       .focusGained = [&] { session.focusGained(); },
                                       .quit = [&] { session.desktopLifecycle().exitApplication(); },
                                       .options = [&] { session.shell().optionsButton(); }},
                          settings);
    window.hurryWhile([&] { return session.shell().startingUp(); });
    // Logs once, at the first drawing that finds the shell at rest with "mm" as its window;
    // mutable lets menuShown last between calls.
    window.onDrawn([&, menuShown = false]() mutable {
        if (menuShown || !session.shell().atRest() || session.shell().currentWindow != "mm") return;
        menuShown = true;  // how long a player waits for the game to start, in one line
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        log.line("main menu on the screen after " + std::to_string(ms.count()) + " ms");
    });
    std::string why;
    if (!window.open(why)) {
        std::cerr << "mirlox: no window can be opened (" << why << "); try --headless" << std::endl;
        return 1;
    }
    if (!options.script.empty()) {
        std::ifstream in;
        if (!openScript(options.script, in, std::cerr)) return 2;
        WindowTarget target(session, window, signals, log);
        ScriptRunner runner(target, std::cout, std::cerr);
        std::string line;
        bool going = true;
        while (going && readLine(in, line)) {
            // Waiting window events are handled before the command runs, and the frame is
            // presented after it, so the window shows the command's result.
            window.pumpEvents();
            going = runner.runLine(line);
            window.keepScreenAwake(session.desktopLifecycle().screenAwake());
            window.present();
        }
        // A failed script returns 1 and one that was stopped returns 0, both leaving quit() to the
        // session's destructor. A script that just reaches its last line goes on to the loop
        // below, and the player has the window.
        if (runner.failed()) return 1;
        if (!going) return 0;
    }
    window.run([&] {
        window.keepScreenAwake(session.desktopLifecycle().screenAwake());
        return session.ended() || signals.caught();
    });
    signals.sayEnding(log);
    session.quit();
    return 0;
}

}  // namespace mirlox
