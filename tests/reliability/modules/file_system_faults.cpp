// Preloaded into the game by the reliability tests, for faults of the file system it runs on:
// MIRLOX_FAULT_FLOCK=N makes every flock fail with errno N (a network folder without a lock manager says
// ENOLCK); while the file MIRLOX_FAULT_FULL names exists, every write to a regular file fails with ENOSPC.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

template <typename Call>
Call real(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int flock(int fd, int operation) {
    if (const char* error = std::getenv("MIRLOX_FAULT_FLOCK")) {
        errno = std::atoi(error);
        return -1;
    }
    static auto next = real<int (*)(int, int)>("flock");
    return next(fd, operation);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    struct stat info {};
    const char* full = std::getenv("MIRLOX_FAULT_FULL");
    if (full && ::access(full, F_OK) == 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        errno = ENOSPC;
        return -1;
    }
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, data, size);
}
