/*
 * Runs a whole game shell inside a test, on a temporary folder with fake services, and records
 * what it logs and writes. Tests set flags on the rig first, then call startShell, and drive it
 * with taps and simulated ticks; only package loads and store writes take real time. Log lines and
 * file operations are gathered under locks, and the counts of writes are read after the stores
 * have gone idle. The destructor lets loads and writes finish before the objects and the folder
 * they use disappear.
 */
#include "shell_rig.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace mirlox::test {

TempDir::TempDir() {
    // The process id keeps test programs running side by side apart, and the counter, shared by
    // all TempDirs of one process, keeps its folders apart.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("mirlox-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run may bear this name; its old files
    // must not be read as this test's.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of a destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

int CountingFileOps::rename(const char* from, const char* to) {
    {
        // The lock covers the record alone and is let go before the real rename, so slow file work
        // does not hold up a reader. The target is noted before the call, so a rename that fails
        // is counted too.
        std::lock_guard<std::mutex> hold(lock);
        targets.emplace_back(to);
    }
    return FileOps::rename(from, to);
}

int CountingFileOps::openDir(const char* path) {
    {
        std::lock_guard<std::mutex> hold(lock);
        // Counted before the folder is opened, so a failed attempt counts as well.
        ++folderOpens;
    }
    return FileOps::openDir(path);
}

int CountingFileOps::folderSyncs() const {
    std::lock_guard<std::mutex> hold(lock);
    return folderOpens;
}

int CountingFileOps::replacements(const std::filesystem::path& file) const {
    std::lock_guard<std::mutex> hold(lock);
    int n = 0;
    // Compared as paths and not as text, so a doubled separator does not make two names of one
    // file.
    for (auto& t : targets)
        if (std::filesystem::path(t) == file) ++n;
    return n;
}

ShellRig::ShellRig(RigOptions options)
    : log([this](std::string_view line) {
          // The callback writes to members of the rig, so the lock is the same one that logLines,
          // logSince and clearLog take.
          std::lock_guard<std::mutex> hold(logLock);
          lines.emplace_back(line);
      }),
      ops(std::make_shared<CountingFileOps>()),
      stores(dir.path, log, ops, options.storeWriter),
      packages(queue, log, {"np1", "np2", "np3", "np4"}, dir.path, &registry),
      lifecycle(options.arch),
      browser(log),
      platform(log, audio, stores, queue, packages,
               Services{lifecycle, browser, playGames, gameCenter, analytics}) {
    // The services start absent; a test that wants one switches it on before startShell.
    playGames.isPresent = false;
    gameCenter.isPresent = false;
    analytics.isPresent = false;
    registerFakePackages(registry, options.registerPackages);
}

ShellRig::~ShellRig() {
    // Let loads under way come in before the shell and the registry go.
    for (int i = 0; i < 5000 && packages.pending(); ++i) {
        // Pumping hands finished loads over while the shell still lives. The loop gives up after
        // 5000 rounds of at least a millisecond, so a stuck load cannot hang the test run.
        queue.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A load may have ended between the last pump and the check of pending, so the queue is
    // emptied once more.
    queue.pump();
    if (shell) platform.stage.removeChild(*shell);
    shell.reset();
    // The temporary folder is deleted with the rig's members, after this body, so writes into it
    // have to be finished here.
    stores.waitIdle();
}

void ShellRig::writeStoreFile(const std::string& store, const std::string& content) {
    // The content is written byte for byte and replaces the file, so a test can also plant text
    // that is not a valid record.
    std::ofstream(stores.fileOf(store), std::ios::binary) << content;
}

void ShellRig::startShell(ShellSettings settings) {
    shell = std::make_shared<GameShell>(platform, std::move(settings));
    shell->start();
    // Four ticks have already run when a test gets the shell, so timings in the tests count from
    // later events.
    tick(4);
}

void ShellRig::tick(int n) {
    for (int i = 0; i < n; ++i) platform.tick();
}

// Rounds to the nearest tick: at 24 a second, 0.4 s is 9.6 ticks and runs 10, while 0.25 s runs
// exactly 6.
void ShellRig::seconds(double s) { tick(static_cast<int>(s * platform.clock.tickRate() + 0.5)); }

void ShellRig::settle() {
    for (int i = 0; i < 5000; ++i) {
        if (shell->atRest() && platform.idle()) return;
        // Ticks pass in no real time, so without the short sleep the 5000 rounds could be used up
        // before a load had a chance to finish.
        if (packages.pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform.tick();
    }
    // A non-fatal failure: the test is marked as failed but continues with the shell as it stands.
    ADD_FAILURE() << "the shell did not come to rest";
}

DisplayObject* ShellRig::find(const std::string& path) { return platform.stage.findPath(path); }

void ShellRig::tap(const std::string& path) {
    DisplayObject* target = find(path);
    // On failure just this helper returns, with the path in the message; the test itself goes on
    // without the tap.
    ASSERT_NE(target, nullptr) << "nothing to tap at " << path;
    platform.stage.tap(*target);
}

void ShellRig::press(const std::string& path) {
    DisplayObject* target = find(path);
    ASSERT_NE(target, nullptr) << "nothing to press at " << path;
    // Leaves the pointer down, so a test can look at the pressed state before calling release.
    platform.stage.press(*target);
}

void ShellRig::release(const std::string& path) {
    DisplayObject* target = find(path);
    ASSERT_NE(target, nullptr) << "nothing to release at " << path;
    platform.stage.release(*target);
}

std::vector<std::string> ShellRig::logLines() {
    std::lock_guard<std::mutex> hold(logLock);
    return lines;
}

std::vector<std::string> ShellRig::logSince(std::size_t from) {
    std::lock_guard<std::mutex> hold(logLock);
    // A start beyond the end is cut back to it: with 4 lines and from at 10 the result is empty,
    // not an invalid range.
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

void ShellRig::clearLog() {
    std::lock_guard<std::mutex> hold(logLock);
    lines.clear();
}

int ShellRig::writesOf(const std::string& store) {
    // Writes may still be under way, so counting before the stores are idle would give a number
    // that depends on timing.
    stores.waitIdle();
    return ops->replacements(stores.fileOf(store));
}

int ShellRig::folderSyncs() {
    stores.waitIdle();
    return ops->folderSyncs();
}

Value ShellRig::storedRecord() {
    stores.waitIdle();
    std::ifstream in(stores.fileOf("mirloxvenda3"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Exceptions are switched off, so bad text yields a discarded value. An absent file reads as
    // empty text and ends the same way, and the caller gets null in both cases.
    Value doc = Value::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("savedObject")) return Value();
    return doc["savedObject"];
}

FakeEpisode* ShellRig::episode() {
    // Null when the shell has not been started, when no episode is on screen, and when the episode
    // there is not a fake one.
    return dynamic_cast<FakeEpisode*>(shell ? shell->episodeOnScreen() : nullptr);
}

ShellSettings linkedSettings() {
    // Only the links are filled in; the other settings keep their defaults. Index 0 holds walk1
    // and index 4 walk5, so each address shows which episode it belongs to.
    ShellSettings s;
    for (int i = 0; i < 5; ++i)
        s.walkthroughs[static_cast<std::size_t>(i)] = "https://example.org/walk" + std::to_string(i + 1);
    s.site = "https://example.org/site";
    s.social = "https://example.org/social";
    return s;
}

}  // namespace mirlox::test
