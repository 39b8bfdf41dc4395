#pragma once
// The game's plain diagnostic log: one line per message, no levels.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace mirlox {

class Log {
  public:
    using Sink = std::function<void(std::string_view line)>;

    Log();                    // writes to standard output
    explicit Log(Sink sink);  // writes to `sink` (tests capture lines this way)

    // Writes `message` as one line, whole: line breaks inside it become spaces and other control
    // characters are escaped, so that no line can move a reader's terminal; a line past maxLine bytes is cut
    // with a mark.
    void line(std::string_view message);

    static constexpr std::size_t maxLine = 1000;

  private:
    Sink sink;
    std::mutex guard;  // the store writer and the package loader log from their own threads
};

// Outside text (a file's content, a command's argument) as it may stand in a log line: control characters
// escaped as \xNN (C1 controls as \u00NN), cut after `limit` bytes with a mark that gives the whole length.
std::string shownText(std::string_view text, std::size_t limit = 200);
// The same in double quotes, with quotes and backslashes inside escaped.
std::string quotedText(std::string_view text, std::size_t limit = 200);

}  // namespace mirlox
