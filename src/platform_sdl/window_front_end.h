#pragma once
// The game in a desktop window: the stage drawn at the window's size, mouse, touch and keys as the player's
// input, and real time fed to the game's clock in fixed ticks.
//
// The app wires it: make the Platform (with an SdlAudio), make this with callbacks into the application's
// lifecycle, open(), then run() until the game ends. For scripted play the runner instead calls pumpEvents(),
// ticks the platform itself on virtual time, and calls present(), click() and shot() between commands.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/accessible_screen.h"
#include "frontend/art_book.h"
#include "frontend/loop_boxes.h"
#include "frontend/screen_description.h"
#include "frontend/stage_input.h"
#include "frontend/tick_pacer.h"
#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace mirlox {

class Renderer;
class Gamepads;

// What the window reports to the application.
struct AppCallbacks {
    std::function<void()> backKey;    // Backspace or the Android back key; Escape too when `escape` is unset
    std::function<void()> escape;     // Escape, the desktop's own way out
    std::function<void()> focusLost;  // the window lost the keyboard focus
    std::function<void()> focusGained;  // it came back (reported only after a loss)
    std::function<void()> quit;         // the window was closed: the application's exit
    std::function<void()> options;      // a gamepad's Start: the options button
};

// A voice for the window (the desktop's speech), heard while the stage's speech switch is on.
struct Speech {
    std::function<void(const std::string& words, bool interrupt)> say;  // interrupt: in place of what is said
    std::function<void()> poll;  // called as often as the window looks at its events
};

struct WindowSettings {
    int width = 1100, height = 800;
    bool fullScreen = false;
    std::string title = "Mirlox";
    std::string fontFile;           // a font to use instead of the one found on the machine
    bool softwareRenderer = false;  // draw without the graphics card (for machines whose driver misbehaves)
    std::string artDir;             // the art folders with their manifests; empty: the plain look only
    // The graphics driver an earlier start found drawing on the processor, kept by the caller: the window
    // starts on the software renderer at once, and tries the accelerated one again a moment after its first
    // frame, for the next start. Trying it first costs about as long as the rest of the start-up. A name that
    // this machine cannot have found (no driver drawing on the processor behind an OpenGL renderer SDL has
    // here) is not taken: the accelerated renderer is tried as without the memory.
    std::string softwareDriver;
    Speech speech;  // none: the window says nothing, and the options offer no speech switch
    // What a try of the accelerated renderer found: the driver when it draws on the processor, else empty.
    std::function<void(const std::string& softwareDriver)> driverTried;
};

class WindowFrontEnd {
  public:
    static constexpr int fastRate = 8;  // ticks per tick interval while fast play is held

    // Plays `platform`: its stage, its clock's rate, its tick().
    WindowFrontEnd(Platform& platform, AppCallbacks callbacks, WindowSettings settings = {});
    // Plays a stage whose time `tick` moves at `clock`'s rate.
    WindowFrontEnd(Stage& stage, const Clock& clock, Log& log, std::function<void()> tick,
                   AppCallbacks callbacks, WindowSettings settings = {});
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Opens the window and gives the stage its size. False, with a log line and the reason in `why`, when
    // there is no display to open it on.
    bool open(std::string& why);
    // Plays until `over()` is true or the window is closed. At rest it sleeps until the next tick is due.
    void run(const std::function<bool()>& over);
    // While `hurrying()` holds (the game's start-up steps), run() ticks one tick after another without
    // waiting for real time, before it draws; at most `maxHurried` ticks.
    void hurryWhile(std::function<bool()> hurrying) { hurry = std::move(hurrying); }
    static constexpr int maxHurried = 16;
    // `drawn` runs each time a new picture is on the screen.
    void onDrawn(std::function<void()> drawn) { drawnHook = std::move(drawn); }

    // Scripted play: handles the input waiting now, without moving time.
    void pumpEvents();
    // Draws the stage now.
    void present();
    // A press and release at window pixel (x, y), through the same hit testing as the mouse; false when
    // nothing there takes taps.
    bool click(int x, int y);
    // A PNG of what the window shows; `hotspotKey`: as it shows while H is held.
    bool shot(const std::string& pngFile, bool hotspotKey = false);
    // What the window shows now (or would show, before it is open).
    ScreenDescription describe();

    // Keeps the screen saver away while `on`, as the game asks through its lifecycle.
    void keepScreenAwake(bool on);

    // What the keyboard's (and a gamepad's) focus is on; nullptr when nothing is focused.
    DisplayObject* focused() { return input.focused(); }

    bool closed() const { return closing; }
    bool fast() const;
    // The mouse rests on something a press would reach: the window shows the system's hand pointer.
    bool showsHand() const { return handShown; }
    // Frames on which only a view's loop of life moved, drawn in its box alone.
    std::uint64_t loopStepsDrawn() const { return loopSteps; }
    SDL_Window* window() const { return win; }

  private:
    void handle(const SDL_Event& e);
    void key(const SDL_KeyboardEvent& k, bool down);
    void sizeChanged();
    void pointWith(bool hand);
    void toggleFullScreen();
    void draw(bool always);
    void speakChanges();      // the focused thing when it changes, and what the screen shows anew
    DrawExtras drawExtras();  // the clock, the focus, the hotspot key and the name under the pointer, now
    void dropProbe();
    void tryAcceleratedAgain();
    double now() const;

    Stage& stage;
    const Clock& clock;
    Log& log;
    std::function<void()> tick;
    std::function<void()> drawnHook;
    std::function<bool()> hurry;
    SDL_Window* probeWindow =
        nullptr;  // where the accelerated renderer was tried; gone after the first frame
    SDL_Renderer* probeTarget = nullptr;
    double probeAgainAt = -1;  // when the accelerated renderer is tried again, after a start that skipped it
    AppCallbacks callbacks;
    WindowSettings settings;
    SDL_Window* win = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<Renderer> renderer;
    bool video = false;
    bool closing = false;
    bool focusWasLost = false;
    bool awakeKnown = false, awake = false;

    StageInput input;
    std::unique_ptr<Gamepads> pads;
    bool spaceHeld = false;
    bool hotspotKey = false;  // H held: every tappable thing with its plain frame and label
    SDL_Cursor* handCursor = nullptr;
    bool handShown = false;
    ArtBook art;

    Announcer announcer;
    std::string spokenFocus;  // the path of the focused thing last said
    double spokeAt = -1;

    TickPacer pacer;
    double lastDraw = -1;
    std::uint64_t lastPicture = 0;
    bool dirty = true;            // something may have changed: look whether the picture did
    bool exposed = true;          // the window needs drawing whatever the picture
    bool softwareTarget = false;  // SDL's software renderer: its picture stays between frames
    LoopBoxes shownLoops;         // the loops of life as the window shows them
    std::uint64_t loopSteps = 0;
};

}  // namespace mirlox
