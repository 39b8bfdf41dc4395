// The whole game in-process (the shell with the episode packages linked in) under random play: seeded taps
// on whatever the player can tap, leaving and resuming episodes, focus loss and gain, volume switches, the
// back key, and now and then an end of the application and a fresh start on the same saves.
//
// Checked throughout: nothing throws or trips a sanitizer; a frame whose wiring fails is wired on the next
// tick (or the playhead has moved on); every resume restores exactly the flags and slots of the last
// autosave; and the saves a fresh start reads are the ones the ended run last flushed.
#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "episode_runtime/episode_timeline.h"
#include "episodes/registry.h"
#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

// Every episode whose package has content, by the number of its card, with the store each plays into.
struct SoakEpisode {
    int no;
    std::string file;
    std::string store;
};

std::vector<SoakEpisode> episodesWithContent(PlatformRig& rig) {
    std::vector<SoakEpisode> out;
    const GameDat defaults = defaultGameDat({});
    for (int no = 1; no <= 5; ++no) {
        const std::string& file = defaults.episode(no).file;
        const ModuleInfo* info = rig.registry.find(file);
        if (!info) continue;
        Episode* made = createEpisode(*info, {rig.log, rig.audio, rig.stores});
        auto* timeline = dynamic_cast<EpisodeTimeline*>(made);
        if (timeline && !timeline->machine().content().areas.empty())
            out.push_back(
                {no, file, timeline->machine().content().params.storeName(defaults.episode(no).customstart)});
        info->destroy(made);
    }
    return out;
}

bool inside(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

class Soak {
  public:
    Soak(std::uint64_t seed) : random(seed) { startGame(); }
    ~Soak() { endGame(); }

    struct Counts {
        long taps = 0, episodeTaps = 0, ticks = 0, resumes = 0, resumesChecked = 0, fresh = 0, leaves = 0;
        long focusSwitches = 0, volumeSwitches = 0, backKeys = 0, restarts = 0;
        long wiringFailures = 0, unhealed = 0, resumeMismatches = 0, restartMismatches = 0, errLines = 0;
        std::map<int, long> tapsByEpisode;
    } counts;
    std::vector<SoakEpisode> episodes;

    void step() {
        // Off the game screen the player mostly heads back into an episode.
        if (!shell->episodeOnScreen() && shell->openOverlays().empty() && pick(0, 2) == 0) {
            leaveAndPlay();
            return;
        }
        int roll = pick(0, 99);
        if (roll < 85) {
            tapSomething();
            ticks(pick(0, 3) == 0 ? pick(20, 120) : pick(0, 12));
        } else if (roll < 89) {
            ticks(pick(1, 200));
        } else if (roll < 91) {
            rig->lifecycle.reportFocusLost();
            ticks(pick(0, 30));
            rig->lifecycle.reportFocusGained();
            ++counts.focusSwitches;
        } else if (roll < 94) {
            const char* which = pick(0, 1) ? "sound" : "music";
            int now = std::string(which) == "sound" ? shell->soundVolume() : shell->musicVolume();
            shell->setSnd(which, 1 - now);  // as the options overlay's switches do
            ++counts.volumeSwitches;
        } else if (roll < 96) {
            rig->lifecycle.reportBackKey();
            ++counts.backKeys;
        } else if (roll < 98) {
            leaveAndPlay();
        } else if (pick(0, 9) == 0) {
            restart();
        }
        if (rig->lifecycle.exitRequested()) restart();  // the back key on the main menu ends the game
    }

  private:
    std::mt19937_64 random;
    TempDir saves;
    std::unique_ptr<PlatformRig> rig;
    std::shared_ptr<GameShell> shell;
    std::map<std::string, Value> lastAutosave;  // store -> savedObject, taken while no episode runs
    Episode* onScreen = nullptr;
    int failedFrame = 0;  // the frame whose wiring failed at the last tick, 0 = none
    std::size_t logSeen = 0;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void startGame() {
        rig = std::make_unique<PlatformRig>(saves.path, nullptr, saves.path, random());
        addEpisodePackages(rig->registry);
        if (episodes.empty()) episodes = episodesWithContent(*rig);
        shell = std::make_shared<GameShell>(rig->platform, ShellSettings{});
        shell->start();
        ticks(4);
        // Every episode open, so that random play reaches them all.
        for (int no = 1; no <= 4; ++no) shell->gameDat.episode(no).finished = true;
        onScreen = nullptr;
        failedFrame = 0;
    }
    // What the ended run flushed last: an episode on the screen writes its play as it leaves with the shell.
    std::map<std::string, Value> endGame() {
        rig->lifecycle.exitApplication();
        rig->stores.waitIdle();
        rig->platform.stage.removeChild(*shell);
        std::map<std::string, Value> flushed;
        for (const auto& e : storesOf()) flushed[e] = rig->stores.open(e)->data();
        shell.reset();
        rig.reset();
        return flushed;
    }
    // The application ends and starts again on the same saves, which must be what the ended run flushed.
    void restart() {
        std::map<std::string, Value> flushed = endGame();
        startGame();
        for (const auto& [name, value] : flushed)
            if (rig->stores.open(name)->data() != value && ++counts.restartMismatches <= 3)
                ADD_FAILURE() << "after a fresh start " << name << " holds "
                              << rig->stores.open(name)->data().dump() << ", the ended run flushed "
                              << value.dump();
        ++counts.restarts;
    }
    std::vector<std::string> storesOf() const {
        std::vector<std::string> names{"mirloxvenda3"};
        for (const auto& e : episodes) names.push_back(e.store);
        return names;
    }

    EpisodeMachine* machine() {
        auto* timeline = dynamic_cast<EpisodeTimeline*>(shell->episodeOnScreen());
        return timeline ? &timeline->machine() : nullptr;
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            if (rig->packages.pending()) std::this_thread::sleep_for(std::chrono::microseconds(100));
            rig->platform.tick();
            ++counts.ticks;
            checkWiring();
            noticeRun();
        }
    }
    void tap(DisplayObject& target) {
        rig->platform.stage.tap(target);
        noticeRun();
    }

    // A frame whose wiring fails is tried again at the next tick and must be wired then.
    void checkWiring() {
        EpisodeMachine* m = machine();
        if (!m || !m->state.watching) {
            failedFrame = 0;
            return;
        }
        bool failed = m->state.wasFrame == 0 && m->state.frame != 0;
        if (failed) {
            ++counts.wiringFailures;
            if (failedFrame == m->state.frame && ++counts.unhealed <= 3)
                ADD_FAILURE() << "the wiring of frame " << m->state.frame << " failed on two ticks running";
        }
        failedFrame = failed ? m->state.frame : 0;
    }

    // An episode has just come on the screen and run: a resume restores exactly the last autosave.
    void noticeRun() {
        Episode* now = shell->episodeOnScreen();
        if (now == onScreen) return;
        onScreen = now;
        if (!now) {
            ++counts.leaves;
            return;
        }
        EpisodeMachine& m = *machine();
        if (!shell->loadSave()) {
            ++counts.fresh;
            return;
        }
        ++counts.resumes;
        auto stored = lastAutosave.find(m.content().params.storeName(m.state.gamePart));
        if (stored == lastAutosave.end() || !stored->second.is_array())
            return;  // nothing saved: a fresh start
        ++counts.resumesChecked;
        Value restored = Value::array();
        for (bool b : savedValues(m)) restored.push_back(b);
        if (restored != stored->second && ++counts.resumeMismatches <= 3)
            ADD_FAILURE() << "resumed on frame " << m.state.frame << " with " << restored.dump()
                          << " but the last autosave holds " << stored->second.dump();
    }

    void rememberAutosaves() {
        if (shell->episodeOnScreen()) return;
        for (const auto& name : storesOf()) {
            const Value* v = rig->stores.open(name)->get("savedObject");
            if (v)
                lastAutosave[name] = *v;
            else
                lastAutosave.erase(name);
        }
    }

    // A tap on one thing the player can tap now: the topmost overlay's controls while one is open, else the
    // shell's controls and, mostly, the wired hotspots and buttons of the episode on the screen.
    void tapSomething() {
        rememberAutosaves();
        auto overlays = shell->openOverlays();
        EpisodeMachine* m = machine();
        if (overlays.empty() && m && pick(0, 99) < 95) {
            auto view = m->view();
            if (!view.tappable.empty()) {
                const std::string& name =
                    view.tappable[static_cast<std::size_t>(pick(0, int(view.tappable.size()) - 1))];
                auto* timeline = dynamic_cast<EpisodeTimeline*>(shell->episodeOnScreen());
                if (DisplayObject* target = timeline->timeline()->child(name)) {
                    ++counts.taps;
                    ++counts.episodeTaps;
                    ++counts.tapsByEpisode[shell->gameDat.selectedEpisode];
                    tap(*target);
                    return;
                }
            }
        }
        const DisplayObject* within = overlays.empty() ? shell.get() : shell->child(overlays.back());
        const DisplayObject* episodeClip =
            shell->episodeOnScreen() ? shell->episodeOnScreen()->timeline().get() : nullptr;
        std::vector<DisplayObject*> targets;
        for (DisplayObject* o : rig->platform.stage.drawOrder()) {
            if (o == &rig->platform.stage || (o->tapped.empty() && o->pressed.empty())) continue;
            if (!o->shownOnScreen() || !o->takesTaps() || !inside(o, within) ||
                (episodeClip && inside(o, episodeClip)))
                continue;
            targets.push_back(o);
        }
        if (targets.empty()) return;
        ++counts.taps;
        tap(*targets[static_cast<std::size_t>(pick(0, int(targets.size()) - 1))]);
    }

    // Out of the episode through the options overlay, then into a card with content: a resume when its
    // play-through was saved.
    void leaveAndPlay() {
        if (shell->episodeOnScreen() && shell->openOverlays().empty()) {
            tapPath("side_mc_3/opt_btn");
            tapPath("menumc/menu_btn");
            ticks(pick(1, 40));
        }
        rememberAutosaves();
        if (shell->currentWindow == "mm") tapPath("mm_mc_6/play_btn");
        if (shell->currentWindow != "lvl" || !shell->openOverlays().empty() || episodes.empty()) return;
        const SoakEpisode& e = episodes[static_cast<std::size_t>(pick(0, int(episodes.size()) - 1))];
        tapPath("lvl_mc_11/card" + std::to_string(e.no) + "/btn");
        ticks(pick(0, 30));
        tapPath("lvl_mc_11/play_btn");
        ticks(pick(1, 30));
    }
    void tapPath(const std::string& path) {
        if (DisplayObject* target = rig->platform.stage.findPath(path)) {
            ++counts.taps;
            tap(*target);
        }
    }

  public:
    std::map<std::string, long> errKinds;  // "err:" lines by what they are about
    void countErrLines() {
        auto lines = rig->kept.taken();
        for (std::size_t i = logSeen; i < lines.size(); ++i)
            if (lines[i].starts_with("err:")) {
                ++counts.errLines;
                ++errKinds[lines[i].substr(0, lines[i].find(" is not on frame"))];
            }
        logSeen = lines.size();
    }
};

TEST(Soak, RandomPlayAcrossEveryEpisodeWithContent) {
    const long taps = runSize("MIRLOX_TAPS", 4000, 1000000);
    const long seed = runSize("MIRLOX_SOAK_SEED", 1, 1);
    Figures figures("soak");
    Soak soak(static_cast<std::uint64_t>(seed));
    ASSERT_FALSE(soak.episodes.empty()) << "no episode package has content";
    while (soak.counts.taps < taps && !HasFatalFailure()) {
        soak.step();
        soak.countErrLines();
    }
    const auto& c = soak.counts;
    EXPECT_EQ(c.unhealed, 0);
    EXPECT_EQ(c.resumeMismatches, 0);
    EXPECT_EQ(c.restartMismatches, 0);
    EXPECT_GT(c.resumesChecked, 0);
    std::string played;
    for (const auto& e : soak.episodes) {
        played += (played.empty() ? "" : ",") + std::to_string(e.no);
        auto n = c.tapsByEpisode.find(e.no);
        EXPECT_TRUE(n != c.tapsByEpisode.end() && n->second > 0) << "episode " << e.no << " was never tapped";
    }
    figures.add("seed", seed)
        .add("episodes", played)
        .add("taps", c.taps)
        .add("episode_taps", c.episodeTaps)
        .add("ticks", c.ticks)
        .add("resumes", c.resumes)
        .add("resumes_checked", c.resumesChecked)
        .add("fresh_starts", c.fresh)
        .add("leaves", c.leaves)
        .add("restarts", c.restarts)
        .add("focus_switches", c.focusSwitches)
        .add("volume_switches", c.volumeSwitches)
        .add("back_keys", c.backKeys)
        .add("wiring_failures_healed", c.wiringFailures - c.unhealed)
        .add("err_lines", c.errLines);
    for (const auto& [no, n] : c.tapsByEpisode) figures.add("taps_episode" + std::to_string(no), n);
    figures.print();
    // The failures the game survived, by kind: logged and ignored, as they should be.
    for (const auto& [kind, n] : soak.errKinds) std::printf("  %ld x %s\n", n, kind.c_str());
}

}  // namespace
}  // namespace mirlox::reliability
