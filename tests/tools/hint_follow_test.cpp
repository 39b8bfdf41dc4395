// The in-game walkthrough on every episode: from a thousand and more states that random plays reach (with
// leaves and resumes on the way, and some in the middle of an animation), the hints followed one after
// another reach the finish in exactly the number of taps the first hint announced.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/recording_host.h"
#include "episode_search/file_hint.h"
#include "episode_search/hint_search.h"
#include "episode_search/hinted_timeline.h"
#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"
#include "platform/audio/recording_audio.h"
#include "test_platform.h"

namespace mirlox::episode_search {
namespace {

struct Episode {
    int number;
    PackageContent (*content)();
    const char* part;
};

constexpr std::size_t samplesPerEpisode = 1000;

// Random plays of one episode with a store of its own: taps on what can be tapped, now and then a leave and
// a resume from the last autosave, a fresh start after the finish.
class Sampler {
  public:
    Sampler(const PackageContent& content, std::string part, unsigned seed)
        : content(content), part(std::move(part)), random(seed) {
        begin(false);
    }

    // The next sample: a state at rest, or one some ticks into an animation.
    EpisodeState next() {
        for (;;) {
            if (++taps % 40 == 0 || finished()) begin(false);
            if (random() % 25 == 0) {  // leave the episode and come back to it
                m->onRemoved();
                stores.waitIdle();
                begin(true);
            }
            std::vector<std::string> can = m->view().tappable;
            if (can.empty()) {
                begin(false);
                continue;
            }
            m->tap(*m->objectNamed(can[random() % can.size()]));
            if (random() % 4 == 0) {
                for (int t = static_cast<int>(random() % 12); t > 0 && !finished(); --t) m->tick();
            } else {
                m->settle();
            }
            if (!finished() && m->state.shown) return m->state;
        }
    }

  private:
    bool finished() const {
        return std::find(host.calls.begin(), host.calls.end(), "finished") != host.calls.end();
    }

    void begin(bool resume) {
        m = std::make_unique<EpisodeMachine>(content, log, audio, &stores);
        host.calls.clear();
        host.resume = resume;
        m->onAdded();
        m->run(host, part);
        m->settle();
    }

    const PackageContent& content;
    std::string part;
    std::mt19937 random;
    Log log{[](std::string_view) {}};
    TempDir dir;
    RecordingAudio audio;
    Stores stores{dir.path, log};
    RecordingHost host;
    std::unique_ptr<EpisodeMachine> m;
    int taps = 0;
};

class HintFollow : public testing::TestWithParam<Episode> {};

TEST_P(HintFollow, FromSampledStatesReachesTheFinishInTheAnnouncedTaps) {
    const PackageContent content = GetParam().content();
    WayTableBuilder builder(content, GetParam().part);
    while (!builder.advance(std::chrono::hours(1))) {
    }
    std::unique_ptr<WayTable> table = builder.take();
    ASSERT_TRUE(table);
    Sampler sampler(content, GetParam().part, 1234u + static_cast<unsigned>(GetParam().number));
    StateCodec codec(content);
    Player player(content);
    // Hints depend on nothing but the state's key: states met again on the way are answered from here.
    std::unordered_map<std::string, Hint> known;
    std::string key;
    auto hintOf = [&](const EpisodeState& s) {
        codec.key(s, key);
        auto it = known.find(key);
        if (it == known.end()) it = known.emplace(key, hintFor(content, s, table.get())).first;
        return it->second;
    };
    std::size_t followed = 0;
    for (std::size_t i = 0; i < samplesPerEpisode; ++i) {
        EpisodeState s = sampler.next();
        const Hint first = hintOf(s);
        ASSERT_NE(first.kind, Hint::Kind::none) << "sample " << i << " on frame " << s.frame;
        int taps = 0;
        bool done = false;
        for (int step = 0; step < 5000 && !done; ++step) {
            Hint h = hintOf(s);
            ASSERT_NE(h.kind, Hint::Kind::none)
                << "sample " << i << ", step " << step << " on frame " << s.frame;
            taps += h.kind == Hint::Kind::tap;
            s = HintSearch::follow(player, s, h);
            done = player.finishedCalled();
        }
        ASSERT_TRUE(done) << "sample " << i;
        EXPECT_EQ(taps, first.taps) << "sample " << i;
        ++followed;
    }
    EXPECT_EQ(followed, samplesPerEpisode);
}

// The way file the build made for the episode's part, read and checked as the game reads it.
std::optional<WayFile> builtFile(const PackageContent& content, const char* part, std::string& why) {
    const char* bin = std::getenv("MIRLOX_BIN");
    if (!bin) {
        why = "MIRLOX_BIN is not set";
        return std::nullopt;
    }
    std::ifstream in(std::filesystem::path(bin) / wayFileName(content, part), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return WayFile::read(std::move(bytes), packageMark(content, part), why);
}

TEST_P(HintFollow, TheBuildsWayFileGivesTheWholeSearchsHintFromSampledStates) {
    const PackageContent content = GetParam().content();
    std::string why;
    std::optional<WayFile> file = builtFile(content, GetParam().part, why);
    ASSERT_TRUE(file) << why;
    WayTableBuilder builder(content, GetParam().part);
    while (!builder.advance(std::chrono::hours(1))) {
    }
    std::unique_ptr<WayTable> table = builder.take();
    ASSERT_TRUE(table);
    EXPECT_EQ(file->states(), table->size());
    FileHint fromFile(content, *file);
    Sampler sampler(content, GetParam().part, 99u + static_cast<unsigned>(GetParam().number));
    int runOns = 0, searched = 0;
    for (std::size_t i = 0; i < samplesPerEpisode / 2; ++i) {
        const EpisodeState s = sampler.next();
        SCOPED_TRACE("sample " + std::to_string(i) + " on frame " + std::to_string(s.frame));
        const Hint whole = hintFor(content, s, table.get());
        const Hint h = hintWithFile(content, &fromFile, s, HintedTimeline::searchStates);
        EXPECT_EQ(h, whole);
        EXPECT_EQ(h.first.kind, whole.first.kind);
        EXPECT_EQ(h.runOn, whole.runOn);
        runOns += h.runOn;
        searched += !fromFile.from(s);
    }
    EXPECT_GT(runOns, 0) << "some samples are in the middle of an animation";
    std::printf("[figures] episode %d: %d of %zu samples searched on from states the file knows\n",
                GetParam().number, searched, samplesPerEpisode / 2);
}

// A save no play writes: the episode's fresh start with every flag set. The file does not take it for a state
// it knows (or, where its check bits match one, names a way that is real), and the search gives up within
// its bounds or names a real way.
TEST_P(HintFollow, AStateNoPlayReachesGetsABoundedAnswer) {
    const PackageContent content = GetParam().content();
    std::string why;
    std::optional<WayFile> file = builtFile(content, GetParam().part, why);
    ASSERT_TRUE(file) << why;
    Player player(content);
    player.start(GetParam().part);
    EpisodeState s = player.state();
    std::fill(s.flags.begin(), s.flags.end(), true);
    FileHint steps(content, *file);
    auto real = [&](const Hint& h) {  // followed to the finish by the file's hints, or the bounded search's
        EpisodeState at = s;
        int taps = 0;
        for (int step = 0; step < 5000; ++step) {
            std::optional<Hint> next = steps.from(at);
            if (!next) {
                HintSearch search(content, HintedTimeline::searchStates);
                search.start(at);
                next = search.finish();
            }
            if (next->kind != Hint::Kind::tap && next->kind != Hint::Kind::wait) return false;
            taps += next->kind == Hint::Kind::tap;
            at = HintSearch::follow(player, at, *next);
            if (player.finishedCalled()) return taps == h.taps;
        }
        return false;
    };
    FileHint fromFile(content, *file);
    if (std::optional<Hint> h = fromFile.from(s)) {
        EXPECT_TRUE(h->kind == Hint::Kind::none || real(*h));
    }
    HintSearch bounded(content, HintedTimeline::searchStates);
    bounded.start(s);
    const Hint searched = bounded.finish();
    EXPECT_LE(searched.states, HintedTimeline::searchStates);
    EXPECT_TRUE(searched.kind == Hint::Kind::unknown || searched.kind == Hint::Kind::none || real(searched));
}

INSTANTIATE_TEST_SUITE_P(EveryEpisode, HintFollow,
                         testing::Values(Episode{1, &ep1::content, ""}, Episode{2, &ep2::content, ""},
                                         Episode{3, &ep3::content, ""}, Episode{4, &ep45::content, "ep4"},
                                         Episode{5, &ep45::content, "ep5"}),
                         [](const testing::TestParamInfo<Episode>& info) {
                             return "Episode" + std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace mirlox::episode_search
