// The sound mix and the game's own sounds: levels, repeats, stopping, the music stepping down under the
// effects, the limiter, channels let go, the sounds read from data/sound/ and the headless recording.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"
#include "frontend/mixer.h"
#include "frontend/recorded_mix.h"
#include "frontend/sound_book.h"

namespace mirlox {
namespace {

// Renders sound into plain float vectors and measures them, with no audio device. The Mixer tests
// play samples and pull frames through mixed(), which moves the mixer's time on, so the order of
// play, release and mix calls decides what is heard. The SoundBook tests make sounds by name and
// compare their loudness, length and kind, or hand the book faulty JSON and read its log. The last
// test drives a RecordedMix from a Clock and reads the WAV file back.
constexpr int rate = 44100;  // the desktop device's rate

// Builds a new SoundBook for each call, so two equal results cannot come from one book remembering
// the first.
std::vector<float> synthesize(std::string_view name, int rate) {
    return SoundBook().make(name, rate).samples;
}

// Root mean square, summed in double so that long sounds do not lose their small squares. An empty
// sound gives 0 instead of a division by zero.
double rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / v.size());
}

// Each call goes on where the last one stopped, so calls on one mixer are consecutive stretches of
// time.
std::vector<float> mixed(Mixer& m, int frames) {
    std::vector<float> out(frames, 1.0f);  // whatever was there is overwritten
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, EveryLevelOfOneAndAbovePlaysAtTheRecordedLoudness) {
    auto tone = std::make_shared<const std::vector<float>>(synthesize("sss_select", rate));
    // Every level gets a mixer of its own, so nothing left over from one playing can colour the
    // next.
    auto played = [&](int level) {
        Mixer m;
        m.play(tone, 0, level);
        return mixed(m, static_cast<int>(tone->size()));
    };
    EXPECT_EQ(rms(played(0)), 0.0) << "level 0 is silent";
    EXPECT_EQ(rms(played(-3)), 0.0);
    const std::vector<float> one = played(1);
    // Shows that the reference is audible; otherwise the equalities below would also hold for
    // silence.
    EXPECT_GT(rms(one), 0.01);
    // The episodes' levels 2 and 4 (and anything louder) sound as level 1: touching a switch, which brings
    // an episode from 4 to 2, changes nothing the player hears.
    for (int level : {2, 4, 50}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(played(level), one);
    }
}

TEST(Mixer, RepeatsPlayTheSoundAgainAndStopEndsIt) {
    auto blip = std::make_shared<const std::vector<float>>(std::vector<float>(100, 0.25f));
    Mixer m;
    // The second argument counts repeats after the first playing, so 1 means two playings of 100
    // samples. Sample 199 is the last of them and 200 is silent.
    ChannelId twice = m.play(blip, 1, 1);
    auto out = mixed(m, 300);
    EXPECT_FLOAT_EQ(out[199], 0.25f);
    EXPECT_FLOAT_EQ(out[200], 0.0f);
    EXPECT_FALSE(m.sounding(twice));

    ChannelId music = m.open(0);
    // 999 repeats keep the sound going through everything below, so silence here comes from the
    // level or from stop, not from the end of the sound.
    m.playOn(music, blip, 999);
    EXPECT_EQ(rms(mixed(m, 50)), 0.0) << "a channel opened silent plays silent";
    m.setLevel(music, 2);
    EXPECT_FLOAT_EQ(mixed(m, 50)[0], 0.25f);
    EXPECT_EQ(m.level(music), 2);
    m.stop(music);
    EXPECT_EQ(rms(mixed(m, 50)), 0.0);
    EXPECT_EQ(m.level(music), 2) << "a stopped channel keeps its level";
    // An id the mixer does not know reads as level 0.
    EXPECT_EQ(m.level(9999), 0);
}

TEST(Mixer, ChannelsAddUp) {
    auto blip = std::make_shared<const std::vector<float>>(std::vector<float>(10, 0.1f));
    Mixer m;
    m.play(blip, 0, 1);
    // Played at level 2, yet it adds the same 0.1 as the first, since levels above 1 are no
    // louder.
    m.play(blip, 0, 2);
    EXPECT_NEAR(mixed(m, 10)[5], 0.2f, 1e-6);
}

TEST(Synth, EveryCueSoundsDifferentAndTheMusicLoops) {
    const char* cues[] = {"sss_click",    "sss_click2",   "sss_select",   "sss_noice", "sss_play",
                          "sss_complete", "takeitem_snd", "shorh_snd",    "scrip_snd", "scriiiiip_snd",
                          "screjet_snd",  "paper_snd",    "teleport_snd", "final_snd", "bugspray_snd"};
    // Holds whole sample vectors; insert reports false when an identical sound is already there.
    std::set<std::vector<float>> seen;
    for (const char* cue : cues) {
        SCOPED_TRACE(cue);
        auto s = synthesize(cue, rate);
        // At 44100 samples a second the bounds are 441 samples, a hundredth of a second, and
        // 88200, two seconds.
        EXPECT_GT(s.size(), rate / 100u);
        EXPECT_LT(s.size(), 2u * rate) << "a cue is short";
        EXPECT_GT(rms(s), 0.005);
        EXPECT_TRUE(seen.insert(s).second) << "the same as another cue";
    }
    auto shell = synthesize("mmmusic_snd", rate);
    auto np1 = synthesize("np1/music_snd", rate), np2 = synthesize("np2/music_snd", rate);
    EXPECT_GT(shell.size(), 4u * rate) << "music is a loop of some seconds";
    EXPECT_NE(np1, np2) << "each owner has its own music";
    EXPECT_NE(np1, shell);
    EXPECT_EQ(synthesize("np1/music_snd", rate), np1) << "the same name, the same sound";
    for (auto* loop : {&shell, &np1})  // the loop joins without a jump
        EXPECT_LT(std::abs(loop->front() - loop->back()), 0.05f);
}

// The music's gain at a moment, read off a mix of steady music under an effect that is silent in itself.
TEST(Mixer, TheMusicStepsDown6DbWhileAnEffectSoundsAndComesBackAfterIt) {
    constexpr int r = 48000;
    // Every sample is the same, so any change in the mix is the gain itself, wherever in the loop
    // it is read.
    auto steady = std::make_shared<const std::vector<float>>(std::vector<float>(r, 0.2f));
    auto effect =
        std::make_shared<const std::vector<float>>(std::vector<float>(r / 2, 0.0f));  // half a second
    Mixer m(r);
    m.play(steady, 999, 1, SoundKind::music);
    std::vector<float> before = mixed(m, r / 10);
    EXPECT_FLOAT_EQ(before.back(), 0.2f) << "alone, the music plays as recorded";
    // Starts after the first tenth of a second has been mixed, so index 0 of the next stretch is
    // the moment the effect begins.
    m.play(effect, 0, 1, SoundKind::effect);
    std::vector<float> out = mixed(m, 2 * r);
    // Turns a sample into decibels relative to the steady 0.2. A sample of 0.1 gives 20 *
    // log10(0.5), about -6.02, which lies inside the narrow window for the middle of the effect.
    auto gainDbAt = [&](double seconds) {
        return 20 * std::log10(out[static_cast<std::size_t>(seconds * r)] / 0.2);
    };
    struct Moment {
        const char* what;
        double at, low, high;  // dB
    };
    // The effect ends at 0.5 s. The windows are wide near its start and end, where the gain may
    // still be moving, and narrow where it must have settled.
    const Moment moments[] = {
        {"20 ms after the effect starts", 0.020, -7.0, -5.0},
        {"in the middle of the effect",   0.250, -6.1, -5.9},
        {"just after the effect ends",    0.510, -7.0, -5.0},
        {"300 ms after the effect ends",  0.800, -0.1, 0.1 },
        {"long after",                    1.900, -0.1, 0.1 },
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.what);
        EXPECT_GE(gainDbAt(moment.at), moment.low);
        EXPECT_LE(gainDbAt(moment.at), moment.high);
    }

    Mixer silentEffect(r);
    silentEffect.play(steady, 999, 1, SoundKind::music);
    // The effect runs at level 0, and the sample checked lies a quarter of a second in, while it
    // is still going.
    silentEffect.play(effect, 0, 0, SoundKind::effect);
    EXPECT_FLOAT_EQ(mixed(silentEffect, r / 4).back(), 0.2f)
        << "an effect nobody hears leaves the music as it is";
}

TEST(Mixer, TheLimiterHoldsEveryPeakUnderMinusOneDbfsAndLeavesQuietSoundsAsTheyAre) {
    auto loud = std::make_shared<const std::vector<float>>(std::vector<float>(4800, 0.7f));
    Mixer m;
    for (int i = 0; i < 3; ++i) m.play(loud, 0, 1);  // 2.1 in all, far past full scale
    std::vector<float> out = mixed(m, 4800);
    // The largest positive value is enough, because every sample put in is positive.
    const float peak = *std::max_element(out.begin(), out.end());
    // -1 dB is a factor of about 0.891, so the peak has to land between 0.8 and that.
    EXPECT_LT(peak, std::pow(10.0f, -1.0f / 20));
    EXPECT_GT(peak, 0.8f) << "held at the ceiling, not squashed under it";
    // once the loud part is over, the limiter lets go: a quiet sound plays as recorded again
    auto quiet = std::make_shared<const std::vector<float>>(std::vector<float>(48000, 0.1f));
    // Uses the same mixer on purpose, so the limiter starts from the state the loud part left it
    // in. Only the last of the 48000 samples is checked, which leaves it time to let go.
    m.play(quiet, 0, 1);
    EXPECT_NEAR(mixed(m, 48000).back(), 0.1f, 1e-4);
}

TEST(Mixer, AChannelLetGoIsForgottenOnceItsSoundHasFinished) {
    auto blip = std::make_shared<const std::vector<float>>(std::vector<float>(100, 0.25f));
    Mixer m;
    // Never released, so it is the one channel that has to remain to the end.
    ChannelId held = m.open(1);
    ChannelId playing = m.play(blip, 0, 1);
    ChannelId idle = m.open(1);
    m.release(idle);
    // Released while its sound has yet to be mixed; the sound must still be heard in full.
    m.release(playing);
    EXPECT_EQ(m.channelsKept(), 2u) << "the idle channel goes at once, the playing one when it ends";
    EXPECT_TRUE(m.sounding(playing));
    EXPECT_FLOAT_EQ(mixed(m, 50)[0], 0.25f) << "a channel let go plays its sound to the end";
    // With the 50 frames above this makes 150, past the blip's 100 samples, so the channel has
    // ended and can go.
    mixed(m, 100);
    EXPECT_EQ(m.channelsKept(), 1u);
    EXPECT_EQ(m.level(held), 1);
    // A forgotten channel answers like an id that never existed.
    EXPECT_EQ(m.level(playing), 0);
    // All thousand are released before any is mixed; the 200 frames that follow outlast every one
    // of them.
    for (int i = 0; i < 1000; ++i) m.release(m.play(blip, 0, 1));
    mixed(m, 200);
    EXPECT_EQ(m.channelsKept(), 1u) << "a thousand cues let go keep nothing";
}

// The sounds every cue plays, from the shell's and the episodes' lists.
std::vector<std::string> cueSounds() {
    std::vector<std::string> sounds;
// The .def files are lists of macro calls. Defining the macro first turns each entry into code
// that appends its sounds, and the #undef frees the name again.
#define SHELL_CUE(name, sound, secondTake) sounds.insert(sounds.end(), {sound, secondTake});
#include "shell/shell_cues.def"
#undef SHELL_CUE
#define CUE(name, sound) sounds.push_back(sound);
#include "episode_runtime/cues.def"
#undef CUE
    std::erase(sounds, "");
    std::erase(sounds, "mmmusic_snd");  // the loops, heard under the effects
    std::erase(sounds, "music_snd");
    // unique removes only neighbours that are equal, so the list is sorted first. The fixed order
    // also lets a caller match results to names by index.
    std::sort(sounds.begin(), sounds.end());
    sounds.erase(std::unique(sounds.begin(), sounds.end()), sounds.end());
    return sounds;
}

TEST(SoundBook, EveryCueHasASoundOfItsOwnAndTheEffectsAreEquallyLoud) {
    std::vector<std::string> lines;
    // Each line is copied into a string, because the view passed in need not outlive the call.
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    SoundBook book(&log);
    std::vector<double> loudnesses;
    for (const std::string& sound : cueSounds()) {
        SCOPED_TRACE(sound);
        MadeSound made = book.make(sound, 48000);
        EXPECT_EQ(made.kind, SoundKind::effect);
        // Asserted, since front() and back() below must not be used on an empty vector.
        ASSERT_FALSE(made.samples.empty());
        EXPECT_LT(std::abs(made.samples.front()), 0.01f) << "it starts without a click";
        EXPECT_LT(std::abs(made.samples.back()), 0.01f) << "it ends without a click";
        loudnesses.push_back(20 * std::log10(loudness(made.samples, 48000)));
    }
    EXPECT_EQ(lines, std::vector<std::string>{}) << "every cue's sound has an entry of its own";
    // A sorted copy, because loudnesses has to keep the order of cueSounds() for the names in the
    // trace below.
    std::vector<double> sorted = loudnesses;
    std::sort(sorted.begin(), sorted.end());
    // The median is the yardstick, so one cue that is far off does not shift the measure for the
    // others. With an even count it is the upper of the middle two.
    const double median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < loudnesses.size(); ++i) {
        SCOPED_TRACE(cueSounds()[i]);
        // In decibels, so each effect may differ from the median by at most 3 dB either way.
        EXPECT_NEAR(loudnesses[i], median, 3.0);
    }
}

TEST(SoundBook, EachTuneIsItsOwnAndTheSecondPartOfTheTwoEpisodePackagePlaysTheOther) {
    SoundBook book;
    constexpr int r = 8000;  // enough to tell tunes apart, quick to make
    std::set<std::vector<float>> seen;
    for (const char* name : {"mmmusic_snd", "np1/music_snd", "np2/music_snd", "np3/music_snd",
                             "np4.ep4/music_snd", "np4.ep5/music_snd"}) {
        SCOPED_TRACE(name);
        MadeSound made = book.make(name, r);
        EXPECT_EQ(made.kind, SoundKind::music);
        // At 8000 samples a second this is 80000 samples, more than ten seconds.
        EXPECT_GT(made.samples.size(), 10u * r) << "a tune of some bars";
        EXPECT_TRUE(seen.insert(made.samples).second) << "the same as another tune";
    }
    // The name before the slash is a package, with the part after a dot. The fourth episode is in
    // the list above with a tune that differs from this one.
    EXPECT_EQ(book.make("np4.ep5/music_snd", r).samples, book.make("np4/music_snd", r).samples)
        << "a part without a tune of its own plays its package's";
    MadeSound motif = book.make("sss_complete", r);
    EXPECT_EQ(motif.kind, SoundKind::effect) << "the finish's motif is heard once, over the music";
    EXPECT_LT(motif.samples.size(), 3u * r);
}

TEST(SoundBook, EveryAreaOfEveryPackageHasAnAmbience) {
    SoundBook book;
    // These are functions that build a package's content. The loop asks the book about the areas
    // the packages themselves list, so a new area without an ambience fails here.
    for (auto* packageContent : {&ep1::content, &ep2::content, &ep3::content, &ep45::content}) {
        const PackageContent content = packageContent();
        for (const rules::Area& area : content.areas) {
            SCOPED_TRACE(std::string(content.params.name) + "/" + std::string(area.name));
            EXPECT_TRUE(book.hasAmbience(content.params.name, area.name));
        }
    }
    // The name is made of the package, the word "ambience" and the area's name, which may contain
    // spaces.
    MadeSound wind = book.make("np1/ambience/cockroach area", 8000);
    EXPECT_EQ(wind.kind, SoundKind::ambience);
    EXPECT_NEAR(loudness(wind.samples, 8000), ambienceLoudness, 1e-3);
    // An unknown ambience gives no samples at all, unlike a faulty effect, which plays a blip.
    EXPECT_TRUE(book.make("np1/ambience/no such area", 8000).samples.empty())
        << "an area without one is quiet";
}

TEST(SoundBook, ABadEntryCostsOnlyItselfWithOneLogLine) {
    // `what` names the case in the trace, `effects` is the JSON given to the book, and `said` is a
    // piece of the line it must log.
    struct Case {
        const char* what;
        const char* effects;
        const char* said;
    };
    const Case cases[] = {
        {"a field it does not know", R"({"a": {"wave": "sine", "pich": 300}, "b": {"wave": "sine"}})",
         "has no field pich"                                                                                                  },
        {"a wave it does not know",  R"({"a": {"wave": "organ"}, "b": {"wave": "sine"}})",                  "wave is not"     },
        {"a number out of bounds",   R"({"a": {"length": 9000}, "b": {"wave": "sine"}})",                   "length is not"   },
        {"a layer that is wrong",    R"({"a": {"layers": [{"wave": "sine"}, {"gain": "loud"}]}, "b": {}})",
         "layer 2 gain"                                                                                                       },
        {"too long to make",         R"({"a": {"length": 30, "scatter": 100}, "b": {}})",                   "takes more than" },
        {"not an object",            R"({"a": 3, "b": {"wave": "sine"}})",                                  "is not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        Log log([&](std::string_view l) { lines.emplace_back(l); });
        // This constructor takes the JSON texts themselves: effects, tunes and ambiences in that
        // order.
        SoundBook book(c.effects, "{}", "{}", &log);
        // Keeps only the lines that name effects.json, so anything logged about the two empty
        // documents does not enter the count.
        lines.erase(
            std::remove_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("effects.json") == std::string::npos; }),
            lines.end());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("\"a\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        EXPECT_EQ(book.effectNames(), std::vector<std::string>{"b"}) << "the good entry is kept";
        // A faulty entry is missing from effectNames() but can still be asked for by name, and
        // something is heard.
        EXPECT_FALSE(book.make("a", 8000).samples.empty()) << "the bad one plays a blip";
    }
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    // Three separate faults: text that is not JSON, a tune whose instrument is "none", and an area
    // that points to a bed, "gone", which the empty list of beds does not have.
    SoundBook broken("not json", R"({"tunes": {"t": {"parts": [{"instrument": "none", "notes": "C4"}]}}})",
                     R"({"beds": {}, "areas": {"np1": {"intro": "gone"}}})", &log);
    EXPECT_EQ(lines.size(), 3u) << "one line for each: the file, the tune and the area";
    EXPECT_TRUE(broken.tuneNames().empty());
    EXPECT_FALSE(broken.hasAmbience("np1", "intro"));
}

TEST(RecordedMix, TheHeadlessClockMakesTheSameFileForTheSamePlay) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("mirlox_mix_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Plays a fixed piece of 48 ticks: 12 of silence, 24 of music, then 12 with a click over it.
    // At 24 ticks a second that is two seconds. It returns the bytes of the file.
    auto record = [&](const std::string& name, int level) {
        Log log([](std::string_view) {});
        Clock clock(24);
        {
            // Lives only inside this block, so the recorder is destroyed before the file is opened
            // for reading.
            RecordedMix mix(log, (dir / name).string());
            // Has to come before the first step, as the opening half second of silence is part of
            // the recording.
            mix.follow(clock);
            for (int i = 0; i < 12; ++i) clock.step();
            ChannelId music = mix.openChannel(level);
            mix.playOn(music, "mmmusic_snd", 999);
            for (int i = 0; i < 24; ++i) clock.step();
            // Released at once, as a short cue needs no further handling; the channel plays its
            // sound to the end.
            mix.release(mix.play("sss_click", 0, level));
            for (int i = 0; i < 12; ++i) clock.step();
        }
        std::ifstream in(dir / name, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> once = record("a.wav", 1), again = record("b.wav", 1),
                            silent = record("c.wav", 0);
    // All three recordings are already in memory, so the folder can go before the checks, and a
    // failing assertion leaves nothing behind.
    std::filesystem::remove_all(dir);
    // A header of 44 bytes, then 96000 frames of 4 bytes, 384044 bytes in all.
    ASSERT_EQ(once.size(), 44u + 2 * 48000 * 4) << "two seconds at 48 kHz, 16-bit stereo";
    EXPECT_EQ(std::vector<char>(once.begin(), once.begin() + 44), wavHeader(48000, 2 * 48000));
    EXPECT_EQ(once, again);
    // Reads the first channel of the frame at that moment, low byte first: 0x34 and 0x12 give
    // 0x1234. The mask is needed because char may be signed, and a negative low byte would
    // otherwise overwrite the high one. Half a second in, the offset is 44 + 4 * 24000 = 96044.
    auto sampleAt = [&](const std::vector<char>& file, double seconds) {
        const std::size_t at = 44 + 4 * static_cast<std::size_t>(seconds * 48000);
        return static_cast<std::int16_t>((file[at] & 0xff) | (file[at + 1] << 8));
    };
    // Goes through the stretch one frame at a time and stops short of `to`, so the check for
    // silence up to 0.5 does not take in the moment the music starts.
    auto anyAt = [&](const std::vector<char>& file, double from, double to) {
        for (double t = from; t < to; t += 1.0 / 48000)
            if (sampleAt(file, t) != 0) return true;
        return false;
    };
    EXPECT_FALSE(anyAt(once, 0, 0.5)) << "nothing plays before the music starts, half a second in";
    EXPECT_TRUE(anyAt(once, 0.5, 1.5));
    EXPECT_FALSE(anyAt(silent, 0, 2)) << "at level 0 nothing is heard";
}

}  // namespace
}  // namespace mirlox
