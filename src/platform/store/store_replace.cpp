// The durable replace of a store file: after a crash at any instant the file holds the old bytes or the new.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "store_file.h"

namespace mirlox {

namespace {

std::string failed(const char* step, int code) {
    return std::string(step) + ": " + std::error_code(code, std::generic_category()).message();
}

}  // namespace

std::string temporaryName(const std::string& fileName) { return fileName + ".tmp"; }

ReplaceResult replaceDurably(FileOps& ops, const std::filesystem::path& folder, const std::string& fileName,
                             std::string_view bytes) {
    ReplaceResult result;
    const std::string target = (folder / fileName).string();
    const std::string temp = (folder / temporaryName(fileName)).string();
    // A temporary file that was not completed is dropped, never renamed into place.
    auto drop = [&](std::string why) {
        ::unlink(temp.c_str());
        result.failure = std::move(why);
        return result;
    };

    int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return drop(failed("open", errno));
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
    if (ops.rename(temp.c_str(), target.c_str()) != 0) return drop(failed("rename", errno));
    result.renamed = true;

    // The rename itself reaches the disk only with the folder.
    int dirFd = ops.openDir(folder.c_str());
    if (dirFd < 0) {
        result.failure = failed("folder open", errno);
        return result;
    }
    if (ops.fsync(dirFd) != 0) {
        result.failure = failed("folder fsync", errno);
        ops.close(dirFd);
        return result;
    }
    if (ops.close(dirFd) != 0) {
        result.failure = failed("folder close", errno);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace mirlox
