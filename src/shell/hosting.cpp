// The game screen: the selected episode's package is taken from the cache or loaded, placed in the holder
// and run; the episode's finish and the player's leaving bring the shell back to the selection screen.
#include <stdexcept>

#include "game_shell.h"

namespace mirlox {
namespace {
constexpr const char* onAddedKey = "shellOnAdded";
}

DisplayObject* GameShell::holder() const { return child("holder_mc"); }

bool GameShell::awaitingEpisode() const {
    DisplayObject* h = holder();
    if (!h) return false;
    DisplayObject* loading = h->child("loading_mc");
    return loading && loading->visible;
}

// The game screen's frame script.
void GameShell::enterGame() {
    const EpisodeRecord& selected = gameDat.selected();
    resumePlay = selected.save;
    auto cached = episodeLoaders.find(selected.file);
    if (cached != episodeLoaders.end() && cached->second)
        onCompleteHandler(nullptr);
    else
        requestPackage(selected.file);
    services.trackEvent("play", "level", gameDat.selected().name);
}

// A new load replaces the last one as "the loader"; a load still under way is not called off, it only
// fills the cache when it comes in.
void GameShell::requestPackage(const std::string& file) {
    if (!knownPackage(file)) {
        platform.log.line("err:" + file + " is not an episode package");
        return;
    }
    ++loadsInFlight;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    platform.packages.load(file, [self, file](const ModuleInfo* info) {
        if (auto keep = self.lock()) static_cast<GameShell&>(*keep).packageLoaded(file, info);
    });
}

void GameShell::packageLoaded(const std::string& file, const ModuleInfo* info) {
    --loadsInFlight;
    if (!info) return;  // the loader logged why; the game screen keeps showing its loading indicator
    auto& entry = episodeLoaders[file];
    if (!entry) {
        Episode* made = nullptr;
        try {
            made = createEpisode(*info, {platform.log, platform.audio, platform.stores, &platform.packages});
        } catch (const std::exception& e) {
            platform.log.line("err:" + file + ": " + e.what());
        }
        if (!made) return;
        auto destroy = info->destroy;
        entry = std::shared_ptr<Episode>(made, [destroy](Episode* episode) {
            if (destroy)
                destroy(episode);
            else
                delete episode;
        });
    }
    onCompleteHandler(&file);
}

void GameShell::onCompleteHandler(const std::string* loadedFile) {
    // A load that comes in after the player has left (or for another episode) stays in the cache, unshown.
    if (loadedFile && (!awaitingEpisode() || gameDat.selected().file != *loadedFile)) return;
    runGame();
}

void GameShell::runGame() {
    auto it = episodeLoaders.find(gameDat.selected().file);
    DisplayObject* h = holder();
    if (it == episodeLoaders.end() || !it->second || !h) return;
    auto timeline = it->second->timeline();
    if (!timeline) return;
    timeline->added.add(onAddedKey, [this] { onAdded(); });
    if (auto* loading = h->child("loading_mc")) loading->visible = false;
    h->addChildAt(timeline, 0);  // beneath the holder's other content; the episode's own placement runs first
    sound.stopMusic();
}

void GameShell::onAdded() {
    auto& episode = episodeLoaders[gameDat.selected().file];
    if (!episode) return;
    episode->timeline()->added.remove(onAddedKey);
    EpisodeRecord& selected = gameDat.selected();
    try {
        episode->run(*this, selected.customstart);
    } catch (const std::exception& e) {
        platform.log.line("err:" + selected.file + ": " + e.what());
        return;
    }
    selected.save = true;
    writeSO();
}

void GameShell::finished() {
    try {
        if (auto achievement = finishingAchievement(gameDat.selectedEpisode))
            getAchi(*achievement);
        else
            platform.log.line("err:no achievement for finishing episode " +
                              std::to_string(gameDat.selectedEpisode));
    } catch (const std::exception& e) {
        platform.log.line(std::string("err:") + e.what());
    }
    animateFinished = true;
    EpisodeRecord& selected = gameDat.selected();
    selected.save = false;
    selected.finished = true;
    services.trackEvent("win", "level", selected.name);
    writeSO();
    showBlank();
    changeWindow("lvl");
}

void GameShell::leaveEpisode() {
    if (currentWindow == "game") showBlank();
    changeWindow("lvl");
}

}  // namespace mirlox
