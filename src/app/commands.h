#pragma once
// The scripted-play protocol: one command per line, parsed into a value before anything runs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace mirlox {

struct Command {
    enum class Kind {
        Tap,
        Press,
        Back,
        FocusLost,
        FocusGained,
        Resize,
        Tick,
        Wait,
        Settle,
        State,
        Quit,
        Click,
        Shot,
        Hint,
        Describe,
        Where
    };
    Kind kind;
    std::string text = {};      // tap/press/where: the path; shot: the file
    std::int64_t a = 0, b = 0;  // resize: W H; tick: N; settle: MAX; click: X Y; shot: 1 with the hotspot key
    double seconds = 0;         // wait
};

struct Skip {};  // a blank line or a comment
struct ParseError {
    std::string reason;
};

using Parsed = std::variant<Command, Skip, ParseError>;

// Never throws; every input gives a command, a skip or a reason for refusing it.
Parsed parseCommand(std::string_view line);

// Limits that keep one command from running away with the run.
inline constexpr std::int64_t kMaxTicks = 10'000'000;
inline constexpr std::int64_t kDefaultSettle = 20'000;
inline constexpr std::int64_t kMaxPixels = 16'384;
// A longer line is refused whole; a reader keeps no more of it than one byte past this.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

}  // namespace mirlox
