#include "window_front_end.h"

#include <algorithm>
#include <cmath>

#include "platform/display/button.h"
#include "screenshot.h"
#include "tap_targets.h"

namespace mirlox {

namespace {

StateButton* buttonOf(DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* b = dynamic_cast<StateButton*>(o)) return b;
    return nullptr;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Stage& stage, const Clock& clock, Log& log, std::function<void()> tick,
                               AppCallbacks callbacks, WindowSettings settings)
    : stage(stage), clock(clock), log(log), tick(std::move(tick)), callbacks(std::move(callbacks)),
      settings(std::move(settings)), pacer(clock.tickRate()) {}

WindowFrontEnd::~WindowFrontEnd() {
    renderer.reset();  // its textures belong to the window's renderer
    if (target) SDL_DestroyRenderer(target);
    if (win) SDL_DestroyWindow(win);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowFrontEnd::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    video = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    win = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                           settings.height, flags);
    if (!win) {
        why = std::string("no window: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    SDL_SetWindowMinimumSize(win, 320, 240);
    // without the card, the window's own picture must not go through it either
    if (settings.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!settings.softwareRenderer) target = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target) target = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!target) {
        why = std::string("no renderer for the window: ") + SDL_GetError();
        log.line(why);
        return false;
    }
    renderer = std::make_unique<Renderer>(target, log, settings.fontFile);
    sizeChanged();
    return true;
}

double WindowFrontEnd::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowFrontEnd::sizeChanged() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(win, &w, &h);
    exposed = dirty = true;
    if (w != stage.pixelWidth() || h != stage.pixelHeight() || lastDraw < 0)
        stage.resize(w, h);
}

void WindowFrontEnd::toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    sizeChanged();
}

void WindowFrontEnd::hover(DisplayObject* under) {
    StateButton* now = buttonOf(under);
    auto before = hovered.lock();
    if (before.get() != now) {
        if (auto* b = dynamic_cast<StateButton*>(before.get()); b && b->state == StateButton::State::Over)
            b->state = StateButton::State::Up;
        hovered.reset();
    }
    if (now && now->state == StateButton::State::Up && tappable(*now)) {
        now->state = StateButton::State::Over;
        hovered = now->weak_from_this();
    }
    dirty = true;
}

void WindowFrontEnd::pointerDown(int x, int y) {
    pointerHeld = true;
    holdX = x, holdY = y;
    DisplayObject* t = targetAt(stage, x, y);
    if (t && !tappable(*t)) {
        bool listened = false;
        for (DisplayObject* o = t; o && !listened; o = o->parent()) listened = tappable(*o);
        if (!listened) t = nullptr;  // something drawn but not a control: an empty spot to the player
    }
    if (!t) {
        longPressDue = now() + longPress;
        pressedObject.reset();
        return;
    }
    pressedObject = t->weak_from_this();
    stage.press(*t);
    dirty = true;
}

void WindowFrontEnd::pointerUp(int x, int y, bool touch) {
    pointerHeld = false;
    longPressDue = -1;
    longPressing = false;
    auto pressed = pressedObject.lock();
    pressedObject.reset();
    if (pressed) {
        DisplayObject* under = targetAt(stage, x, y);
        if (under) stage.release(*under);  // a tap only when it is the object pressed
        if (under != pressed.get()) pressed->onReleaseState();
    }
    hover(touch ? nullptr : targetAt(stage, x, y));
    dirty = true;
}

void WindowFrontEnd::pointerMoved(int x, int y, bool touch) {
    if (longPressDue >= 0 && std::hypot(x - holdX, y - holdY) > minTapPixels(stage) / 2)
        longPressDue = -1;  // a drag, not a hold
    if (!touch && !pointerHeld) hover(targetAt(stage, x, y));
}

void WindowFrontEnd::key(const SDL_KeyboardEvent& k, bool down) {
    SDL_Keycode code = k.keysym.sym;
    if (code == SDLK_SPACE) {
        spaceHeld = down;
        return;
    }
    if (!down || k.repeat) return;
    auto targets = [&] { return tapTargets(stage); };
    switch (code) {
        case SDLK_ESCAPE: case SDLK_BACKSPACE: case SDLK_AC_BACK:
            if (callbacks.backKey) callbacks.backKey();
            break;
        case SDLK_F11: toggleFullScreen(); break;
        case SDLK_TAB: focus.step(targets(), (k.keysym.mod & KMOD_SHIFT) == 0); break;
        case SDLK_LEFT: focus.move(targets(), -1, 0); break;
        case SDLK_RIGHT: focus.move(targets(), 1, 0); break;
        case SDLK_UP: focus.move(targets(), 0, -1); break;
        case SDLK_DOWN: focus.move(targets(), 0, 1); break;
        case SDLK_RETURN: case SDLK_KP_ENTER:
            if (DisplayObject* f = focus.current(targets())) stage.tap(*f);
            break;
        default: return;
    }
    dirty = true;
}

void WindowFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (!closing && callbacks.quit) callbacks.quit();
            closing = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: sizeChanged(); break;
                case SDL_WINDOWEVENT_EXPOSED: exposed = dirty = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!focusWasLost && callbacks.focusLost) callbacks.focusLost();
                    focusWasLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // the first gain at start-up is no return: it would restore volumes never saved
                    if (focusWasLost && callbacks.focusGained) callbacks.focusGained();
                    focusWasLost = false;
                    break;
                case SDL_WINDOWEVENT_LEAVE: hover(nullptr); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: key(e.key, true); break;
        case SDL_KEYUP: key(e.key, false); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) pointerDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointerUp(e.button.x, e.button.y, e.button.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEMOTION: pointerMoved(e.motion.x, e.motion.y, e.motion.which == SDL_TOUCH_MOUSEID); break;
        default: break;  // touches arrive as mouse events too (SDL's default), so they need no case here
    }
}

void WindowFrontEnd::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void WindowFrontEnd::draw(bool always) {
    if (!renderer) return;
    auto targets = tapTargets(stage);
    DrawExtras extras;
    extras.ticks = clock.ticks();
    if (DisplayObject* f = focus.current(targets))
        for (auto& t : targets)
            if (t.object == f) extras.focusBox = t.box;
    Layout layout = renderer->layOut(stage);
    std::uint64_t picture = fingerprint(layout) ^ std::hash<double>{}(extras.focusBox.x + extras.focusBox.y * 7);
    for (auto& s : layout.shapes)
        if (s.role == Role::Indicator || s.role == Role::Hint) picture ^= static_cast<std::uint64_t>(extras.ticks) * 0x9E3779B97F4A7C15ull;
    dirty = false;
    if (!always && !exposed && picture == lastPicture) return;  // the same picture is on the screen already
    renderer->draw(layout, extras);
    SDL_RenderPresent(target);
    lastPicture = picture;
    lastDraw = now();
    exposed = false;
}

void WindowFrontEnd::present() { draw(true); }

bool WindowFrontEnd::click(int x, int y) {
    bool reached = false;
    if (DisplayObject* t = targetAt(stage, x, y))
        for (DisplayObject* o = t; o && !reached; o = o->parent()) reached = tappable(*o);
    pointerDown(x, y);
    pointerUp(x, y, true);
    return reached;
}

bool WindowFrontEnd::shot(const std::string& pngFile) {
    if (!target) return renderToPng(stage, stage.pixelWidth(), stage.pixelHeight(), pngFile,
                                    log);
    present();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target, &w, &h);
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (picture && SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) == 0)
        return savePng(picture.get(), pngFile, log);
    // a renderer that cannot be read back: draw the same picture in software
    return renderToPng(stage, w, h, pngFile, log);
}

void WindowFrontEnd::run(const std::function<bool()>& over) {
    constexpr double frame = 1.0 / 60;  // never draw more often than this
    pacer.start(now());
    while (!closing && !over()) {
        double t = now(), wait = pacer.untilNext(t);
        if (longPressDue >= 0) wait = std::min(wait, std::max(0.0, longPressDue - t));
        if (dirty) wait = std::min(wait, std::max(0.0, lastDraw + frame - t));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000)))) {
            handle(e);
            pumpEvents();
        }
        t = now();
        if (longPressDue >= 0 && t >= longPressDue) {
            longPressDue = -1;
            longPressing = pointerHeld;
        }
        int n = pacer.due(t) * (fast() ? fastRate : 1);
        for (int i = 0; i < n && !closing && !over(); ++i) tick();
        if (n > 0 || (dirty && t >= lastDraw + frame)) draw(false);
    }
}

}  // namespace mirlox
