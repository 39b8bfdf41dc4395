#include "window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/loop_boxes.h"
#include "frontend/role_looks.h"
#include "gamepads.h"
#include "renderer.h"
#include "screenshot.h"
#include "sdl_surface.h"

namespace mirlox {

WindowFrontEnd::WindowFrontEnd(Stage& stage, const Clock& clock, Log& log, std::function<void()> tick,
                               AppCallbacks callbacks, WindowSettings settings)
    : stage(stage),
      clock(clock),
      log(log),
      tick(std::move(tick)),
      callbacks(std::move(callbacks)),
      settings(std::move(settings)),
      input(stage),
      pads(std::make_unique<Gamepads>(
          input, PadActions{.back = this->callbacks.backKey, .options = this->callbacks.options}, log)),
      pacer(clock.tickRate()) {}

WindowFrontEnd::~WindowFrontEnd() {
    pads.reset();      // its controllers close before the window goes
    renderer.reset();  // its textures belong to the window's renderer
    if (handCursor) SDL_FreeCursor(handCursor);
    if (target) SDL_DestroyRenderer(target);
    if (win) SDL_DestroyWindow(win);
    dropProbe();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// The name of the GL driver behind an OpenGL renderer (its context is the current one), or empty.
std::string glDriverOf(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    // Comparing six characters also accepts SDL's "opengles2" renderer; others, such as Direct3D
    // or Metal, have no GL driver to ask.
    if (SDL_GetRendererInfo(target, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int glRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Drivers that draw on the processor: slower than SDL's own software renderer, which fills rows directly.
bool drawsInSoftware(const std::string& driver) {
    // A substring is enough, because drivers add details after their name. An empty name matches
    // nothing, so a renderer that is not GL counts as drawing on the card.
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (driver.find(soft) != std::string::npos) return true;
    return false;
}

// Whether a driver remembered from an earlier start is one this machine could have found there: a driver
// that draws on the processor, behind an OpenGL renderer that SDL has here. A file may say anything else.
bool couldHaveFound(const std::string& driver) {
    if (!drawsInSoftware(driver)) return false;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) return true;
    }
    return false;
}

// The machine's accelerated renderer, tried on a hidden window of its own: the game's window is then made
// once, for the renderer it gets (a software renderer on a window made for GL has the window made again).
struct Accelerated {
    bool present = false;
    std::string name, driver, error;
};

// The window and renderer go into the caller's variables and stay alive after the return, even
// when only the window could be made; the caller releases them with dropProbe(). The driver's name
// is asked for right after the renderer is made, while its context is current.
Accelerated probeAccelerated(SDL_Window*& probe, SDL_Renderer*& tried) {
    Accelerated found;
    probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    tried = probe ? SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (tried) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(tried, &info);
        found = {true, info.name, glDriverOf(tried), {}};
    } else {
        found.error = SDL_GetError();
    }
    return found;
}

}  // namespace

bool WindowFrontEnd::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    video = true;
    pads->open();
    stage.speechOffered = static_cast<bool>(settings.speech.say);
    // The accelerated renderer unless it is a GL driver drawing on the processor; then, or without one, SDL's
    // software renderer. One log line says which.
    std::string software = ", as asked";
    Accelerated accelerated;
    bool useAccelerated = false;
    if (!settings.softwareRenderer && !settings.softwareDriver.empty() &&
        !couldHaveFound(settings.softwareDriver)) {
        log.line(
            "the remembered graphics driver is none this machine has: the accelerated renderer is tried");
        settings.softwareDriver.clear();
    }
    if (!settings.softwareRenderer && !settings.softwareDriver.empty()) {
        software =
            ": the graphics driver " + settings.softwareDriver + " draws on the processor (found before)";
        probeAgainAt = now() + 1;
    } else if (!settings.softwareRenderer) {
        accelerated = probeAccelerated(probeWindow, probeTarget);
        if (settings.driverTried)
            settings.driverTried(
                accelerated.present && drawsInSoftware(accelerated.driver) ? accelerated.driver : "");
        useAccelerated = accelerated.present && !drawsInSoftware(accelerated.driver);
        if (useAccelerated)
            dropProbe();  // else it goes after the first frame: taking a GL driver down takes a while
        if (!accelerated.present)
            software = ": no accelerated one (" + accelerated.error + ")";
        else if (!useAccelerated)
            software = ": the graphics driver " + accelerated.driver + " draws on the processor";
    }
    // without the card, the window's own picture must not go through it either
    if (!useAccelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                   (useAccelerated && accelerated.name.rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0);
    win = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           settings.width, settings.height, flags);
    if (!win) {
        why = std::string("no window: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    SDL_SetWindowMinimumSize(win, 320, 240);
    if (useAccelerated) {
        target = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (target)
            log.line("drawing with the accelerated renderer (" + accelerated.name +
                     (accelerated.driver.empty() ? "" : ", " + accelerated.driver) + ")");
        else
            software = std::string(": the accelerated one failed (") + SDL_GetError() + ")";
    }
    if (!target) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        target = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (target) log.line("drawing with the software renderer" + software);
    }
    if (!target) {
        why = std::string("no renderer for the window: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    if (!settings.artDir.empty()) art = ArtBook(settings.artDir, log);
    SDL_RendererInfo info{};
    softwareTarget = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);  // none on a display without cursors
    renderer = std::make_unique<Renderer>(target, log, settings.fontFile, &art);
    sizeChanged();
    return true;
}

// A start that took the remembered answer asks the machine again once the game is on the screen: a driver
// may have come or gone since. The answer is for the next start; this one keeps its renderer.
void WindowFrontEnd::tryAcceleratedAgain() {
    // Cleared first, so that draw() asks for this once in a run.
    probeAgainAt = -1;
    Accelerated accelerated = probeAccelerated(probeWindow, probeTarget);
    dropProbe();
    const std::string found =
        accelerated.present && drawsInSoftware(accelerated.driver) ? accelerated.driver : std::string();
    // Only a changed answer is logged, but the callback below gets the answer either way.
    if (found != settings.softwareDriver)
        log.line(found.empty()
                     ? "the accelerated renderer no longer draws on the processor: the next start uses it"
                     : "the graphics driver is now " + found + ", which draws on the processor");
    if (settings.driverTried) settings.driverTried(found);
}

void WindowFrontEnd::dropProbe() {
    if (probeTarget) SDL_DestroyRenderer(probeTarget);
    if (probeWindow) SDL_DestroyWindow(probeWindow);
    // Nulled so that a repeated call does nothing: draw() calls this after each picture it shows,
    // and the destructor once more.
    probeTarget = nullptr;
    probeWindow = nullptr;
}

double WindowFrontEnd::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowFrontEnd::sizeChanged() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(win, &w, &h);
    exposed = dirty = true;
    int pointsW = 0, pointsH = 0;  // a high-density screen has more pixels than points
    SDL_GetWindowSize(win, &pointsW, &pointsH);
    double perPoint = pointsH > 0 ? static_cast<double>(h) / pointsH : 1;
    bool denser = perPoint != stage.pixelsPerCss;
    stage.pixelsPerCss = perPoint;
    if (denser || w != stage.pixelWidth() || h != stage.pixelHeight() || lastDraw < 0) stage.resize(w, h);
}

void WindowFrontEnd::toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL may also report the change as an event; that second call finds the size unchanged and
    // leaves the stage alone.
    sizeChanged();
}

void WindowFrontEnd::key(const SDL_KeyboardEvent& k, bool down) {
    SDL_Keycode code = k.keysym.sym;
    // Space and H act for as long as they are held, so they are handled before the test below
    // drops releases and repeats.
    if (code == SDLK_SPACE) {
        spaceHeld = down;
        return;
    }
    if (code == SDLK_h) {
        // Auto-repeat of a held H changes nothing and asks for no redraw.
        dirty = dirty || hotspotKey != down;
        hotspotKey = down;
        return;
    }
    if (!down || k.repeat) return;
    switch (code) {
        case SDLK_ESCAPE:
            // Without an escape callback, Escape acts as the back key.
            if (callbacks.escape)
                callbacks.escape();
            else if (callbacks.backKey)
                callbacks.backKey();
            break;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            if (callbacks.backKey) callbacks.backKey();
            break;
        case SDLK_F11:
            toggleFullScreen();
            break;
        case SDLK_TAB:
            input.key((k.keysym.mod & KMOD_SHIFT) == 0 ? StageKey::Next : StageKey::Previous);
            break;
        case SDLK_LEFT:
            input.key(StageKey::Left);
            break;
        case SDLK_RIGHT:
            input.key(StageKey::Right);
            break;
        case SDLK_UP:
            input.key(StageKey::Up);
            break;
        case SDLK_DOWN:
            input.key(StageKey::Down);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.key(StageKey::Tap);
            break;
        default:
            // Leaves without setting `dirty`, so a key with no meaning here causes no redraw.
            return;
    }
    dirty = true;
}

bool WindowFrontEnd::fast() const { return spaceHeld || pads->fast() || input.longPressing(); }

void WindowFrontEnd::handle(const SDL_Event& e) {
    if (bool changed = false; pads->handle(e, changed)) {
        dirty = dirty || changed;
        return;
    }
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (!closing && callbacks.quit) callbacks.quit();
            closing = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    sizeChanged();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    exposed = dirty = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!focusWasLost && callbacks.focusLost) callbacks.focusLost();
                    focusWasLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // the first gain at start-up is no return: it would restore volumes never saved
                    if (focusWasLost && callbacks.focusGained) callbacks.focusGained();
                    focusWasLost = false;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    input.pointerLeft();
                    pointWith(false);
                    dirty = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            key(e.key, true);
            break;
        case SDL_KEYUP:
            key(e.key, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && input.pointerDown(e.button.x, e.button.y, now()))
                dirty = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.pointerUp(e.button.x, e.button.y, e.button.which == SDL_TOUCH_MOUSEID);
                dirty = true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (input.pointerMoved(e.motion.x, e.motion.y, e.motion.which == SDL_TOUCH_MOUSEID)) dirty = true;
            pointWith(input.pointingAtTarget());
            break;
        default:
            break;  // touches arrive as mouse events too (SDL's default), so they need no case here
    }
}

void WindowFrontEnd::pointWith(bool hand) {
    if (hand == handShown) return;
    handShown = hand;
    if (handCursor) SDL_SetCursor(hand ? handCursor : SDL_GetDefaultCursor());
}

void WindowFrontEnd::pumpEvents() {
    // Empties the queue, so that a burst of mouse moves leads to one redraw rather than one for
    // each event.
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void WindowFrontEnd::draw(bool always) {
    if (!renderer) return;
    if (probeAgainAt >= 0 && now() >= probeAgainAt) tryAcceleratedAgain();
    DrawExtras extras = drawExtras();
    Layout layout = renderer->layOut(stage);
    std::uint64_t still = 0;
    LoopBoxes loops = loopsOf(layout, still);
    std::uint64_t picture = still ^ std::hash<double>{}(extras.focusBox.x + extras.focusBox.y * 7);
    picture ^= hotspotKey ? 0x5bd1e995ull : 0;
    picture ^= std::hash<double>{}(extras.pointerX * 3 + extras.pointerY * 10007);
    pointWith(input.pointingAtTarget());  // what is under a resting mouse may have moved
    for (auto& s : layout.shapes)
        if (lookOf(s.role).movesWithClock)
            picture ^= static_cast<std::uint64_t>(extras.ticks) * 0x9E3779B97F4A7C15ull;
    dirty = false;
    const bool sameLoops = loops == shownLoops;
    if (!always && !exposed && picture == lastPicture && sameLoops) {
        // the same picture is on the screen: time to make a picture the next view will want
        renderer->makeNextView(stage, layout);
        return;
    }
    // Only a loop of life took a step: on the software renderer, whose picture stays between frames, just
    // the pixels it covers are drawn again and sent to the window.
    const bool onlyLoops = !always && !exposed && picture == lastPicture && softwareTarget &&
                           loops.boxes.size() == shownLoops.boxes.size();
    if (onlyLoops) {
        const Rect box = changedBy(shownLoops, loops, layout.width, layout.height);
        shownLoops = std::move(loops);
        if (box.empty()) return;
        SDL_Rect changed{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                         static_cast<int>(box.h)};
        SDL_RenderSetClipRect(target, &changed);
        renderer->draw(layout, extras);
        SDL_RenderSetClipRect(target, nullptr);
        SDL_RenderFlush(target);
        SDL_UpdateWindowSurfaceRects(win, &changed, 1);
        lastDraw = now();
        ++loopSteps;
        if (drawnHook) drawnHook();
        return;
    }
    renderer->draw(layout, extras);
    SDL_RenderPresent(target);
    lastPicture = picture;
    shownLoops = std::move(loops);
    lastDraw = now();
    exposed = false;
    dropProbe();
    if (drawnHook) drawnHook();
}

DrawExtras WindowFrontEnd::drawExtras() {
    DrawExtras extras;
    extras.ticks = clock.ticks();
    extras.focusBox = input.focusBox();
    extras.hotspotKey = hotspotKey;
    if (auto named = input.namingPoint(now())) {
        extras.pointerX = named->x;
        extras.pointerY = named->y;
    }
    return extras;
}

ScreenDescription WindowFrontEnd::describe() {
    if (renderer) return renderer->describe(stage, drawExtras());
    DrawExtras extras = drawExtras();
    extras.art = &art;
    return describeScreen(stage, extras);
}

void WindowFrontEnd::present() {
    draw(true);
    speakChanges();
}

void WindowFrontEnd::keepScreenAwake(bool on) {
    // The first call always reaches SDL, since until then its screen saver state is not known to
    // match `awake`.
    if (awakeKnown && on == awake) return;
    awakeKnown = true;
    awake = on;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool WindowFrontEnd::click(int x, int y) {
    bool reached = input.click(x, y, now());
    dirty = true;
    return reached;
}

bool WindowFrontEnd::shot(const std::string& pngFile, bool hotspotKey) {
    // Without a window the stage is drawn in software at its own size.
    if (!target)
        return renderToPng(stage, stage.pixelWidth(), stage.pixelHeight(), pngFile, log, &art, hotspotKey);
    bool held = this->hotspotKey;
    // The parameter can switch the hotspots on for this picture but not off while the key is held.
    // The player's own state is put back right after.
    this->hotspotKey = this->hotspotKey || hotspotKey;
    present();
    this->hotspotKey = held;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target, &w, &h);
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (picture &&
        SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) == 0)
        return savePng(picture.get(), pngFile, log);
    // a renderer that cannot be read back: draw the same picture in software
    return renderToPng(stage, w, h, pngFile, log, &art, hotspotKey);
}

void WindowFrontEnd::run(const std::function<bool()>& over) {
    constexpr double frame = 1.0 / 60;  // never draw more often than this
    for (int i = 0; hurry && i < maxHurried && hurry() && !closing && !over(); ++i) tick();
    pacer.start(now());
    while (!closing && !over()) {
        double t = now(), wait = pacer.untilNext(t);
        if (input.longPressDue() >= 0) wait = std::min(wait, std::max(0.0, input.longPressDue() - t));
        if (dirty) wait = std::min(wait, std::max(0.0, lastDraw + frame - t));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000)))) {
            handle(e);
            pumpEvents();
        }
        t = now();
        input.passTime(t);
        int n = pacer.due(t) * (fast() ? fastRate : 1);
        for (int i = 0; i < n && !closing && !over(); ++i) tick();
        if (n > 0 || (dirty && t >= lastDraw + frame)) draw(false);
        speakChanges();
    }
}

void WindowFrontEnd::speakChanges() {
    if (!settings.speech.say) return;
    if (settings.speech.poll) settings.speech.poll();
    if (!stage.speech) {
        announcer = Announcer();  // switched on again, it says the screen as it then is
        spokenFocus.clear();
        return;
    }
    double t = now();
    if (spokeAt >= 0 && t - spokeAt < 0.1) return;  // the screen's words at most ten times a second
    spokeAt = t;
    ScreenDescription d = describe();
    AccessibleScreen screen = accessibleScreen(stage, d);
    DisplayObject* focused = input.focused();
    std::string path = focused ? stage.pathOf(*focused) : std::string();
    if (path != spokenFocus) {
        spokenFocus = path;
        for (const AccessibleControl& c : screen.controls)
            if (c.path == path)
                settings.speech.say(
                    c.name + (c.on ? (*c.on ? ", on" : ", off") : "") + (c.disabled ? ", greyed" : ""), true);
    }
    for (const std::string& line : announcer.next(d, screen)) settings.speech.say(line, false);
}

}  // namespace mirlox
