// Episode sound: the levels of the four packages, forwarded changes, removal, cues.
#include <gtest/gtest.h>

#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"
#include "fixture_run.h"

namespace mirlox {
namespace {

// The defaulted comparison covers both members, so one EXPECT_EQ on a pair checks effects and
// music together.
struct Levels {
    int effects, music;
    friend bool operator==(const Levels&, const Levels&) = default;
};

// One package's machine wired to recorders. Members are built in declaration order, so audio,
// lines and log exist before m receives them, and m is destroyed first. The log's lambda holds
// this, so a copied or moved PackageSound would still write its lines into the old object.
struct PackageSound {
    RecordingAudio audio;
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    RecordingHost host;
    EpisodeMachine m;
    explicit PackageSound(PackageContent content) : m(std::move(content), log, audio, nullptr) {}

    // What the player hears: the channels' levels, checked against the episode's own fields.
    Levels levels() const {
        // These checks are not fatal: a mismatch between channel and state is reported here, and
        // the caller still gets the heard levels to compare with its own expectation.
        Levels heard{audio.level(m.effectsChannel()), audio.level(m.musicChannel())};
        EXPECT_EQ(heard, (Levels{m.state.soundVolume, m.state.musicVolume}));
        EXPECT_EQ(audio.ownerLevels.at(std::string(m.content().params.name)), m.state.soundVolume);
        return heard;
    }
};

TEST(EpisodeSound, LevelTableOfTheFourPackages) {
    struct Case {
        const char* name;
        PackageContent (*content)();
        Levels atStart, afterChange;
    };
    // The levels after a change are not the starting ones: np2 starts at 4 and 4, and switching
    // both off and on again gives 2 and 2. For the other three only the effects drop from 4 to 2,
    // while the music comes back at 1.
    const Case cases[] = {
        {"np1", &ep1::content,  {4, 1}, {2, 1}},
        {"np2", &ep2::content,  {4, 4}, {2, 2}},
        {"np3", &ep3::content,  {4, 1}, {2, 1}},
        {"np4", &ep45::content, {4, 1}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackageSound s(c.content());
        s.m.onAdded();
        // The host's switches are both 1 here, which stands for on and not for a level: np1
        // answers them with effects at 4 and music at 1.
        s.m.run(s.host, "ep4");
        EXPECT_EQ(s.levels(), c.atStart);
        const auto& music = s.audio.channels.at(s.m.musicChannel());
        EXPECT_EQ(music.sound, "music_snd");
        EXPECT_EQ(music.owner, c.name) << "each package plays its own music";
        EXPECT_EQ(music.repeats, 999);
        EXPECT_TRUE(music.playing);

        s.m.setSnd("sound", 0);
        s.m.setSnd("music", 0);
        EXPECT_EQ(s.levels(), (Levels{0, 0}));
        s.m.setSnd("sound", 1);
        s.m.setSnd("music", 1);
        EXPECT_EQ(s.levels(), c.afterChange);

        s.m.onRemoved();
        EXPECT_EQ(s.levels(), (Levels{0, 0})) << "silent off the screen";

        // the switches off at the start of a play: silence throughout
        ChannelId firstLoop = s.m.musicChannel();
        // The switches go off in the host before the second run, so this play starts silent
        // instead of being silenced through setSnd.
        s.host.sound = s.host.music = 0;
        s.m.onAdded();
        s.m.run(s.host, "ep5");
        EXPECT_EQ(s.levels(), (Levels{0, 0}));
        // firstLoop was read before the second run, because musicChannel may name another channel
        // once that run has started.
        EXPECT_FALSE(s.audio.channels.at(firstLoop).playing)
            << "the silenced loop of the first play is let go";
    }
}

TEST(EpisodeSound, EffectsOverlapAndTheLatestBecomesTheEffectsChannel) {
    FixtureRun run;
    run.start();
    run.m.settle();
    run.m.playSound(Cue::shorhsound);
    ChannelId first = run.m.effectsChannel();
    // The same effect again, this time by its name instead of its Cue value, so both ways of
    // asking are covered.
    run.m.playSound("shorhsound");
    ChannelId second = run.m.effectsChannel();
    EXPECT_NE(first, second);
    EXPECT_TRUE(run.audio.channels.at(first).playing) << "an effect still sounding is not stopped";
    EXPECT_EQ(run.audio.channels.at(second).level, 4);
}

TEST(EpisodeSound, AnUnknownCueIsLoggedAndPlaysNothing) {
    FixtureRun run;
    run.start();
    // Forgets what the start played, so that the empty list below speaks for the unknown cue
    // alone.
    run.audio.clear();
    run.m.playSound("whistlesound");
    EXPECT_TRUE(run.audio.played().empty());
    EXPECT_EQ(run.linesStarting("err:"), std::vector<std::string>{"err:no sound field named whistlesound"});
}

TEST(EpisodeSound, TheAmbienceFollowsTheAreaInViewUnderTheEffectsSwitch) {
    PackageSound s(ep1::content());
    s.m.onAdded();
    s.m.run(s.host, "false");
    ASSERT_TRUE(s.m.settle());
    // Looks the channel up afresh on each call, since a change of area may change the ambience
    // channel, and returns a copy of its record.
    auto ambience = [&] { return s.audio.channels.at(s.m.ambienceChannel()); };
    struct Step {
        int frame;
        const char* heard;
    };
    // The first step replays the frame where the intro settled, read from the state when this
    // table is built.
    const Step steps[] = {
        {s.m.state.frame, "ambience/intro"         },
        {212,             "ambience/starting area" },
        {210,             "ambience/starting area" }, // another view of the same area: the same ambience plays on
        {235,             "ambience/cockroach area"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.frame);
        s.m.playFrom(step.frame);
        s.m.settle();
        // Cuts off the 9 characters of "ambience/", so "ambience/intro" must match an area named
        // "intro".
        EXPECT_EQ(s.m.content().areas[static_cast<std::size_t>(s.m.areaOf(s.m.state.frame))].name,
                  std::string_view(step.heard).substr(9));
        EXPECT_EQ(ambience().sound, step.heard);
        EXPECT_EQ(ambience().owner, "np1");
        EXPECT_EQ(ambience().repeats, 999) << "a loop";
        EXPECT_TRUE(ambience().playing);
        EXPECT_EQ(ambience().level, s.m.state.soundVolume);
    }
    // The count covers the whole play: frames 212 and 210 both lie in the starting area, yet its
    // ambience may start just once.
    const auto played = s.audio.played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "ambience/starting area"), 1)
        << "a view of the area already heard starts nothing";
    s.m.setSnd("sound", 0);
    EXPECT_EQ(ambience().level, 0) << "the effects' switch silences it";
    s.m.setSnd("sound", 1);
    // It returns at 2 and not at the 4 of the start, as np1's effects do in the level table.
    EXPECT_EQ(ambience().level, 2);
    s.m.onRemoved();
    EXPECT_EQ(ambience().level, 0) << "silent off the screen";
}

}  // namespace
}  // namespace mirlox
