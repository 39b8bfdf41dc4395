#pragma once
// Loads episode packages by name at run time and delivers the completion on the main thread's queue.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../log.h"
#include "module_abi.h"

namespace mirlox {

// Work handed to the main thread from other threads; pump() runs it there, in order.
class MainQueue {
  public:
    void post(std::function<void()> fn);
    void pump();  // runs what is queued now (not what those calls post)
    bool empty() const;

  private:
    mutable std::mutex lock;
    std::vector<std::function<void()>> items;
};

// Packages linked into the executable, for tests and platforms that cannot load code.
class PackageRegistry {
  public:
    void add(const ModuleInfo* info);
    const ModuleInfo* find(std::string_view name) const;

  private:
    std::map<std::string, const ModuleInfo*, std::less<>> infos;
};

class PackageLoader {
  public:
    // `known`: the only names ever loaded. `moduleDir`: where the module files are (next to the
    // executable); empty when that is not known, and then no module file is opened. `registry`, when
    // given, is asked first.
    PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known, std::filesystem::path moduleDir,
                  const PackageRegistry* registry = nullptr);
    // Only the packages linked in `registry`, for a platform that cannot load code: no file is ever opened,
    // and a name missing from the registry is refused as a failed load is.
    PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known,
                  const PackageRegistry& registry);
    // The same, with the data files (loadFile) from `source`.
    using FileDone = std::function<void(std::optional<std::string> bytes)>;
    using FileSource = std::function<void(const std::string& name, FileDone done)>;
    PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known, const PackageRegistry& registry,
                  FileSource source);
    ~PackageLoader();

    // The module's file name for a package name: "np1" -> "np1.so".
    static std::string fileName(std::string_view name);

    using Done = std::function<void(const ModuleInfo* info)>;  // nullptr when the load failed
    // Starts loading `name`; `done` runs later on the main queue, never inside this call. An unknown name, a
    // missing or broken file, a module of another version, or one that others than the player may write (or
    // whose folder they may) fails with a log line and a nullptr. Files are opened one at a time on a worker
    // thread of the loader's own, each read once into a private copy that is what the system loader opens.
    void load(const std::string& name, Done done);
    // A load has been requested whose completion has not run yet.
    bool pending() const { return inFlight.load() > 0; }

    // A data file that goes with the packages (the walkthrough's way files), by its bare name: read from the
    // packages' folder, or where the loader has no files, from `source`. `done` runs later on the main queue
    // with the file's bytes, or nothing when it cannot be had (a name that is not a bare file name, a file
    // that is missing, unreadable, not a regular file or over 32 MB).
    void loadFile(const std::string& name, FileDone done);

  private:
    struct Request {
        std::string name;
        Done done;
    };
    struct Opened {
        const ModuleInfo* info = nullptr;
        std::string refusal;  // why, when info is nullptr
    };
    void work();
    Opened open(const std::string& name);
    void complete(const std::string& name, Opened opened, Done done);

    MainQueue& queue;
    Log& log;
    std::vector<std::string> known;
    std::filesystem::path moduleDir;
    const PackageRegistry* registry;
    bool fromFiles = true;
    FileSource fileSource;
    std::atomic<int> inFlight{0};
    std::mutex lock;  // guards requests, stopping and loaded
    std::condition_variable wake;
    std::deque<Request> requests;
    bool stopping = false;
    std::map<std::string, const ModuleInfo*, std::less<>> loaded;  // their modules stay open for the run
    std::thread worker;                                            // started by the first load from a file
};

}  // namespace mirlox
