// The episode as the shell hosts it: the module's EpisodeTimeline on the stage, driven by ticks and taps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "episode_runtime/episode_timeline.h"
#include "episode_runtime/fixture/fixture.h"
#include "episode_runtime/recording_host.h"
#include "episodes/package_module.h"
#include "episodes/registry.h"
#include "test_platform.h"

namespace mirlox {
namespace {

// Plays the shell's part around an episode and checks that the stage, the episode and its host
// work together. GameScreen puts the episode's clip on a test stage; being added there triggers
// the run, platform ticks move it on, and finishing takes it off again. Tests tap through the
// stage when hit testing matters and call the machine directly when only the frame does. Most use
// the fixture's content, while the last two work on the np packages, the final one loading them as
// modules.
PackageContent fixtureContent() { return fixture::content(); }

// A host that does what the shell's game screen does: on placement it runs the episode; on finish it takes
// the episode off the screen.
struct GameScreen : RecordingHost {
    // Declared before episode, which is built from its log, audio and stores, and therefore
    // destroyed after it.
    TestPlatform tp;
    std::shared_ptr<DisplayObject> holder = std::make_shared<DisplayObject>("holder_mc");
    std::unique_ptr<Episode> episode;
    std::string customstart;
    // Holds the machine's watching state as the host's added handler found it; true means the
    // episode's own handler had already run.
    bool episodeWasPlacedFirst = false;

    explicit GameScreen(const ModuleInfo& info)
        : episode(createEpisode(info, {tp.log, tp.audio, tp.stores})) {
        tp.platform.stage.addChild(holder);
    }
    // The cast is to a reference, so an episode of another type throws instead of giving a null.
    EpisodeMachine& machine() { return dynamic_cast<EpisodeTimeline&>(*episode).machine(); }
    // Can be called again after leave. The handler removes itself as its first step, so each play
    // runs the episode once, and it is registered before addChild because that call sets it off.
    // The part is stored first, since the handler reads it from the member.
    void play(std::string part = {}) {
        customstart = std::move(part);
        auto clip = episode->timeline();
        clip->added.add("shell", [this, clip] {
            clip->added.remove("shell");
            episodeWasPlacedFirst = machine().state.watching;
            calls.push_back("run");
            episode->run(*this, customstart);
        });
        holder->addChild(clip);
    }
    // Only takes the clip off the stage; the episode and its machine live on and can be inspected
    // or played again.
    void leave() { holder->removeChild(*episode->timeline()); }
    // Records the call before leaving, so the order in calls is that of the events.
    void finished() override {
        RecordingHost::finished();
        leave();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tp.platform.tick();
    }
};

TEST(EpisodeHosting, TheStageDrivesTheEpisodeAndTapsReachTheDispatcher) {
    const ModuleInfo info = packageModule<&fixtureContent>("fixture");
    GameScreen screen(info);
    auto clip = screen.episode->timeline();
    EXPECT_FALSE(clip->visible) << "loaded: hidden until run";

    // No tick is needed before the next checks: run happens inside play, as the clip is added.
    screen.play();
    EXPECT_TRUE(screen.episodeWasPlacedFirst) << "the episode's placement handling runs before the host's";
    EXPECT_TRUE(clip->visible);
    screen.ticks(1);
    EpisodeView v = screen.episode->view();
    EXPECT_EQ(v.frame, 3);
    EXPECT_TRUE(v.atRest);
    EXPECT_EQ(v.tappable, (std::vector<std::string>{"keyBtn", "s3", "s2_3"}));
    EXPECT_EQ(clip->currentFrame(), 3);

    // The cast of a null pointer is null too, so the check below catches both a missing object and
    // one that is no StateButton.
    auto* hotspot = dynamic_cast<StateButton*>(screen.tp.platform.stage.findPath("s3"));
    ASSERT_NE(hotspot, nullptr);
    EXPECT_EQ(hotspot->over.alpha, 0) << "wired invisible hotspot";
    screen.tp.platform.stage.tap(*hotspot);
    screen.ticks(3);
    EXPECT_EQ(screen.episode->view().frame, 7);
    EXPECT_NE(screen.tp.platform.stage.findPath("doorBtn"), nullptr) << "live objects are on the screen";
    EXPECT_EQ(screen.tp.platform.stage.findPath("s3"), nullptr) << "and objects that left are gone";

    screen.tp.platform.stage.tap(*clip);
    EXPECT_EQ(screen.episode->view().frame, 7) << "a tap on no object of the episode does nothing";

    screen.leave();
    // Read after leaving, so only changes made by the five ticks that follow would show.
    int tik = screen.machine().state.tik;
    screen.ticks(5);
    EXPECT_EQ(screen.machine().state.tik, tik) << "off the screen the watcher does not run";
    EXPECT_EQ(screen.episode->view().frame, 7);
    // at throws if the episode never set a level under its name, so this asks for an explicit 0
    // and not merely for silence.
    EXPECT_EQ(screen.tp.audio.ownerLevels.at("fixture"), 0);
}

TEST(EpisodeHosting, AnObjectThatIgnoresTapsIsNotHitOnTheScreen) {
    const ModuleInfo info = packageModule<&fixtureContent>("fixture");
    GameScreen screen(info);
    Stage& stage = screen.tp.platform.stage;
    // Looks the lever up afresh on each call, because changing frames can replace the object and
    // leave an old pointer dangling. It takes the middle of the lever, turns it into stage
    // coordinates in place and asks what is hit there. A missing lever or one with empty bounds
    // also gives false.
    auto leverHit = [&] {
        DisplayObject* lever = stage.findPath("lever");
        if (!lever || lever->bounds.empty()) return false;
        double x = lever->bounds.w / 2, y = lever->bounds.h / 2;
        stage.toStage(*lever, x, y);
        return stage.hitTest(x, y) == lever;
    };
    screen.play();
    screen.ticks(1);  // the hall, 3
    EXPECT_TRUE(leverHit());
    screen.machine().playFrom(4);  // the side room makes its lever ignore taps
    screen.ticks(1);
    EXPECT_FALSE(leverHit());
    screen.machine().playFrom(3);  // made afresh on its other placement
    screen.ticks(1);
    EXPECT_TRUE(leverHit());
}

TEST(EpisodeHosting, FinishingTakesTheEpisodeOffTheScreenFromInsideItsOwnFrame) {
    const ModuleInfo info = packageModule<&fixtureContent>("fixture");
    GameScreen screen(info);
    screen.play();
    screen.ticks(1);
    EpisodeMachine& m = screen.machine();
    m.playFrom(10);
    screen.ticks(1);
    m.tap(static_cast<ObjId>(fixture::Obj::hall));  // 11
    screen.ticks(1);
    m.tap(static_cast<ObjId>(fixture::Obj::hall));  // plays on into the finish frame at the next tick
    screen.ticks(1);
    // The whole list is compared, so a second "finished" or a call out of order fails as well.
    // "run" comes from play's handler, the rest from RecordingHost.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"run", "loadSave", "delayOpenHowTo", "finished"}));
    EXPECT_EQ(screen.episode->timeline()->parent(), nullptr);
    EXPECT_FALSE(m.state.watching);
    EXPECT_EQ(m.state.frame, 12);
}

TEST(EpisodeHosting, ACachedPackageRerunsWithAnotherPart) {
    // Serves only for its registry, which np4 is looked up in; the screen has a platform of its
    // own. It is declared first so that it outlives the screen.
    TestPlatform registryHolder;
    addEpisodePackages(registryHolder.registry);
    const ModuleInfo* np4 = registryHolder.registry.find("np4");
    ASSERT_NE(np4, nullptr);
    GameScreen screen(*np4);
    EXPECT_EQ(screen.machine().state.gamePart, "ep4") << "loaded: episode 4 until run says otherwise";
    // Has to be set before play, which runs the episode at once.
    screen.resume = true;
    screen.play("ep4");
    EXPECT_EQ(screen.machine().state.gamePart, "ep4");
    EXPECT_EQ(screen.episode->view().frame, 1431);
    ASSERT_NE(screen.tp.stores.open("mirlox4ep4")->get("goTo"), nullptr);

    screen.leave();
    // The same episode object is run a second time, so anything left over from episode 4 would
    // show in the part, the frame or the stores.
    screen.play("ep5");
    EXPECT_EQ(screen.machine().state.gamePart, "ep5");
    EXPECT_EQ(screen.episode->view().frame, 194);
    EXPECT_EQ(*screen.tp.stores.open("mirlox4ep5")->get("goTo"), 5) << "written fresh from the init frame";
    EXPECT_EQ(*screen.tp.stores.open("mirlox4ep4")->get("goTo"), 1431)
        << "episode 4's store holds where it was left; episode 5 writes only its own";
}

TEST(EpisodeHosting, EachPackageModuleLoadsByNameAndStartsAtItsParameters) {
    // The directory of the built modules comes from the environment; without it the test fails
    // here and loads nothing.
    const char* bin = std::getenv("MIRLOX_BIN");
    ASSERT_NE(bin, nullptr);
    struct Case {
        const char* name;
        const char* part;
        int start;
        const char* store;
        int init;  // the fresh state is written from the init frame
    };
    // start and init differ on purpose: np1 stands on frame 780 after run while its store says
    // 2151. np4 appears twice, since its part selects both the start frame and the store.
    const Case cases[] = {
        {"np1", "",    780,  "mirlox1",    2151},
        {"np2", "",    1073, "mirlox2",    4   },
        {"np3", "",    1273, "mirlox3",    4   },
        {"np4", "ep4", 1431, "mirlox4ep4", 5   },
        {"np4", "ep5", 194,  "mirlox4ep5", 5   },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.part);
        // Each case has a new platform and loader, so no store or loaded module carries over to
        // the next.
        TestPlatform tp;
        PackageLoader loader(tp.queue, tp.log, {"np1", "np2", "np3", "np4"}, bin);
        const ModuleInfo* info = nullptr;
        // Kept apart from info because a load can end with a null: the loop stops either way and
        // the check after it reports the failure.
        bool done = false;
        loader.load(c.name, [&](const ModuleInfo* loaded) {
            info = loaded;
            done = true;
        });
        while (!done) tp.queue.pump();
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->name, c.name);
        Episode* episode = createEpisode(*info, {tp.log, tp.audio, tp.stores});
        ASSERT_NE(episode, nullptr);
        EXPECT_EQ(episode->view().frame, 1);
        // No added handler is registered here, so placing the clip does not start the run; the
        // test calls it itself below.
        tp.platform.stage.addChild(episode->timeline());
        RecordingHost host;
        episode->run(host, c.part);
        EXPECT_EQ(episode->view().frame, c.start);
        EXPECT_EQ(*tp.stores.open(c.store)->get("goTo"), c.init);
        tp.platform.stage.removeChild(*episode->timeline());
        // The episode goes back to the module that created it, after its clip has left the stage
        // and while the loader is still in scope.
        info->destroy(episode);
    }
}

}  // namespace
}  // namespace mirlox
