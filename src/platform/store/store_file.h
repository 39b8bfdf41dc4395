#pragma once
// Reading a store's file as outside input, and replacing it durably.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "file_ops.h"

namespace mirlox {

// Deepest nesting of arrays and objects a store file may have; the parser recurses once per level.
inline constexpr int maxStoreDepth = 512;

// Whether `text` nests arrays and objects deeper than `limit`, by a scan that skips strings.
bool nestedDeeperThan(std::string_view text, int limit);

struct StoreFileRead {
    enum class Outcome { missing, loaded, unusable };
    Outcome outcome = Outcome::missing;
    nlohmann::json doc = nlohmann::json::object();
    std::string bytes;   // the file as read, when loaded
    std::string reason;  // why it is unusable; never any of its content
};

// Reads and parses one store file. Anything but a readable regular file holding a JSON object, nested no
// deeper than maxStoreDepth, is unusable.
StoreFileRead readStoreFile(const std::filesystem::path& file);

// Renames `file` to the first free `<file>.broken-<n>` beside it, never over an earlier one.
// Returns the new path, or nullopt with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

struct ReplaceResult {
    bool ok = false;       // the new bytes are in place and durable
    bool renamed = false;  // the new bytes are in place (they may not be durable when !ok)
    std::string failure;   // the step that failed and why
};

// Replaces `folder/fileName` with `bytes`: a temporary file beside it is written, fsynced and renamed over
// the old one, then the folder is fsynced. A temporary file that could not be completed is unlinked.
ReplaceResult replaceDurably(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                             std::string_view bytes);

// The temporary file a replace of `fileName` writes.
std::string temporaryName(const std::string& fileName);

}  // namespace mirlox
