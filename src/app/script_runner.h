#pragma once
// Runs scripted play: reads protocol commands and applies them to the game one at a time.
#include <cstdint>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "commands.h"
#include "frontend/screen_description.h"
#include "platform/platform.h"

namespace mirlox {

// What the runner drives: the game (or, in tests, a small stage of its own).
class RunTarget {
  public:
    virtual ~RunTarget() = default;
    virtual Platform& platform() = 0;
    virtual void backKey() = 0;
    virtual void focusLost() = 0;
    virtual void focusGained() = 0;
    // The application's exit: stores are on disk when it returns.
    virtual void quit() = 0;
    // The game asked to end (the back key on the main menu, say).
    virtual bool ended() const = 0;
    // At rest apart from the platform's own queues: the running episode, if any, stands on a handled frame.
    virtual bool atRest() = 0;
    // The `state` line's object.
    virtual nlohmann::json state() = 0;
    // The game works on a thread of its own now (the walkthrough walking an episode): the clock waits for it.
    virtual bool working() { return false; }
    // The `hint` line's words after "hint": "PATH N", "wait N" or "none".
    virtual std::string hint();
    // A press and release at window pixel (x, y); false with a reason when there is no such place.
    virtual bool click(int x, int y, std::string& why);
    // What the screen shows, as the front end lays it out and draws it; by default headless, in the plain
    // look with the rough text measure.
    virtual ScreenDescription describe();
    // A picture of what the window shows (or would show) as a PNG file.
    // `hotspotKey`: as the window shows it while the hotspot key is held.
    virtual bool shot(const std::string& file, bool hotspotKey, std::string& why);
};

// Opens the script file of --script; false, with an `error: ` line on `err`, when it cannot be read.
bool openScript(const std::string& file, std::ifstream& in, std::ostream& err);

// The next line of `in` as std::getline gives it, but of a line longer than kMaxLineBytes only its first
// kMaxLineBytes + 1 bytes (enough for the command to refuse it); the rest is read past, never held.
bool readLine(std::istream& in, std::string& line);

class ScriptRunner {
  public:
    ScriptRunner(RunTarget& target, std::ostream& out, std::ostream& err)
        : target(target), out(out), err(err) {}

    // Runs every line of `in` until its end, a `quit`, or the game ending. Returns false if the game itself
    // failed (an exception escaped it).
    bool run(std::istream& in);
    // Runs one line; false once the run is over.
    bool runLine(std::string_view line);

    bool failed() const { return gameFailed; }

  private:
    void apply(const Command& c);
    void wait(double seconds);
    void settle(std::int64_t maxTicks);
    void where(const std::string& path);
    void ticks(std::int64_t n);
    void tick();
    bool settled();

    RunTarget& target;
    std::ostream& out;
    std::ostream& err;
    bool over = false;
    bool gameFailed = false;
};

}  // namespace mirlox
