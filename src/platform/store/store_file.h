#pragma once
// Reading a store's file as outside input, and replacing it durably.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "file_ops.h"

namespace mirlox {

// Deepest nesting of arrays and objects a store file may have; the parser recurses once per level.
inline constexpr int maxStoreDepth = 512;
// Largest store or settings file read; the game's own are a few kilobytes.
inline constexpr std::size_t maxStoreBytes = 4 << 20;

// Whether `text` nests arrays and objects deeper than `limit`, by a scan that skips strings.
bool nestedDeeperThan(std::string_view text, int limit);

// A whole small regular file, read without waiting on a pipe; a link is refused unless `followLinks`.
struct BoundedRead {
    bool missing = false;
    bool ok = false;
    std::string bytes;
    std::string reason;  // why it could not be read
};
BoundedRead readBoundedFile(const std::filesystem::path& file, std::size_t limit = maxStoreBytes,
                            bool followLinks = false);

struct StoreFileRead {
    // unreadable: it could not be read whole (it may still hold good data); corrupt: read whole, not usable.
    enum class Outcome { missing, loaded, unreadable, corrupt };
    Outcome outcome = Outcome::missing;
    nlohmann::json doc = nlohmann::json::object();
    std::string bytes;   // the file as read, when loaded
    std::string reason;  // why it is unusable; never any of its content
};

// Reads and parses one store file. Anything but a regular file of at most maxStoreBytes (not a link) is
// unreadable; one read whole that is not a JSON object nested no deeper than maxStoreDepth is corrupt.
StoreFileRead readStoreFile(const std::filesystem::path& file);

// Renames `file` to the first free `<file>.broken-<n>` beside it, never over an earlier one.
// Returns the new path, or nullopt with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

struct ReplaceResult {
    bool ok = false;       // the new bytes are in place and durable
    bool renamed = false;  // the new bytes are in place (they may not be durable when !ok)
    std::string failure;   // the step that failed and why
};

// Replaces `folder/fileName` with `bytes`: a new temporary file beside it, under a name nobody can guess, is
// written (mode 0600), fsynced and renamed over the old one, then the folder is fsynced. A temporary file
// that could not be completed is unlinked. A link under the target's name is replaced, never followed.
ReplaceResult replaceDurably(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                             std::string_view bytes);

// The two halves of replaceDurably, for replacing several files of one folder with one folder sync. The
// first does everything up to the rename: `renamed` says whether the new bytes are in place, and `ok` stays
// false, since the rename is not durable before the folder is synced.
ReplaceResult renameIntoPlace(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                              std::string_view bytes);
// Opens, fsyncs and closes the folder, which makes every rename in it so far durable. Empty when that went
// through; otherwise the step that failed and why.
std::string syncFolder(FileOps& ops, const std::filesystem::path& folder);

// The temporary files a replace of `fileName` writes are named this prefix and 16 hex digits.
std::string temporaryPrefix(const std::string& fileName);
bool isTemporaryOf(const std::string& name, const std::string& fileName);

}  // namespace mirlox
