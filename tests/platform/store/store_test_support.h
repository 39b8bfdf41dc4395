#pragma once
// Helpers for the store tests: a fresh data folder, a file-call seam that records and breaks calls, and
// reading a folder back the way the game does.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/store/store.h"

namespace mirlox::storetest {

// A data folder under the system's temporary folder, removed with everything in it at the end.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("mirlox-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

enum class Call { open, write, fsync, close, rename, openDir };

// Passes every call to the real one, records it, and breaks the call numbered `at` (from 1) as `fault` says.
class ScriptedOps : public FileOps {
  public:
    enum class Fault { none, fail, shortWrite, exit };
    Fault fault = Fault::none;
    int at = 0;
    int error = EIO;
    bool shortWrites = false;          // every write takes at most a few bytes
    std::function<void(Call)> before;  // runs before each call, on the writer thread
    std::vector<Call> calls;           // read only after Stores::waitIdle

    int open(const char* path, int flags, int mode) override {
        return hit(Call::open) ? -1 : FileOps::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (hit(Call::write)) return -1;
        if (shortWrites) size = std::min<std::size_t>(size, 7);
        if (fault == Fault::shortWrite && int(calls.size()) == at && size > 1) size /= 2;
        return FileOps::write(fd, data, size);
    }
    int fsync(int fd) override { return hit(Call::fsync) ? -1 : FileOps::fsync(fd); }
    int close(int fd) override {
        // A failed close still closes, as on Linux, so no descriptor is left open.
        if (hit(Call::close)) {
            FileOps::close(fd);
            errno = error;
            return -1;
        }
        return FileOps::close(fd);
    }
    int rename(const char* from, const char* to) override {
        return hit(Call::rename) ? -1 : FileOps::rename(from, to);
    }
    int openDir(const char* path) override { return hit(Call::openDir) ? -1 : FileOps::openDir(path); }

  private:
    // Records the call; true when it is to fail with `error`.
    bool hit(Call call) {
        if (before) before(call);
        calls.push_back(call);
        if (int(calls.size()) != at) return false;
        if (fault == Fault::exit) ::_exit(3);
        if (fault != Fault::fail) return false;
        errno = error;
        return true;
    }
};

// Holds the writer inside its first file open until the test releases it: a write stays under way while the
// test flushes more. `opens` counts the opens (read after Stores::waitIdle).
class FirstOpenHeld {
  public:
    int opens = 0;
    explicit FirstOpenHeld(ScriptedOps& ops) {
        ops.before = [this](Call call) {
            if (call != Call::open || opens++ > 0) return;
            std::unique_lock guard(m);
            entered = true;
            cv.notify_all();
            cv.wait(guard, [this] { return released; });
        };
    }
    // Until the writer is held in that first open.
    void waitEntered() {
        std::unique_lock guard(m);
        cv.wait(guard, [this] { return entered; });
    }
    void release() {
        {
            std::lock_guard guard(m);
            released = true;
        }
        cv.notify_all();
    }

  private:
    std::mutex m;
    std::condition_variable cv;
    bool entered = false, released = false;
};

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// What a fresh start of the game would find in the store, with the log lines that opening it made.
struct Reopened {
    Value data;
    std::vector<std::string> lines;
};

inline Reopened reopen(const std::filesystem::path& folder, const std::string& name) {
    Reopened result;
    Log log([&](std::string_view line) { result.lines.emplace_back(line); });
    Stores stores(folder, log);
    Store* store = stores.open(name);
    result.data = store ? store->data() : Value();
    return result;
}

// Every file in the folder, by name.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace mirlox::storetest
