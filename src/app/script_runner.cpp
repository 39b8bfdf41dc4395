#include "script_runner.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <thread>

namespace mirlox {

bool RunTarget::click(int, int, std::string& why) {
    why = "click needs the window front end";
    return false;
}

std::string RunTarget::hint() { return "none"; }

ScreenDescription RunTarget::describe() { return describeScreen(platform().stage); }

bool RunTarget::shot(const std::string&, bool, std::string& why) {
    why = "shot needs the window front end";
    return false;
}

namespace {

// One write per line: a log line from another thread can come before or after it, never inside it.
void writeLine(std::ostream& to, const std::string& text) {
    const std::string whole = text + "\n";
    to.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    to.flush();
}

}  // namespace

bool openScript(const std::string& file, std::ifstream& in, std::ostream& err) {
    std::error_code ec;
    // A folder opens like a file and reads as nothing, which would pass for an empty script.
    if (std::filesystem::is_directory(file, ec)) {
        err << "error: the script " << file << " is a folder" << std::endl;
        return false;
    }
    in.open(file);
    if (!in) {
        err << "error: cannot read the script " << file << std::endl;
        return false;
    }
    return true;
}

bool readLine(std::istream& in, std::string& line) {
    line.clear();
    std::istream::sentry ready(in, true);
    if (!ready) return false;
    std::streambuf* from = in.rdbuf();
    bool any = false;
    for (int c; (c = from->sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        any = true;
        if (line.size() <= kMaxLineBytes) line += static_cast<char>(c);
    }
    in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
    return any;
}

bool ScriptRunner::run(std::istream& in) {
    std::string line;
    while (!over && readLine(in, line)) runLine(line);
    if (!over) runLine("quit");  // the end of input ends the run as quit does
    return !gameFailed;
}

bool ScriptRunner::runLine(std::string_view line) {
    if (over) return false;
    if (target.ended()) {  // ended between two lines (a signal): no further command runs
        target.quit();
        over = true;
        return false;
    }
    Parsed parsed = parseCommand(line);
    if (auto* e = std::get_if<ParseError>(&parsed)) {
        writeLine(err, "error: " + e->reason);
        return true;
    }
    if (std::holds_alternative<Skip>(parsed)) return true;
    try {
        apply(std::get<Command>(parsed));
    } catch (const std::exception& e) {
        writeLine(err, std::string("error: the game failed: ") + shownText(e.what()));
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
    // so does the walkthrough's walk of an episode, so that its mark lands on the same tick in every run
    giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (target.working() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    p.tick();
}

bool ScriptRunner::settled() { return target.platform().idle() && target.atRest(); }

void ScriptRunner::wait(double seconds) {
    auto n = static_cast<std::int64_t>(std::ceil(seconds * target.platform().clock.tickRate() - 1e-9));
    // The parser cannot know the tick rate, so the tick limit of a wait is kept here.
    if (n > kMaxTicks) {
        std::ostringstream why;
        why << "error: wait " << seconds << " is more than " << kMaxTicks << " ticks at "
            << target.platform().clock.tickRate() << " ticks per second";
        writeLine(err, why.str());
        return;
    }
    ticks(n);
}

void ScriptRunner::settle(std::int64_t maxTicks) {
    std::int64_t n = 0;
    while (!settled() && n < maxTicks && !target.ended()) {
        tick();
        ++n;
    }
    if (!settled() && !target.ended())
        writeLine(err, "error: not at rest after " + std::to_string(n) + " ticks");
}

// The drawn box of the thing at `path`, as describe gives it, in whole pixels.
void ScriptRunner::where(const std::string& path) {
    std::string said = "where " + path;
    if (auto box = drawnBox(target.platform().stage, target.describe(), path)) {
        for (double v : {box->x, box->y, box->w, box->h}) said += " " + std::to_string(std::lround(v));
    } else {
        said += " none";
    }
    writeLine(out, said);
}

void ScriptRunner::apply(const Command& c) {
    using K = Command::Kind;
    Stage& stage = target.platform().stage;
    switch (c.kind) {
        case K::Tap:
        case K::Press: {
            DisplayObject* o = stage.findPath(c.text);
            if (!o) {
                writeLine(err, "error: no visible object " + shownText(c.text));
                return;
            }
            if (c.kind == K::Tap)
                stage.tap(*o);
            else
                stage.press(*o);
            return;
        }
        case K::Back:
            target.backKey();
            return;
        case K::FocusLost:
            target.focusLost();
            return;
        case K::FocusGained:
            target.focusGained();
            return;
        case K::Resize:
            stage.resize(static_cast<int>(c.a), static_cast<int>(c.b));
            return;
        case K::Tick:
            ticks(c.a);
            return;
        case K::Wait:
            wait(c.seconds);
            return;
        case K::Settle:
            settle(c.a);
            return;
        case K::State:
            writeLine(out, "state " +
                               target.state().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            return;
        case K::Hint:
            writeLine(out, "hint " + target.hint());
            return;
        case K::Describe:
            writeLine(
                out,
                "describe " +
                    toJson(target.describe()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            return;
        case K::Where:
            where(c.text);
            return;
        case K::Quit:
            target.quit();
            over = true;
            return;
        case K::Click: {
            std::string why;
            if (!target.click(static_cast<int>(c.a), static_cast<int>(c.b), why))
                writeLine(err, "error: " + why);
            return;
        }
        case K::Shot: {
            std::string why;
            if (!target.shot(c.text, c.a == 1, why)) writeLine(err, "error: " + shownText(why));
            return;
        }
    }
}

}  // namespace mirlox
