// The durable replace of a store file: after a crash at any instant the file holds the old bytes or the new.
//
// The data folder may hold anything a local user put there, so the temporary file gets a name nobody can
// guess, is created only if nothing stands under that name, and is never reached through a link.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "store_file.h"

namespace mirlox {

namespace {

std::string failed(const char* step, int code) {
    return std::string(step) + ": " + std::error_code(code, std::generic_category()).message();
}

std::string randomSuffix() {
    std::random_device source;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(source()),
                  static_cast<unsigned>(source()));
    return text;
}

}  // namespace

std::string temporaryPrefix(const std::string& fileName) { return "." + fileName + ".tmp-"; }

bool isTemporaryOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = temporaryPrefix(fileName);
    return name.size() == prefix.size() + 16 && name.compare(0, prefix.size(), prefix) == 0;
}

ReplaceResult replaceDurably(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                             std::string_view bytes) {
    ReplaceResult result = renameIntoPlace(ops, folder, fileName, bytes);
    if (!result.renamed) return result;
    result.failure = syncFolder(ops, folder);
    result.ok = result.failure.empty();
    return result;
}

ReplaceResult renameIntoPlace(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                              std::string_view bytes) {
    ReplaceResult result;
    const std::string target = (folder / fileName).string();
    std::string temp;
    int fd = -1;
    // Whatever stands under a name already (a file, a link, a folder, a pipe) makes us pick another name.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = (folder / (temporaryPrefix(fileName) + randomSuffix())).string();
        fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        result.failure = failed("open", errno);
        return result;
    }
    ::fchmod(fd, 0600);  // whatever the umask: a save is the player's alone

    // A temporary file that was not completed is dropped, never renamed into place; it is ours, made above.
    auto drop = [&](std::string why) {
        ::unlink(temp.c_str());
        result.failure = std::move(why);
        return result;
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = n < 0 ? failed("write", errno) : "write: nothing written";
            ops.close(fd);
            return drop(std::move(why));
        }
        done += static_cast<std::size_t>(n);  // a short write goes on from where it stopped
    }
    if (ops.fsync(fd) != 0) {
        std::string why = failed("fsync", errno);
        ops.close(fd);
        return drop(std::move(why));
    }
    if (ops.close(fd) != 0) return drop(failed("close", errno));
    // rename replaces a link standing under the target's name, never the file it points to.
    if (ops.rename(temp.c_str(), target.c_str()) != 0) return drop(failed("rename", errno));
    result.renamed = true;
    return result;
}

// A rename reaches the disk only with its folder.
std::string syncFolder(FileOps& ops, const std::filesystem::path& folder) {
    int dirFd = ops.openDir(folder.c_str());
    if (dirFd < 0) return failed("folder open", errno);
    if (ops.fsync(dirFd) != 0) {
        std::string why = failed("folder fsync", errno);
        ops.close(dirFd);
        return why;
    }
    if (ops.close(dirFd) != 0) return failed("folder close", errno);
    return {};
}

}  // namespace mirlox
