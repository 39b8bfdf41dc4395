/*
 * Turns one line of text into a Parsed value: a Command, a Skip when the line asks for nothing, or
 * a ParseError whose text says what was wrong. parseCommand trims and limits the line, splits it
 * at blanks, then matches the first word against the known verbs and checks the number and range
 * of the words after it. The helpers hold no state, so lines can be parsed in any order. Nothing
 * is carried out here.
 */
#include "commands.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace mirlox {
namespace {

// The words are views into the line, so they last only as long as its text; parseCommand copies
// those it puts in a Command.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of a line lead to one more pass with start at the end: "tap a " gives
        // two words, not an empty third.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The end check turns away "12x", and a number too big for 64 bits fails through ec. out may be
// changed even when the result is false, so callers must drop it then.
bool wholeNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// A plain decimal number ("2", "0.5", "1e2"), read the same way on every platform: some standard libraries
// have no floating-point from_chars, and strtod alone would also take "+1", " 1" and hexadecimal.
bool decimalNumber(std::string_view text, double& out) {
    if (text.empty() || text.size() > 64 || text.front() == '+') return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
    // strtod needs a closing zero byte, which a view into the line does not have.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // Text that passes the character check can still be no number: "1e" stops after the 1 and "-"
    // at the start, so both fail here.
    return end == copy.c_str() + copy.size();
}

bool printable(std::string_view text) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and count as
    // control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text.substr(0, 80)) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return text.size() > 80 ? out + "..." : out;
}

}  // namespace

Parsed parseCommand(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLineBytes)
        return ParseError{"the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
    auto w = words(line);
    // Tested before printable, so a comment line may hold any bytes.
    if (w.empty() || w[0].front() == '#') return Skip{};
    if (!printable(line)) return ParseError{"control characters in the command"};
    const std::string_view verb = w[0];
    const std::size_t args = w.size() - 1;
    auto wrongArgs = [&](const char* usage) { return ParseError{"usage: " + std::string(usage)}; };
    using K = Command::Kind;

    if (verb == "tap" || verb == "press" || verb == "where") {
        if (args != 1)
            return wrongArgs(verb == "tap" ? "tap PATH" : verb == "press" ? "press PATH" : "where PATH");
        return Command{verb == "tap" ? K::Tap : verb == "press" ? K::Press : K::Where, std::string(w[1])};
    }
    if (verb == "back" || verb == "state" || verb == "quit") {
        if (args != 0) return wrongArgs(verb == "back" ? "back" : verb == "state" ? "state" : "quit");
        return Command{verb == "back" ? K::Back : verb == "state" ? K::State : K::Quit};
    }
    if (verb == "hint" || verb == "describe") {
        if (args != 0) return wrongArgs(verb == "hint" ? "hint" : "describe");
        return Command{verb == "hint" ? K::Hint : K::Describe};
    }
    if (verb == "focus") {
        if (args == 1 && w[1] == "lost") return Command{K::FocusLost};
        if (args == 1 && w[1] == "gained") return Command{K::FocusGained};
        return wrongArgs("focus lost|gained");
    }
    if (verb == "resize" || verb == "click") {
        Command c{verb == "resize" ? K::Resize : K::Click};
        // A size of 0 is refused, while 0 is a valid click coordinate.
        std::int64_t low = verb == "resize" ? 1 : 0;
        if (args != 2 || !wholeNumber(w[1], low, kMaxPixels, c.a) || !wholeNumber(w[2], low, kMaxPixels, c.b))
            return wrongArgs(verb == "resize" ? "resize W H (whole pixels, 1 to 16384)"
                                              : "click X Y (whole pixels, 0 to 16384)");
        return c;
    }
    if (verb == "tick") {
        // The 1 stands when no count is given; "tick 0" is accepted too.
        Command c{K::Tick, {}, 1};
        if (args > 1 || (args == 1 && !wholeNumber(w[1], 0, kMaxTicks, c.a)))
            return wrongArgs("tick [N] (N from 0 to 10000000)");
        return c;
    }
    if (verb == "settle") {
        Command c{K::Settle, {}, kDefaultSettle};
        if (args > 1 || (args == 1 && !wholeNumber(w[1], 0, kMaxTicks, c.a)))
            return wrongArgs("settle [MAX] (MAX from 0 to 10000000)");
        return c;
    }
    if (verb == "wait") {
        Command c{K::Wait};
        if (args != 1) return wrongArgs("wait SECONDS");
        double s = 0;
        // decimalNumber lets "1e999" through as infinity, which is stopped here.
        if (!decimalNumber(w[1], s) || !std::isfinite(s) || s < 0 || s > 100000)
            return wrongArgs("wait SECONDS (0 to 100000)");
        c.seconds = s;
        return c;
    }
    if (verb == "shot") {
        if (args < 1 || args > 2 || (args == 2 && w[2] != "key")) return wrongArgs("shot FILE [key]");
        return Command{K::Shot, std::string(w[1]), args == 2 ? 1 : 0};
    }
    return ParseError{"unknown command '" + shown(verb) + "'"};
}

}  // namespace mirlox
