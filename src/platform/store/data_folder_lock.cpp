#include "data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "file_ops.h"

namespace mirlox {

namespace {

// 0 when the lock is taken; EWOULDBLOCK when another holds it; any other error (ENOLCK, EOPNOTSUPP, ENOSYS)
// means that this file system does not lock.
int lockExclusively(int fd) {
    int taken;
    do taken = ::flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    return taken == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        const int error = errno;
        // A folder that can be written but not listed is still locked through the lock file alone.
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            result = Outcome::unusableFolder;
            why = errorText(error);
            return;
        }
    }
    int lockError = folderFd >= 0 ? lockExclusively(folderFd) : 0;
    if (lockError == EWOULDBLOCK) {
        result = Outcome::takenByAnother;
        return;
    }

    // A link under the lock's name is not followed; a read-only folder can still be locked for reading.
    const int at = folderFd >= 0 ? folderFd : AT_FDCWD;
    const std::string file = folderFd >= 0 ? fileName : (folder / fileName).string();
    fileFd = ::openat(at, file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fileFd < 0 && (errno == EROFS || errno == EACCES))
        fileFd = ::openat(at, file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fileFd < 0) {
        const int error = errno;
        if (error == ELOOP || error == EISDIR || error == EACCES || error == EPERM || error == ENXIO) {
            result = Outcome::lockFileUnusable;
            why = std::string(fileName) + " ";
            if (error == ELOOP)
                why += "is a symbolic link";
            else if (error == EISDIR)
                why += "is a folder";
            else
                why += "cannot be opened (" + errorText(error) + ")";
            return;
        }
        // Missing from a read-only folder, or not made for want of room: no game of an older build could
        // lock it either, and the folder's own lock keeps out any of this one.
        if (folderFd < 0) {
            result = Outcome::cannotLock;
            why = std::string(fileName) + " cannot be made (" + errorText(error) + ")";
            return;
        }
    } else if (int fileError = lockExclusively(fileFd); fileError == EWOULDBLOCK) {
        result = Outcome::takenByAnother;
        return;
    } else if (lockError == 0) {
        lockError = fileError;
    }
    if (lockError != 0) {
        result = Outcome::cannotLock;
        why = "the file system cannot lock files (" + errorText(lockError) + ")";
    }
}

DataFolderLock::~DataFolderLock() {
    if (fileFd >= 0) ::close(fileFd);
    if (folderFd >= 0) ::close(folderFd);
}

}  // namespace mirlox
