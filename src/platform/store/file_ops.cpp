/*
 * Each method makes one call and returns its result as is; nothing is retried, so short writes and
 * EINTR reach the caller.
 */
#include "file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace mirlox {

int FileOps::open(const char* path, int flags, int mode) { return ::open(path, flags, mode); }

ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileOps::fsync(int fd) { return ::fsync(fd); }

int FileOps::close(int fd) { return ::close(fd); }

int FileOps::rename(const char* from, const char* to) { return std::rename(from, to); }

// O_DIRECTORY makes this fail with ENOTDIR when the path is not a folder.
int FileOps::openDir(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}  // namespace mirlox
