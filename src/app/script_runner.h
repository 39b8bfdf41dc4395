#pragma once
// Runs scripted play: reads protocol commands and applies them to the game one at a time.
#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "commands.h"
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
    // A press and release at window pixel (x, y); false with a reason when there is no such place.
    virtual bool click(int x, int y, std::string& why);
    // A picture of what the window shows (or would show) as a PNG file.
    // `hotspotKey`: as the window shows it while the hotspot key is held.
    virtual bool shot(const std::string& file, bool hotspotKey, std::string& why);
};

class ScriptRunner {
public:
    ScriptRunner(RunTarget& target, std::ostream& out, std::ostream& err) : target(target), out(out), err(err) {}

    // Runs every line of `in` until its end, a `quit`, or the game ending. Returns false if the game itself
    // failed (an exception escaped it).
    bool run(std::istream& in);
    // Runs one line; false once the run is over.
    bool runLine(std::string_view line);

    bool failed() const { return gameFailed; }

private:
    void apply(const Command& c);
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
