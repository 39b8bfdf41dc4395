// The browser game: the page's main, and the calls page.js makes into it (input, frames, sound, the
// lifecycle, and window.mirlox.command, where and describe for tests).
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/build_pieces.h"
#include "app/game/shell_view.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "platform/platform.h"
#include "platform/services/absent_services.h"
#include "platform_web/page_front_end.h"
#include "platform_web/syncing_file_ops.h"
#include "platform_web/web_audio.h"
#include "platform_web/web_browser.h"
#include "platform_web/web_lifecycle.h"
#include "shell/game_shell.h"

namespace mirlox {
namespace {

const char* const kDataDir = "/data";                          // IndexedDB's, mounted by page.js
const char* const kShippedSettings = "/mirlox/settings.json";  // embedded in the build
// The art's manifests, embedded in the build; the pictures they name lie at the same paths on the site.
const char* const kArtDir = "/art";

// One run of the game on the page, and the target of scripted play from window.mirlox.command.
class PageGame : public RunTarget {
  public:
    explicit PageGame(const Options& options)
        : log([this](std::string_view line) { logLine(line); }),
          stores(kDataDir, log, std::make_shared<SyncingFileOps>(), storeWriter()),
          packages(packageLoader(queue, log, linkedPackages, {"np1", "np2", "np3", "np4"})),
          lifecycle(options.deviceArch),
          browser(log),
          runner(*this, captured, captured) {
        ShellSettings settings = loadSettings(kShippedSettings, "/mirlox/player-settings.json", log);
        analytics = mirlox::analytics(log, settings, stores);
        std::uint64_t seed =
            options.seeded
                ? options.seed
                : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        plat = std::make_unique<Platform>(log, audio, stores, queue, packages,
                                          Services{lifecycle, browser, playGames, gameCenter, *analytics},
                                          options.fps, seed);
        art = ArtBook(kArtDir, log);
        frontEnd = std::make_unique<PageFrontEnd>(
            plat->stage, plat->clock, [this] { plat->tick(); }, &art);
        shell = std::make_shared<GameShell>(*plat, std::move(settings));
        frontEnd->padActions(
            {.back = [this] { lifecycle.reportBackKey(); }, .options = [this] { shell->optionsButton(); }});
        shell->start();
    }

    PageFrontEnd& page() { return *frontEnd; }
    WebAudio& sound() { return audio; }
    WebLifecycle& life() { return lifecycle; }

    // One scripted-play command; its output lines (the game's log lines it caused, then the runner's own).
    const std::string& command(const std::string& line) {
        captured.str({});
        capturing = true;
        runner.runLine(line);
        capturing = false;
        result = captured.str();
        frontEnd->drawIfChanged(now());
        return result;
    }

    // Where the thing at `path` is drawn, in canvas pixels ("x y w h"); empty when no drawn thing is there.
    const std::string& where(const std::string& path) {
        result.clear();
        if (auto box = drawnBox(plat->stage, frontEnd->describe(), path))
            result = std::to_string(box->x) + " " + std::to_string(box->y) + " " + std::to_string(box->w) +
                     " " + std::to_string(box->h);
        return result;
    }

    // What the canvas shows, as the `describe` line's object, in canvas pixels.
    const std::string& describeNow() {
        result = toJson(frontEnd->describe()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return result;
    }

    // The path the focus is on; empty when nothing is focused.
    const std::string& focusedNow() {
        result = frontEnd->focusedPath();
        return result;
    }

    // The accessible layer over the canvas, in canvas pixels, with what to say since the last call.
    const std::string& accessibleNow() {
        result = frontEnd->accessible().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return result;
    }

    Platform& platform() override { return *plat; }
    void backKey() override { lifecycle.reportBackKey(); }
    // Escape as on the desktop: the options button off "ARM", the device back key on it.
    void escapeKey() {
        if (!shell->desktopEscape()) lifecycle.reportBackKey();
    }
    void focusLost() override { lifecycle.reportFocusLost(); }
    void focusGained() override { lifecycle.reportFocusGained(); }
    void quit() override { lifecycle.exitApplication(); }
    bool ended() const override { return lifecycle.exitRequested(); }
    bool atRest() override { return shellAtRest(*shell); }
    nlohmann::json state() override { return shellState(*shell); }
    bool working() override { return shellWorking(*shell); }
    std::string hint() override { return shellHint(*shell); }
    ScreenDescription describe() override { return frontEnd->describe(); }
    bool click(int x, int y, std::string& why) override {
        if (frontEnd->click(x, y, now())) return true;
        why = "nothing to tap at " + std::to_string(x) + " " + std::to_string(y);
        return false;
    }
    bool shot(const std::string&, bool, std::string& why) override {
        why = "the page takes no pictures; the browser's own screenshot shows the canvas";
        return false;
    }

  private:
    // Seconds on the steady clock, which is the page's performance.now() in the browser.
    static double now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void logLine(std::string_view line) {
        if (capturing) captured << line << '\n';
        std::cout << line << std::endl;  // the page's console
    }

    Log log;
    Stores stores;
    MainQueue queue;
    PackageRegistry linkedPackages;
    PackageLoader packages;
    WebLifecycle lifecycle;
    WebBrowser browser;
    WebAudio audio;
    AbsentPlayGames playGames;
    AbsentGameCenter gameCenter;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Platform> plat;
    ArtBook art;
    std::unique_ptr<PageFrontEnd> frontEnd;
    std::shared_ptr<GameShell> shell;
    std::ostringstream captured;
    bool capturing = false;
    std::string result;  // the last answer to page.js, read before its next call
    ScriptRunner runner;
};

// The game the page's calls reach: made by main, and kept for the life of the page.
PageGame* running = nullptr;

StageKey stageKey(int code, bool shift) {
    switch (code) {
        case 2:
            return shift ? StageKey::Previous : StageKey::Next;
        case 3:
            return StageKey::Left;
        case 4:
            return StageKey::Right;
        case 5:
            return StageKey::Up;
        case 6:
            return StageKey::Down;
        default:
            return StageKey::Tap;
    }
}

}  // namespace
}  // namespace mirlox

using mirlox::running;

// page.js calls these by name; the build exports them (src/app/CMakeLists.txt).
extern "C" {

// `ratio`: the device's pixels per CSS pixel; `touch`: a touch-first device.
void mirlox_resize(int w, int h, double ratio, int touch) { running->page().resize(w, h, ratio, touch != 0); }
void mirlox_start_clock(double now) { running->page().startClock(now); }
void mirlox_frame(double now) { running->page().frame(now); }
void mirlox_draw(double now) { running->page().drawIfChanged(now); }
void mirlox_pointer_down(int x, int y, double now) { running->page().pointerDown(x, y, now); }
void mirlox_pointer_up(int x, int y, int touch) { running->page().pointerUp(x, y, touch != 0); }
void mirlox_pointer_move(int x, int y, int touch) { running->page().pointerMoved(x, y, touch != 0); }
void mirlox_pointer_left() { running->page().pointerLeft(); }

// Codes from page.js: 1 Backspace (the back key), 2 Tab, 3 to 6 the arrows, 7 Enter, 8 the space bar, 9
// Escape.
void mirlox_key(int code, int down, int shift) {
    if (code == 8) {
        running->page().fastKey(down != 0);
        return;
    }
    if (!down) return;
    if (code == 1)
        running->life().reportBackKey();
    else if (code == 9)
        running->escapeKey();
    else
        running->page().key(mirlox::stageKey(code, shift != 0));
}

// The back gesture: true when the game kept it (the page stays).
int mirlox_back() { return running->life().reportBackKey() ? 1 : 0; }
void mirlox_focus(int gained) {
    if (gained)
        running->life().reportFocusGained();
    else
        running->life().reportFocusLost();
}

void mirlox_audio_rate(int rate) { running->sound().setRate(rate); }
void mirlox_audio(float* out, int frames) { running->sound().render(out, frames); }

const char* mirlox_command(const char* line) { return running->command(line).c_str(); }
const char* mirlox_where(const char* path) { return running->where(path).c_str(); }
const char* mirlox_describe() { return running->describeNow().c_str(); }
const char* mirlox_access() { return running->accessibleNow().c_str(); }
// A button of the accessible layer got the focus (tap 0) or was pressed (tap 1).
int mirlox_reach(const char* path, int tap) { return running->page().reach(path, tap != 0) ? 1 : 0; }
// A gamepad's button (0 A, 1 B, 2 Start, 3 and 4 the shoulders, 5 to 8 the D-pad up, down, left, right) and
// its left stick, from page.js's reading of the Gamepad API.
void mirlox_pad_button(int button, int down) {
    if (button >= 0 && button <= static_cast<int>(mirlox::PadButton::right))
        running->page().padButton(static_cast<mirlox::PadButton>(button), down != 0);
}
void mirlox_pad_stick(double x, double y) { running->page().padStick(x, y); }
const char* mirlox_focused() { return running->focusedNow().c_str(); }
int mirlox_presses() { return running->page().presses(); }
int mirlox_fast() { return running->page().fast() ? 1 : 0; }
int mirlox_hand() { return running->page().hand() ? 1 : 0; }

}  // extern "C"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = mirlox::parseOptions(args);
    if (parsed.error) {
        std::cout << "mirlox: " << *parsed.error << std::endl;
        parsed = mirlox::parseOptions({});
    }
    running = new mirlox::PageGame(parsed.options);  // lives as long as the page
    return 0;
}
