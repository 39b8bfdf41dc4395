#pragma once
// The file calls a store flush makes, behind a seam so that tests can make any one of them fail.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <system_error>

namespace mirlox {

class FileOps {
  public:
    virtual ~FileOps() = default;
    // Each returns what the POSIX call of the same name returns (-1 with errno set on failure).
    virtual int open(const char* path, int flags, int mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int openDir(const char* path);  // a folder opened for fsync
};

// The words of an errno value, for a log line.
inline std::string errorText(int code) { return std::error_code(code, std::generic_category()).message(); }

}  // namespace mirlox
