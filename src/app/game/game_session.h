#pragma once
// One run of the game on a desktop: the platform pieces, the shell on the stage, and what scripted play
// and the window drive.
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/options.h"
#include "app/script_runner.h"
#include "desktop_services/desktop_lifecycle.h"
#include "frontend/art_book.h"
#include "platform/display/button.h"
#include "platform/platform.h"
#include "platform/services/absent_services.h"
#include "shell/game_shell.h"

namespace mirlox {

// The saves folder chosen by the command line: --data-dir, or the XDG data folder.
std::filesystem::path dataDirOf(const Options& options);

class GameSession : public RunTarget {
  public:
    // `audio` plays the sounds (recording when headless); `browser` opens links; `err` is told, at the end,
    // of each store that is not on disk. `standingNotice`, when not empty, stays in the corner for the whole
    // run wherever nothing more pressing is to be said there.
    GameSession(const Options& options, Log& log, Audio& audio, Browser& browser,
                std::ostream& err = std::cerr, std::string standingNotice = {});
    ~GameSession() override;

    Platform& platform() override { return *plat; }
    void backKey() override;
    void escapeKey();  // the shell's desktop Escape; on "ARM" the device back key
    void focusLost() override;
    void focusGained() override;
    void quit() override;
    bool ended() const override { return lifecycle.exitRequested(); }
    bool atRest() override;
    nlohmann::json state() override;
    std::string hint() override;
    bool working() override;
    // Headless: with the shipped pictures, the text measured roughly.
    ScreenDescription describe() override;
    // Through the window's hit testing, without a window.
    bool click(int x, int y, std::string& why) override;

    // The shipped pictures, read the first time they are asked for: a run that draws none reads no art.
    const ArtBook& art();

    GameShell& shell() { return *gameShell; }
    DesktopLifecycle& desktopLifecycle() { return lifecycle; }
    Stores& saves() { return stores; }

  private:
    Log& log;
    std::unique_ptr<ArtBook> artBook;
    std::filesystem::path dataDir;
    Stores stores;
    MainQueue queue;
    PackageRegistry linkedPackages;  // the packages linked into the executable, where the build has them
    PackageLoader packages;
    DesktopLifecycle lifecycle;
    AbsentPlayGames playGames;
    AbsentGameCenter gameCenter;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Platform> plat;
    std::shared_ptr<GameShell> gameShell;
    std::shared_ptr<TextField> saveNotice;
    std::string standingNotice;
    std::ostream& err;
    bool quitDone = false;

    void showSaveNotice();
    void reportUnsaved();
};

// Says once on `err` that the saves folder cannot be used and the game plays on without saving.
void reportUnusableFolder(GameSession& session, std::ostream& err);

}  // namespace mirlox
