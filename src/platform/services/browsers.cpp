/*
 * Decides which links may be opened: http or https with a host, free of spaces and control
 * characters. RecordingBrowser keeps the links that pass and logs the others through linkForLog,
 * which shortens them and masks control characters.
 */
#include "browsers.h"

namespace mirlox {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Browser::webLink(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::size_t start;
    if (startsWithNoCase(url, "http://"))
        start = 7;
    else if (startsWithNoCase(url, "https://"))
        start = 8;
    else
        return false;
    std::string_view authority = url.substr(start);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // What precedes the last '@' is user information, not host: "user@:80" leaves ":80", whose
    // host is empty, and is refused below.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {  // an IPv6 address
        auto close = authority.find(']');
        // A position above 1 means something stands between the brackets; "[]" is refused.
        return close != std::string_view::npos && close > 1;
    }
    return !authority.substr(0, authority.find(':')).empty();
}

std::string linkForLog(std::string_view url) {
    constexpr std::size_t shown = 200;
    std::string text(url.substr(0, shown));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (url.size() > shown) text += "...";
    return text;
}

bool RecordingBrowser::open(std::string_view url) {
    if (!webLink(url)) {
        log.line("link refused: " + linkForLog(url));
        return false;
    }
    links.emplace_back(url);
    return true;
}

}  // namespace mirlox
