// A store file is outside input: anyone can edit it, so reading it never trusts its content.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "store_file.h"

namespace mirlox {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a `\uXXXX` escape starting at `at`, or -1.
long escapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    long unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        int digit = hexDigit(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The body of a string with each escaped surrogate that has no partner replaced by U+FFFD; nothing when it
// holds none.
std::optional<std::string> withoutLoneSurrogates(std::string_view body) {
    std::string out;
    bool changed = false;
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] != '\\') {
            out += body[i++];
            continue;
        }
        const long unit = escapedUnit(body, i);
        if (unit < 0xD800 || unit > 0xDFFF) {  // any other escape is the parser's to judge
            out.append(body.substr(i, 2));
            i += 2;
            continue;
        }
        const long next = unit <= 0xDBFF ? escapedUnit(body, i + 6) : -1;
        if (next >= 0xDC00 && next <= 0xDFFF) {
            out.append(body.substr(i, 12));
            i += 12;
            continue;
        }
        out += "\\ufffd";
        changed = true;
        i += 6;
    }
    if (!changed) return std::nullopt;
    return out;
}

// JSON's grammar lets a text hold an escaped surrogate without its partner, which the parser refuses with
// the whole file. Such a text as a value becomes null, so that only its field is lost (and repaired as one
// of another type); as a name, its lone surrogates become U+FFFD. False when there was none.
bool loneSurrogatesMended(std::string& text) {
    std::string out;
    bool changed = false;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        std::size_t end = i + 1;
        for (bool escaped = false; end < text.size(); ++end) {
            if (escaped)
                escaped = false;
            else if (text[end] == '\\')
                escaped = true;
            else if (text[end] == '"')
                break;
        }
        if (end >= text.size()) break;  // not closed: the parser says so
        auto mended = withoutLoneSurrogates(std::string_view(text).substr(i + 1, end - i - 1));
        if (mended) {
            const std::size_t after = text.find_first_not_of(" \t\r\n", end + 1);
            const bool isName = after != std::string::npos && text[after] == ':';
            out.append(text, copied, i - copied);
            out += isName ? '"' + *mended + '"' : "null";
            copied = end + 1;
            changed = true;
        }
        i = end;
    }
    if (!changed) return false;
    out.append(text, copied);
    text = std::move(out);
    return true;
}

nlohmann::json parsed(const std::string& text) {
    try {
        return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    } catch (const std::exception&) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

}  // namespace

bool nestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

BoundedRead readBoundedFile(const std::filesystem::path& file, std::size_t limit, bool followLinks) {
    BoundedRead result;
    // Non-blocking, so that a pipe in the file's place cannot stall the game.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ENOENT)
            result.missing = true;
        else if (errno == ELOOP)
            result.reason = "is a symbolic link";
        else
            result.reason = "cannot be opened (" + errorText(errno) + ")";
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.reason = "is not a regular file";
        ::close(fd);
        return result;
    }
    const std::string tooLarge = "is larger than " + std::to_string(limit >> 20) + " MB";
    if (static_cast<std::size_t>(info.st_size) > limit) {
        result.reason = tooLarge;
        ::close(fd);
        return result;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.reason = "cannot be read (" + errorText(errno) + ")";
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > limit) {  // it grew while it was read
            result.reason = tooLarge;
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.ok = true;
    result.bytes = std::move(text);
    return result;
}

StoreFileRead readStoreFile(const std::filesystem::path& file) {
    StoreFileRead result;
    BoundedRead read = readBoundedFile(file);
    if (read.missing) return result;
    if (!read.ok) {
        result.outcome = StoreFileRead::Outcome::unreadable;
        result.reason = std::move(read.reason);
        return result;
    }
    std::string& text = read.bytes;
    result.outcome = StoreFileRead::Outcome::corrupt;
    if (nestedDeeperThan(text, maxStoreDepth)) {
        result.reason = "is nested too deeply";
        return result;
    }
    nlohmann::json doc = parsed(text);
    if (std::string mended = text; doc.is_discarded() && loneSurrogatesMended(mended)) doc = parsed(mended);
    // The parser takes a NUL byte for the end of the input; JSON allows none anywhere.
    if (doc.is_discarded() || text.find('\0') != std::string::npos) {
        result.reason = "cannot be parsed";  // the parser's own message quotes the content, so it stays out
        return result;
    }
    if (!doc.is_object()) {
        result.reason = "does not hold an object";
        return result;
    }
    result.outcome = StoreFileRead::Outcome::loaded;
    result.doc = std::move(doc);
    result.bytes = std::move(text);
    return result;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error) {
    for (unsigned n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".broken-" + std::to_string(n);
#ifdef __EMSCRIPTEN__
        errno = ENOSYS;  // the browser's C library has no renameat2; its files have no other writer anyway
#else
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
#endif
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without no-replace renames: look first, then rename.
            std::error_code ec;
            if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
                continue;
            if (std::rename(file.c_str(), aside.c_str()) == 0) return aside;
        }
        error = errorText(errno);
        return std::nullopt;
    }
}

}  // namespace mirlox
