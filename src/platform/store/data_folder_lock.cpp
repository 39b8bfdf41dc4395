/*
 * The constructor opens the lock file and tries flock without waiting; the descriptor then stays
 * open until the destructor, since closing it gives up the lock.
 */
#include "data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mirlox {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string file = (folder / fileName).string();
    // A link under the lock's name is not followed; a read-only folder can still be locked for reading.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    // Without O_CREAT this second try succeeds only when the lock file is already there.
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category()).message();
        return;
    }
    int taken;
    do taken = ::flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        result = Outcome::held;
    } else if (errno == EWOULDBLOCK) {
        // flock belongs to the open file, not the process, so a second DataFolderLock in this
        // process lands here too.
        result = Outcome::takenByAnother;
    } else {
        why = std::error_code(errno, std::generic_category()).message();
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace mirlox
