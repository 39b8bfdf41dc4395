#include "data_folder.h"

#include <sys/stat.h>

#include <cerrno>

namespace mirlox {

bool makeDataFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    std::filesystem::path at = folder.lexically_normal();
    if (!at.has_filename()) at = at.parent_path();  // "saves/" is "saves"
    if (at.empty()) return false;
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) return false;  // there already: whoever made it chose its mode
    if (errno != ENOENT) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    if (const auto above = at.parent_path(); !above.empty() && above != at) {
        makeDataFolder(above, error);
        if (error) return false;
    }
    if (::mkdir(at.c_str(), 0700) != 0) {
        if (errno != EEXIST) error = std::error_code(errno, std::generic_category());
        return false;  // made meanwhile by someone else: it is not ours to set
    }
    // The umask can only take bits away from 0700; the owner's own are given back.
    if (::lstat(at.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 07777) != 0700)
        ::chmod(at.c_str(), 0700);
    return true;
}

}  // namespace mirlox
