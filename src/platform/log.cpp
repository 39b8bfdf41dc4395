#include "log.h"

#include <cstdio>

namespace mirlox {

Log::Log()
    : sink([](std::string_view text) {
          std::fwrite(text.data(), 1, text.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

Log::Log(Sink s) : sink(std::move(s)) {}

void Log::line(std::string_view message) {
    std::string text(message);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    std::lock_guard lock(guard);
    sink(text);
}

}  // namespace mirlox
