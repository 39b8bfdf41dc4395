/*
 * Escapes and shortens text in one shared helper, for callers that want a string and for log lines
 * on their way to the sink.
 */
#include "log.h"

#include <cstdio>

namespace mirlox {

namespace {

std::string escaped(std::string_view text, std::size_t limit, bool inQuotes) {
    std::string out;
    // The limit counts input bytes; escapes and the cut mark come on top. With a limit of 200 and
    // a two-byte character at bytes 199 and 200, the end moves back to 199 and the whole character
    // is dropped.
    std::size_t end = text.size() > limit ? limit : text.size();
    // A cut never splits a UTF-8 character.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    char hex[8];
    for (std::size_t i = 0; i < end; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else if (c == 0xC2 && i + 1 < end && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // The C1 controls, a terminal's other way in.
            std::snprintf(hex, sizeof hex, "\\u00%02X", static_cast<unsigned char>(text[++i]));
            out += hex;
        } else if (inQuotes && (c == '"' || c == '\\')) {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (end < text.size()) out += "...(cut, " + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace

Log::Log()
    : sink([](std::string_view text) {
          // One call per line: the standard output's own lock keeps it whole among other threads' writes.
          std::string whole(text);
          whole += '\n';
          std::fwrite(whole.data(), 1, whole.size(), stdout);
          std::fflush(stdout);
      }) {}

Log::Log(Sink s) : sink(std::move(s)) {}

void Log::line(std::string_view message) {
    std::string text(message);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    // Line breaks are spaces by now; otherwise they would come out as \x0A or \x0D.
    text = escaped(text, maxLine, false);
    // The text is prepared before locking, so threads wait only for the sink. A sink must not call
    // line on the same log, because this mutex is not recursive.
    std::lock_guard lock(guard);
    sink(text);
}

std::string shownText(std::string_view text, std::size_t limit) { return escaped(text, limit, false); }

std::string quotedText(std::string_view text, std::size_t limit) {
    return "\"" + escaped(text, limit, true) + "\"";
}

}  // namespace mirlox
