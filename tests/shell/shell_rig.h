#pragma once
// A whole platform with recording services around one GameShell, driven by ticks and taps like a front end.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "desktop_services/desktop_lifecycle.h"
#include "fake_episode.h"
#include "platform/audio/recording_audio.h"
#include "platform/platform.h"
#include "platform/services/browsers.h"
#include "platform/services/fakes.h"
#include "shell/game_shell.h"

namespace mirlox::test {

// A fresh folder for one rig's stores, removed with the rig.
struct TempDir {
    TempDir();
    ~TempDir();
    std::filesystem::path path;
};

// Counts the files each store flush put in place, and the syncs of the folder that made them durable.
class CountingFileOps : public FileOps {
  public:
    int rename(const char* from, const char* to) override;
    int openDir(const char* path) override;
    int replacements(const std::filesystem::path& file) const;
    int folderSyncs() const;

  private:
    mutable std::mutex lock;
    std::vector<std::string> targets;
    int folderOpens = 0;
};

struct RigOptions {
    std::string arch = "x86_64";
    bool registerPackages = true;  // np1 to np4 as fake packages; np3 is never registered when false
    StoreWriter storeWriter = StoreWriter::ownThread;
};

class ShellRig {
  public:
    explicit ShellRig(RigOptions options = {});
    ~ShellRig();

    // Puts a store document on disk before anything opens it.
    void writeStoreFile(const std::string& store, const std::string& content);
    void startShell(ShellSettings settings = {});  // start-up through to the main menu
    void tick(int n = 1);
    void seconds(double s);  // ticks for that much game time
    // Ticks until the shell is at rest and nothing waits (a load runs on its own thread).
    void settle();
    DisplayObject* find(const std::string& path);
    void tap(const std::string& path);
    void press(const std::string& path);
    void release(const std::string& path);

    std::vector<std::string> logLines();
    std::vector<std::string> logSince(std::size_t from);
    void clearLog();
    int writesOf(const std::string& store);  // after every flush so far is on disk
    int folderSyncs();                       // after every flush so far is on disk
    Value storedRecord();                    // what the shell store holds on disk
    FakeEpisode* episode();                  // the episode on the screen, if it is one of ours

    TempDir dir;
    std::mutex logLock;
    std::vector<std::string> lines;
    Log log;
    RecordingAudio audio;
    std::shared_ptr<CountingFileOps> ops;
    Stores stores;
    MainQueue queue;
    PackageRegistry registry;
    PackageLoader packages;
    DesktopLifecycle lifecycle;
    RecordingBrowser browser;
    FakePlayGames playGames;
    FakeGameCenter gameCenter;
    RecordingAnalytics analytics;
    Platform platform;
    std::shared_ptr<GameShell> shell;
};

// Settings with every link set, so that tests can see which link a button opens.
ShellSettings linkedSettings();

}  // namespace mirlox::test
