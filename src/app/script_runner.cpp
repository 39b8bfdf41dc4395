#include "script_runner.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

namespace mirlox {

bool RunTarget::click(int, int, std::string& why) {
    why = "click needs the window front end";
    return false;
}

bool RunTarget::shot(const std::string&, bool, std::string& why) {
    why = "shot needs the window front end";
    return false;
}

bool ScriptRunner::run(std::istream& in) {
    std::string line;
    while (!over && std::getline(in, line)) runLine(line);
    if (!over) runLine("quit");  // the end of input ends the run as quit does
    return !gameFailed;
}

bool ScriptRunner::runLine(std::string_view line) {
    if (over) return false;
    Parsed parsed = parseCommand(line);
    if (auto* e = std::get_if<ParseError>(&parsed)) {
        err << "error: " << e->reason << std::endl;
        return true;
    }
    if (std::holds_alternative<Skip>(parsed)) return true;
    try {
        apply(std::get<Command>(parsed));
    } catch (const std::exception& e) {
        err << "error: the game failed: " << e.what() << std::endl;
        gameFailed = true;
        over = true;
    }
    if (!over && target.ended()) {
        target.quit();
        over = true;
    }
    return !over;
}

void ScriptRunner::ticks(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !target.ended(); ++i) tick();
}

// A package loads on a thread of its own, in real time. The clock waits for it, so that the load lands on the
// next tick however long it takes and a play replays the same way.
void ScriptRunner::tick() {
    Platform& p = target.platform();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (p.packages.pending() && p.queue.empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    p.tick();
}

bool ScriptRunner::settled() { return target.platform().idle() && target.atRest(); }

void ScriptRunner::apply(const Command& c) {
    using K = Command::Kind;
    Stage& stage = target.platform().stage;
    switch (c.kind) {
        case K::Tap:
        case K::Press: {
            DisplayObject* o = stage.findPath(c.text);
            if (!o) {
                err << "error: no visible object " << c.text << std::endl;
                return;
            }
            if (c.kind == K::Tap)
                stage.tap(*o);
            else
                stage.press(*o);
            return;
        }
        case K::Back: target.backKey(); return;
        case K::FocusLost: target.focusLost(); return;
        case K::FocusGained: target.focusGained(); return;
        case K::Resize: stage.resize(static_cast<int>(c.a), static_cast<int>(c.b)); return;
        case K::Tick: ticks(c.a); return;
        case K::Wait: {
            auto n = static_cast<std::int64_t>(std::ceil(c.seconds * target.platform().clock.tickRate() - 1e-9));
            ticks(n);
            return;
        }
        case K::Settle: {
            std::int64_t n = 0;
            while (!settled() && n < c.a && !target.ended()) {
                tick();
                ++n;
            }
            if (!settled() && !target.ended()) err << "error: not at rest after " << n << " ticks" << std::endl;
            return;
        }
        case K::State: out << "state " << target.state().dump() << std::endl; return;
        case K::Quit:
            target.quit();
            over = true;
            return;
        case K::Click: {
            std::string why;
            if (!target.click(static_cast<int>(c.a), static_cast<int>(c.b), why)) err << "error: " << why << std::endl;
            return;
        }
        case K::Shot: {
            std::string why;
            if (!target.shot(c.text, c.a == 1, why)) err << "error: " << why << std::endl;
            return;
        }
    }
}

}  // namespace mirlox
