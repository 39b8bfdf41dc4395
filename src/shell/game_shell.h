#pragma once
// The game's top-level object: a short timeline of start-up steps and screens, the progress record, the
// switches, the overlays, the services and the episode on the screen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "episode_runtime/host.h"
#include "platform/platform.h"
#include "progress_record.h"
#include "settings.h"
#include "shell_services.h"
#include "shell_sound.h"

namespace mirlox {

class GameShell : public Clip, public Host {
  public:
    GameShell(Platform& platform, ShellSettings settings);
    ~GameShell() override;

    // Puts the shell on the stage; the start-up steps run on the next three ticks, then the main menu shows.
    void start();

    // What the front ends read.
    std::vector<std::string> openOverlays() const;  // child names of the open overlays, bottom to top
    Episode* episodeOnScreen() const;               // nullptr when none
    bool startingUp() const;                        // the start-up steps have not all run yet
    bool atRest() const;                            // standing on a screen with nothing of its own pending

    // Screen flow.
    void changeWindow(const std::string& what);
    void showBlank();  // the empty screen, for the moment the game screen is left
    void onRes(int width, int height);
    // A control anchored to the left or right screen edge: placed at `designX` less (or plus) `movedX`, and
    // placed again on every resize.
    void anchorLeft(DisplayObject& control, double designX);
    void anchorRight(DisplayObject& control, double designX);
    // Bounds that cover the whole window, for an object whose parent stands at (parentX, parentY) of the
    // design.
    void coverScreen(DisplayObject& object, double parentX, double parentY);
    void handleKeys(Lifecycle::BackKey& key);
    void handleDeactivate();
    void handleActivate();

    // Progress record and switches.
    void writeSO();
    void playSound(ShellCue cue);
    void setSnd(const std::string& what, int vol, bool saves = true);

    // Overlays.
    void optionsButton();  // what a tap on the side strip's options button does
    // Escape off "ARM" acts as the options button; false on "ARM", where Escape is the device back key.
    bool desktopEscape();
    void openOptions();
    void openHowTo();
    // Asks before episode `episode` starts again; `startAgain` runs only on "Start again".
    void askRestart(int episode, std::function<void()> startAgain);
    bool closeRestartQuestion();  // the back key's and Escape's "Keep playing"; false when none is open
    void openAchievements();      // the shell's own list of the fifteen, for a device without a games service
    void showAchievements();
    void openLink(const std::string& link);  // an empty link opens nothing; a failure is ignored
    // A delayed call of the shell's own: atRest() waits for it, and it is dropped with the shell.
    void after(double seconds, std::function<void()> fn);

    // Episode hosting.
    void onCompleteHandler(const std::string* loadedFile);  // nullptr: the package was in the cache
    void runGame();
    void leaveEpisode();  // the options overlay's way back to the selection screen

    // Host.
    bool loadSave() const override { return resumePlay; }
    int soundVolume() const override { return sound.soundVolume; }
    int musicVolume() const override { return sound.musicVolume; }
    void finished() override;
    void getAchi(Achievement key) override;
    void delayOpenHowTo() override;

    Platform& platform;
    const ShellSettings settings;
    ShellSound sound;
    ShellServices services;

    std::string currentWindow;
    double movedX = 0;
    double movedY =
        0;  // the band above and below the design, in design units, on a screen narrower than 11:8
    int tmpsnd = 1, tmpmus = 1;  // volumes to bring back when focus returns
    bool animateFinished = false;
    GameDat gameDat;
    std::shared_ptr<DisplayObject> side_mc;
    // The package cache: file name -> its episode, empty until the package is loaded.
    std::map<std::string, std::shared_ptr<Episode>, std::less<>> episodeLoaders;

  private:
    void displaySetUp();
    void servicesSetUp();
    void soundRecordAndLifecycleSetUp();
    void restoreRecord();
    void linksFromSettings();
    void enterGame();
    void requestPackage(const std::string& file);
    void packageLoaded(const std::string& file, const ModuleInfo* info);
    void onAdded();
    DisplayObject* holder() const;
    bool awaitingEpisode() const;  // the game screen shows its loading indicator
    void toggleOverlay(const std::string& childName, std::shared_ptr<DisplayObject> (*make)(GameShell&));

    struct Anchor {
        std::weak_ptr<DisplayObject> object;
        enum class Edge { left, right, screen } edge;
        double x,
            y;  // the design x of an edge control; the parent's design place for one that covers the screen
    };
    void anchor(DisplayObject& object, Anchor::Edge edge, double x, double y);
    void placeAnchored(const Anchor& a);
    std::vector<Anchor> anchors;
    Store* store = nullptr;
    bool resumePlay = false;  // what loadSave() answers: the selected episode's save on entering `game`
    bool lifecycleHooked = false;
    int loadsInFlight = 0;
    int callsPending = 0;  // the shell's own delayed calls not yet due
};

}  // namespace mirlox
