#include "game_shell.h"

#include <stdexcept>

#include "platform/services/browsers.h"
#include "screens.h"
#include "text_size.h"
#include "ui.h"

namespace mirlox {
namespace {

// The shell's timeline: an opening frame, the three start-up steps, then one frame per screen.
enum Frame : int {
    opening = 1,
    displayStep,
    servicesStep,
    recordStep,
    mmFrame,
    lvlFrame,
    aboutFrame,
    gameFrame,
    blankFrame
};
constexpr const char* hookKey = "shell";
constexpr const char* overlayNames[] = {"menumc", "howtomc", "achimc", "restartmc"};

}  // namespace

GameShell::GameShell(Platform& platform, ShellSettings settingsIn)
    : Clip("gameshell", blankFrame),
      platform(platform),
      settings(std::move(settingsIn)),
      sound(platform.audio, platform.random, "gameshell"),
      services(platform.services, platform.stores, settings, platform.log) {
    addLabel("mm", mmFrame);
    addLabel("lvl", lvlFrame);
    addLabel("about", aboutFrame);
    addLabel("game", gameFrame);
    addLabel("blank", blankFrame);
    setScript(displayStep, [this] { displaySetUp(); });
    setScript(servicesStep, [this] { servicesSetUp(); });
    setScript(recordStep, [this] { soundRecordAndLifecycleSetUp(); });
    setScript(mmFrame, [this] {
        stop();
        playSound(ShellCue::music);
    });
    setScript(lvlFrame, [this] {
        stop();
        playSound(ShellCue::music);
    });
    setScript(aboutFrame, [this] { stop(); });
    setScript(gameFrame, [this] {
        stop();
        enterGame();
    });
    setScript(blankFrame, [this] { stop(); });
    place(mmFrame, mmFrame, [this] { return makeMainMenu(*this); });
    place(lvlFrame, lvlFrame, [this] { return makeSelectionScreen(*this); });
    place(aboutFrame, aboutFrame, [this] { return makeAboutScreen(*this); });
    place(gameFrame, gameFrame, [this] { return makeGameScreen(*this); });
    for (auto file : knownPackages) episodeLoaders[std::string(file)] = nullptr;
    gameDat = defaultGameDat(settings.walkthroughs);
}

GameShell::~GameShell() {
    platform.stage.resized.remove(hookKey);
    if (lifecycleHooked) {
        auto& life = platform.services.lifecycle;
        life.focusLost.remove(hookKey);
        life.focusGained.remove(hookKey);
        life.exiting.remove(hookKey);
        life.backKey.remove(hookKey);
    }
}

void GameShell::start() {
    platform.stage.addChild(shared_from_this());
    begin();
}

std::vector<std::string> GameShell::openOverlays() const {
    std::vector<std::string> open;
    for (auto& kid : children())
        for (auto* name : overlayNames)
            if (kid->name == name) open.push_back(kid->name);
    return open;
}

Episode* GameShell::episodeOnScreen() const {
    for (auto& [file, episode] : episodeLoaders)
        if (episode && episode->timeline() && episode->timeline()->onStage()) return episode.get();
    return nullptr;
}

bool GameShell::startingUp() const { return currentFrame() < mmFrame; }

bool GameShell::atRest() const {
    return currentFrame() >= mmFrame && !isPlaying() && loadsInFlight == 0 && callsPending == 0;
}

// Start-up step 1: the design is laid out in 550 x 400 units and follows the stage's size.
void GameShell::displaySetUp() {
    platform.stage.resized.add(hookKey, [this](int w, int h) { onRes(w, h); });
    movedX = movedY = 0;
    // The front end may have sized the stage before the shell came: take that size as a first resize.
    onRes(platform.stage.pixelWidth(), platform.stage.pixelHeight());
}

// Start-up step 2.
void GameShell::servicesSetUp() { services.setUp(); }

// Start-up step 3.
void GameShell::soundRecordAndLifecycleSetUp() {
    sound.setUp();
    tmpsnd = 1;
    tmpmus = 1;
    auto& life = platform.services.lifecycle;
    if (life.architecture() == "ARM") {
        lifecycleHooked = true;
        life.focusLost.add(hookKey, [this] { handleDeactivate(); });
        life.focusGained.add(hookKey, [this] { handleActivate(); });
        life.exiting.add(hookKey, [this] { handleDeactivate(); });
        life.backKey.add(hookKey, [this](Lifecycle::BackKey& key) { handleKeys(key); });
        life.keepScreenAwake(true);
    }
    currentWindow = "mm";
    animateFinished = false;
    for (auto& [file, episode] : episodeLoaders) episode = nullptr;
    restoreRecord();
    platform.stage.textScale = storedTextSize(platform.stores, platform.log) / 100.0;
    side_mc = makeSideStrip(*this);
    anchorRight(*side_mc, 550);
    addChild(side_mc);
}

void GameShell::restoreRecord() {
    gameDat = defaultGameDat(settings.walkthroughs);
    store = platform.stores.open("mirloxvenda3");
    if (!store) return;
    const Value* stored = store->get("savedObject");
    if (!stored) {
        finishedFromAchievements(gameDat, services.earned(), platform.log);
        writeSO();
        return;
    }
    gameDat = restoreGameDat(*stored, gameDat, platform.log);
    linksFromSettings();
    if (finishedFromAchievements(gameDat, services.earned(), platform.log)) writeSO();
    // Both switches first: each setSnd copies both into the record.
    sound.soundVolume = gameDat.sound;
    sound.musicVolume = gameDat.music;
    setSnd("sound", sound.soundVolume, false);
    setSnd("music", sound.musicVolume, false);
}

// A walkthrough link set in the settings (a release, or the player's own file) reaches a record stored
// before it; where the settings have none, the stored link stays.
void GameShell::linksFromSettings() {
    for (std::size_t i = 0; i < gameDat.episodes.size(); ++i)
        if (!settings.walkthroughs[i].empty()) gameDat.episodes[i].walk = settings.walkthroughs[i];
}

void GameShell::writeSO() {
    if (!store) return;
    store->set("savedObject", toValue(gameDat));
    store->flush();
}

void GameShell::changeWindow(const std::string& what) {
    // After `blank` the holder is already gone with the episode in it: nothing is left to take out.
    if (currentWindow == "game")
        if (DisplayObject* h = holder(); h && !h->children().empty()) h->removeChild(*h->children().front());
    if (!frameOf(what)) {
        platform.log.line("err:no screen " + what);
        return;
    }
    stopAt(what);
    currentWindow = what;
    if (side_mc)
        if (DisplayObject* hint = side_mc->child("hint_btn")) hint->visible = what == "game";
    services.trackScreenView(what);
}

void GameShell::showBlank() { stopAt(blankFrame); }

void GameShell::handleKeys(Lifecycle::BackKey& key) {
    key.suppressDefault = true;
    auto exit = [this] {
        platform.stores.retryFailed();
        platform.stores.waitIdle();
        platform.services.lifecycle.exitApplication();
    };
    try {
        if (closeRestartQuestion()) return;
        if (currentWindow == "mm") {
            exit();
            return;
        }
        openOptions();
    } catch (const std::exception& e) {
        platform.log.line(std::string("err:") + e.what());
        exit();
    }
}

void GameShell::handleDeactivate() {
    // The device may end the application while it is away: the episode keeps what was just done.
    if (Episode* episode = episodeOnScreen()) {
        try {
            episode->writeSO();
        } catch (const std::exception& e) {
            platform.log.line(std::string("err:") + e.what());
        }
    }
    tmpsnd = sound.soundVolume;
    tmpmus = sound.musicVolume;
    setSnd("sound", 0, false);
    setSnd("music", 0, false);
    platform.stores.retryFailed();  // a save that failed gets another chance before the device may end us
    platform.stores.waitIdle();     // the device may end the application without another word
}

void GameShell::handleActivate() {
    setSnd("sound", tmpsnd, false);
    setSnd("music", tmpmus, false);
}

void GameShell::playSound(ShellCue cue) { sound.playSound(cue); }

void GameShell::setSnd(const std::string& what, int vol, bool saves) {
    platform.log.line(what + "Volume=" + std::to_string(vol));
    if (what == "sound")
        sound.soundVolume = vol;
    else if (what == "music")
        sound.musicVolume = vol;
    else
        return;
    gameDat.sound = sound.soundVolume;
    gameDat.music = sound.musicVolume;
    sound.applyLevels();
    if (currentWindow == "game") {
        auto it = episodeLoaders.find(gameDat.selected().file);
        if (it != episodeLoaders.end() && it->second) {
            try {
                it->second->setSnd(what, vol);
            } catch (const std::exception& e) {
                platform.log.line(std::string("err:") + e.what());
            }
        }
    }
    if (saves) writeSO();
}

void GameShell::toggleOverlay(const std::string& childName,
                              std::shared_ptr<DisplayObject> (*make)(GameShell&)) {
    if (auto* open = child(childName)) {
        removeChild(*open);
        return;
    }
    auto overlay = make(*this);
    overlay->name = childName;
    overlay->x = 275;
    overlay->y = 0;
    addChild(overlay);
    // The options button stays within reach above the overlay's shade, so a second tap still closes it.
    if (side_mc) addChild(side_mc);
}

void GameShell::optionsButton() {
    playSound(ShellCue::click);
    openOptions();
}

bool GameShell::desktopEscape() {
    if (platform.services.lifecycle.architecture() == "ARM") return false;  // there Escape is the back key
    if (closeRestartQuestion()) return true;
    if (side_mc) optionsButton();  // the desktop's own way out: Escape is the options button
    return true;
}

void GameShell::openOptions() { toggleOverlay("menumc", makeOptionsOverlay); }

void GameShell::openHowTo() {
    if (!child("howtomc"))
        if (auto* options = child("menumc")) removeChild(*options);
    toggleOverlay("howtomc", makeHowToOverlay);
}

void GameShell::askRestart(int episode, std::function<void()> startAgain) {
    if (child("restartmc")) return;
    auto question = makeRestartQuestion(*this, episode, std::move(startAgain));
    question->x = 275;
    question->y = 0;
    addChild(question);  // above the side strip: the question is answered before anything else
}

bool GameShell::closeRestartQuestion() {
    DisplayObject* question = child("restartmc");
    if (!question) return false;
    playSound(ShellCue::click);
    removeChild(*question);
    return true;
}

void GameShell::openAchievements() { toggleOverlay("achimc", makeAchievementsView); }

void GameShell::showAchievements() {
    if (!services.showAchievements()) openAchievements();
}

void GameShell::openLink(const std::string& link) {
    if (link.empty()) return;
    if (!Browser::webLink(link)) {
        platform.log.line("not a web link, not opened: " + linkForLog(link));
        return;
    }
    try {
        platform.services.browser.open(link);
    } catch (const std::exception& e) {
        platform.log.line(std::string("err:") + e.what());
    }
}

void GameShell::after(double seconds, std::function<void()> fn) {
    ++callsPending;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    platform.delayed.after(seconds, [self, fn = std::move(fn)] {
        auto keep = self.lock();
        if (!keep) return;
        --static_cast<GameShell&>(*keep).callsPending;
        fn();
    });
}

void GameShell::getAchi(Achievement key) {
    bool fresh = services.earned().count(std::string(keyOf(key))) == 0;
    services.getAchi(key);
    // where a games service is present, it shows its own banner
    bool ownBanner = !platform.services.playGames.present() && !platform.services.gameCenter.present();
    if (fresh && ownBanner) {
        if (DisplayObject* old = child("achievement_banner")) removeFromParent(*old);
        addChild(makeAchievementBanner(platform.stage, keyOf(key)));
    }
}

void GameShell::delayOpenHowTo() {
    after(1.3, [this] { openHowTo(); });
}

}  // namespace mirlox
