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

    Log();                      // writes to standard output
    explicit Log(Sink sink);    // writes to `sink` (tests capture lines this way)

    // Writes `message` as one line; line breaks inside it become spaces, so one message is one line.
    void line(std::string_view message);

private:
    Sink sink;
    std::mutex guard;  // the store writer and the package loader log from their own threads
};

}  // namespace mirlox
