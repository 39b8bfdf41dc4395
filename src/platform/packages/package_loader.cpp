#include "package_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "module_file.h"

namespace mirlox {
namespace {

std::string dlFailure() {
    const char* text = dlerror();
    return text ? text : "unknown loader error";
}

// A regular file's bytes, read through no symbolic link; nothing for anything else or over 32 MB.
std::optional<std::string> readDataFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= (32 << 20)) {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got == bytes.size()) out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

}  // namespace

PackageLoader::PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known,
                             std::filesystem::path moduleDir, const PackageRegistry* registry)
    : queue(queue), log(log), known(std::move(known)), moduleDir(std::move(moduleDir)), registry(registry) {
    // A bare file name would send dlopen searching the library path; the folder is fixed at start-up.
    // No folder at all stays none: made absolute it would be the current folder, which anyone may fill.
    std::error_code ec;
    if (this->moduleDir.empty()) return;
    if (auto absolute = std::filesystem::absolute(this->moduleDir, ec); !ec) this->moduleDir = absolute;
}

PackageLoader::PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known,
                             const PackageRegistry& registry)
    : queue(queue), log(log), known(std::move(known)), registry(&registry), fromFiles(false) {}

PackageLoader::PackageLoader(MainQueue& queue, Log& log, std::vector<std::string> known,
                             const PackageRegistry& registry, FileSource source)
    : PackageLoader(queue, log, std::move(known), registry) {
    fileSource = std::move(source);
}

// A file being opened is finished first; requests not started yet are dropped with the loader.
PackageLoader::~PackageLoader() {
    {
        std::lock_guard hold(lock);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

std::string PackageLoader::fileName(std::string_view name) { return std::string(name) + ".so"; }

void PackageLoader::load(const std::string& name, Done done) {
    ++inFlight;
    // A name comes from a record anyone can edit: only the game's own names ever reach the file system.
    if (std::find(known.begin(), known.end(), name) == known.end()) {
        complete(name, {nullptr, "not a package of this game"}, std::move(done));
        return;
    }
    if (const ModuleInfo* linked = registry ? registry->find(name) : nullptr) {
        complete(name, {linked, {}}, std::move(done));
        return;
    }
    if (!fromFiles) {
        complete(name, {nullptr, "not linked into this build"}, std::move(done));
        return;
    }
    std::lock_guard hold(lock);
    if (auto it = loaded.find(name); it != loaded.end()) {
        complete(name, {it->second, {}}, std::move(done));
        return;
    }
    requests.push_back({name, std::move(done)});
    if (!worker.joinable()) worker = std::thread([this] { work(); });
    wake.notify_one();
}

void PackageLoader::work() {
    for (;;) {
        Request request;
        {
            std::unique_lock hold(lock);
            wake.wait(hold, [this] { return stopping || !requests.empty(); });
            if (stopping) return;
            request = std::move(requests.front());
            requests.pop_front();
            // A second request for a name queued before the first came in finds it open.
            if (auto it = loaded.find(request.name); it != loaded.end()) {
                complete(request.name, {it->second, {}}, std::move(request.done));
                continue;
            }
        }
        Opened opened = open(request.name);
        if (opened.info) {
            std::lock_guard hold(lock);
            loaded.emplace(request.name, opened.info);
        }
        complete(request.name, std::move(opened), std::move(request.done));
    }
}

PackageLoader::Opened PackageLoader::open(const std::string& name) {
    if (moduleDir.empty())
        return {nullptr, "the folder of the episode packages is not known; nothing is loaded"};
    const std::string file = (moduleDir / fileName(name)).string();
    ModuleCopy copy;
    if (auto problem = prepareModule(moduleDir, fileName(name), kModuleAbi, copy))
        return {nullptr, file + ": " + *problem};
    void* handle = dlopen(copy.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::close(copy.fd);
        return {nullptr, file + ": " + dlFailure()};
    }
    // Once opened the copy stays open for the run, even when it is refused below (a C++ module may stay
    // loaded after dlclose): the system loader knows a module by its path, and would take a later copy
    // given the same descriptor number for this one.
    auto refuse = [&](std::string why) {
        dlclose(handle);
        return Opened{nullptr, file + ": " + why};
    };
    dlerror();
    void* symbol = dlsym(handle, "mirlox_module_info");
    if (!symbol) return refuse("no mirlox_module_info in it");
    auto entry = reinterpret_cast<const ModuleInfo* (*)()>(symbol);
    const ModuleInfo* info = entry();
    if (!info) return refuse("mirlox_module_info gave nothing");
    if (info->abi != kModuleAbi)
        return refuse("its module information gives another contract than its mark (" +
                      std::to_string(info->abi) + ", the game's is " + std::to_string(kModuleAbi) + ")");
    if (!info->name || name != info->name)
        return refuse(std::string("it holds package ") + (info->name ? info->name : "(no name)"));
    return {info, {}};  // the handle stays open: the package's code is in use until the game ends
}

// Not counted as pending: the page's fetch comes in from the browser's event loop, which a wait for pending
// loads would hold up; a file read here is on the queue for the next tick.
void PackageLoader::loadFile(const std::string& name, FileDone done) {
    FileDone finish = [this, done = std::move(done)](std::optional<std::string> bytes) {
        queue.post([done, bytes = std::move(bytes)]() mutable {
            if (done) done(std::move(bytes));
        });
    };
    const bool bare = !name.empty() && name.size() < 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    }) && name.front() != '.';
    if (!bare) {
        finish(std::nullopt);
    } else if (fileSource) {
        fileSource(name, std::move(finish));
    } else if (!fromFiles || moduleDir.empty()) {
        finish(std::nullopt);
    } else {
        finish(readDataFile(moduleDir / name));
    }
}

// Log lines and the completion both go out on the main thread, so a test or the game reads them in order.
void PackageLoader::complete(const std::string& name, Opened opened, Done done) {
    queue.post([this, name, opened = std::move(opened), done = std::move(done)] {
        if (!opened.info) log.line("package " + name + " refused: " + opened.refusal);
        --inFlight;
        if (done) done(opened.info);
    });
}

}  // namespace mirlox
