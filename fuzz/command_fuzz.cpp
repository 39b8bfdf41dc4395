// The scripted-play runner's input, one line at a time as the runner reads it: every line is a command
// within its limits, a skip, or a refusal with a reason that fits on one line.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "fuzz_support.h"

using namespace mirlox;

namespace {

// Takes bytes as unsigned, so those from 0x80 up, as in UTF-8 names, pass. A space is refused here
// because the parser splits on it, so a word holding one was split wrongly.
bool printableWord(std::string_view text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void check(std::string_view line) {
    Parsed parsed = parseCommand(line);
    if (auto* refused = std::get_if<ParseError>(&parsed)) {
        const std::string& why = refused->reason;
        fuzz::require(!why.empty(), "a refusal has a reason");
        fuzz::require(why.size() <= 200, "a refusal fits on a line", why.substr(0, 80));
        for (unsigned char c : why)
            fuzz::require(c >= 0x20 && c != 0x7f, "a refusal prints no control character", why);
        return;
    }
    if (std::holds_alternative<Skip>(parsed)) {
        // The carriage return counts as blank because the parser drops one from the line's end
        // before it looks for words.
        std::size_t first = line.find_first_not_of(" \t\r");
        fuzz::require(first == std::string_view::npos || line[first] == '#',
                      "only blank lines and comments are skipped", line.substr(0, 80));
        return;
    }
    // Both other alternatives have returned above, so this get cannot throw.
    const Command& c = std::get<Command>(parsed);
    using K = Command::Kind;
    switch (c.kind) {
        case K::Tap:
        case K::Press:
        case K::Shot:
            fuzz::require(printableWord(c.text), "a path or file is one printable word", c.text);
            break;
        case K::Resize:
            fuzz::require(c.a >= 1 && c.a <= kMaxPixels && c.b >= 1 && c.b <= kMaxPixels, "resize in range");
            break;
        case K::Click:
            fuzz::require(c.a >= 0 && c.a <= kMaxPixels && c.b >= 0 && c.b <= kMaxPixels, "click in range");
            break;
        case K::Tick:
        case K::Settle:
            fuzz::require(c.a >= 0 && c.a <= kMaxTicks, "ticks in range");
            break;
        case K::Wait:
            fuzz::require(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= 100000, "wait in range");
            break;
        // The remaining kinds carry no text or number to hold to a limit.
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The runner reads lines with getline: split at every line feed.
    for (;;) {
        // With no line feed left, end is npos and substr takes the whole rest. A text ending in a
        // line feed gives one last empty line, which parses as a skip.
        std::size_t end = text.find('\n');
        check(text.substr(0, end));
        // The break has to come before remove_prefix: npos + 1 wraps to 0, so the text would never
        // shrink and the loop would not end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
