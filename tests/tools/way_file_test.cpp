// The walkthrough's way file on the small episode with a trap: from every state the file's hint is the whole
// search's; a file that is cut, edited or made for other rules is refused with one log line and the hint
// still answers; a state no play reaches gets an answer within the search's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "episode_look/scene_dressing.h"
#include "episode_runtime/recording_host.h"
#include "episode_search/file_hint.h"
#include "episode_search/hinted_timeline.h"
#include "explorer/findings.h"
#include "test_platform.h"
#include "tools/follow_hints.h"
#include "tools/trap_fixture/trap_fixture.h"

namespace mirlox::episode_search {
namespace {

using explorer::actionsOf;
using explorer::shortestPath;

// Walks the fixture once and keeps two products of that walk: the way file's bytes and the table
// held in memory. Tests compare answers from one with answers from the other, so a difference lies
// in how the file stores or reads the ways and not in a different walk.
struct Made {
    PackageContent content = trapfixture::content();
    Walk w;
    std::string bytes;
    std::unique_ptr<WayTable> table;

    Made() {
        WalkRun run(content, "");
        // The body is empty because advance does the work. An hour's budget lets the walk end in
        // few calls, and the loop repeats until it says it is done, so take is not called on a
        // half-finished walk.
        while (!run.advance(std::chrono::hours(1))) {
        }
        w = run.take();
        KeySet keys = run.takeKeys();
        // The file has to be made before the table, since the next line moves the keys away and a
        // later make would read a moved-from set.
        bytes = WayFile::make(content, "", w, keys);
        table = std::make_unique<WayTable>(w, std::move(keys));
    }
    // Replays the shortest way from the start to node n, so the state comes from real play with
    // its flags and frame in agreement.
    EpisodeState stateOf(NodeId n) const { return replay(content, "", actionsOf(w, shortestPath(w, n))); }
    // Reads the bytes back under the mark of the same content and start argument that made them;
    // read checks that mark. The result is moved out because *f is an lvalue and would otherwise
    // be copied.
    WayFile file() const {
        std::string why;
        std::optional<WayFile> f = WayFile::read(bytes, packageMark(content, ""), why);
        EXPECT_TRUE(f) << why;
        return std::move(*f);
    }
};

TEST(WayFile, FromEveryStateTheFileGivesTheWholeSearchsStep) {
    Made made;
    const WayFile file = made.file();
    // The count includes finish and endless nodes, which the loop below skips when it asks for
    // hints.
    EXPECT_EQ(file.states(), made.w.nodes.size());
    FileHint fromFile(made.content, file);
    int ways = 0, none = 0;
    for (NodeId n = 0; n < made.w.nodes.size(); ++n) {
        if (made.w.nodes[n].kind == NodeKind::finish || made.w.nodes[n].kind == NodeKind::endless) continue;
        SCOPED_TRACE("state " + std::to_string(n) + " on frame " + std::to_string(made.w.nodes[n].frame));
        const EpisodeState s = made.stateOf(n);
        const Hint whole = hintFor(made.content, s, made.table.get());
        std::optional<Hint> h = fromFile.from(s);
        ASSERT_TRUE(h) << "the file knows every state the walk met";
        EXPECT_EQ(*h, whole);
        // Compared on their own besides the whole hint, so that a failure names the step or the
        // run-on that differs.
        EXPECT_EQ(h->first.kind, whole.first.kind);
        EXPECT_EQ(h->runOn, whole.runOn);
        (whole.kind == Hint::Kind::none ? none : ways)++;
    }
    // Floors for both counters: without them the test would also pass if the loop skipped its
    // states or met only one kind of answer.
    EXPECT_GT(ways, 10);
    EXPECT_GT(none, 3);  // the trap's own states: the file says no way is left, as the search does
}

// A fresh start with every flag set, which no play of the fixture sets.
EpisodeState hostileStart(const PackageContent& content) {
    Player player(content);
    player.start("");
    EpisodeState s = player.state();
    std::fill(s.flags.begin(), s.flags.end(), true);
    return s;
}

TEST(WayFile, AStateNoPlayReachesIsNotTakenForOneItKnows) {
    Made made;
    const WayFile file = made.file();
    FileHint fromFile(made.content, file);
    const EpisodeState s = hostileStart(made.content);
    std::optional<Hint> h = fromFile.from(s);
    if (h) {  // its key's check bits may match a known state's: then the way named must still be real
        ASSERT_TRUE(h->kind == Hint::Kind::tap || h->kind == Hint::Kind::wait);
        EXPECT_EQ(followToFinish(made.content, s), h->taps);
    }
    // Uses the timeline's own limit on states, so the test covers the bound that players get.
    // Start must come before finish, which runs the search to its end.
    HintSearch bounded(made.content, HintedTimeline::searchStates);
    bounded.start(s);
    const Hint searched = bounded.finish();
    EXPECT_LE(searched.states, HintedTimeline::searchStates);
    // A bounded search may end without naming a way, and that passes; a way it does name is
    // followed to the finish and must take exactly the taps it promised.
    if (searched.kind == Hint::Kind::tap || searched.kind == Hint::Kind::wait) {
        EXPECT_EQ(followToFinish(made.content, s), searched.taps);
    }
}

TEST(WayFile, ACutEditedOrForeignFileIsRefused) {
    Made made;
    const std::uint64_t mark = packageMark(made.content, "");
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        std::uint64_t mark;
        // A part of the refusal's text, not the whole of it.
        const char* why;
    };
    // The reasons also pin down which check speaks first. A file cut to 40 bytes is "not a way
    // file" and not "cut short", and a changed version byte is reported as another version and not
    // as a bad checksum. The last case leaves the bytes alone and flips one bit of the mark it is
    // read with.
    const Case cases[] = {
        {"cut by a word",              [](std::string& b) { b.resize(b.size() - 8); }, mark,     "cut short"                  },
        {"cut in its header",          [](std::string& b) { b.resize(40); },           mark,     "not a way file"             },
        {"cut to nothing",             [](std::string& b) { b.clear(); },              mark,     "not a way file"             },
        {"one bit of an entry",        [](std::string& b) { b[b.size() - 3] ^= 4; },   mark,     "checksum"                   },
        {"one bit of the hash's seed", [](std::string& b) { b[33] ^= 1; },             mark,     "checksum"                   },
        {"its level count",            [](std::string& b) { b[48] = 65; },             mark,     "its header is not one"      },
        {"a word more",                [](std::string& b) { b.append(8, '\0'); },      mark,     "longer than its header says"},
        {"another version",            [](std::string& b) { b[8] = 9; },               mark,     "another version"            },
        {"not a way file",             [](std::string& b) { b.assign(4096, 'x'); },    mark,     "not a way file"             },
        {"made from other rules",      [](std::string&) {},                            mark ^ 1, "other rules"                },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so that one change does not carry over into the next.
        std::string bytes = made.bytes;
        c.change(bytes);
        std::string why;
        EXPECT_FALSE(WayFile::read(bytes, c.mark, why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // The counterpart to the refusals: the unchanged bytes under the right mark are read, so each
    // case above failed because of its own change.
    std::string why;
    EXPECT_TRUE(WayFile::read(made.bytes, mark, why)) << why;
}

// The timeline on a test platform whose packages' folder holds `file` as the fixture's way file (none when
// empty), started and at rest.
struct Played {
    // Members are destroyed in reverse order, so the timeline goes first, while the platform and
    // host it was given still exist.
    TestPlatform tp;
    RecordingHost host;
    std::unique_ptr<HintedTimeline> timeline;

    explicit Played(const std::string* file) {
        // A null pointer writes no file. The temporary stream closes at the end of this statement,
        // so the bytes are on disk before the timeline is built; binary mode keeps them from being
        // translated.
        if (file) std::ofstream(tp.dir.path / "trapfixture.ways", std::ios::binary) << *file;
        timeline = std::make_unique<HintedTimeline>(
            trapfixture::content(), EpisodeContext{tp.log, tp.audio, tp.stores, &tp.packages});
        timeline->dressWith(std::make_unique<SceneDressing>(timeline->machine().content(), PackageLook{}));
        tp.platform.stage.addChild(timeline->timeline());
        timeline->run(host, "");
        // The cap makes a timeline that does not come to rest fail in the checks instead of
        // hanging the run.
        for (int i = 0; i < 200 && !timeline->machine().atRest(); ++i) tp.platform.tick();
    }
    // Keeps the order of the log and drops other lines, so tests can compare the whole list
    // exactly.
    std::vector<std::string> walkthroughLines() const {
        std::vector<std::string> out;
        for (const std::string& l : tp.lines)
            if (l.starts_with("walkthrough:")) out.push_back(l);
        return out;
    }
};

TEST(WayFile, TheWalkthroughAnswersFromTheFileAndSaysOnceWhyItCannot) {
    Made made;
    std::string edited = made.bytes;
    edited[edited.size() - 3] ^= 4;
    const std::string cut = made.bytes.substr(0, made.bytes.size() / 2);
    struct Case {
        const char* name;
        const std::string* file;
        const char* line;  // the line on the first hint, before its answer; none for a file that serves
    };
    // The cases point at strings local to this test, which outlive the loop.
    const Case cases[] = {
        {"the file made for it", &made.bytes, nullptr                                             },
        {"an edited file",       &edited,
         "walkthrough: way file trapfixture.ways refused, its checksum does not match: it was cut or edited; "
         "each hint searches on its own, within bounds"                                           },
        {"a cut file",           &cut,
         "walkthrough: way file trapfixture.ways refused, it is cut short; each hint searches on its own, "
         "within "
         "bounds"                                                                                 },
        {"no file",              nullptr,
         "walkthrough: no way file trapfixture.ways; each hint searches on its own, within bounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played p(c.file);
        EXPECT_TRUE(p.walkthroughLines().empty()) << "nothing is said before a hint is asked";
        p.timeline->showHint();
        for (int i = 0; i < 100 && p.timeline->hintPending(); ++i) p.tp.platform.tick();
        ASSERT_FALSE(p.timeline->hintPending());
        // For example, the cut file expects two lines, the refusal and then the answer, while the
        // good file expects the answer alone.
        std::vector<std::string> expected;
        if (c.line) expected.push_back(c.line);
        expected.push_back("walkthrough: tap keyBtn, 3 taps to the end");
        EXPECT_EQ(p.walkthroughLines(), expected);
        p.timeline->showHint();  // how far: no second line
        EXPECT_EQ(p.timeline->hintNow().object, "keyBtn");
        EXPECT_EQ(p.timeline->hintNow().taps, 3);
        // Comparing the full list again catches a repeated refusal as well as a repeated answer.
        EXPECT_EQ(p.walkthroughLines(), expected);
    }
}

TEST(WayFile, AHintFromAStateNoPlayReachesEndsInAMarkOrInWords) {
    Made made;
    Played p(&made.bytes);
    // A reference, so the fill below changes the running machine itself and not a copy.
    EpisodeState& s = p.timeline->machine().state;
    std::fill(s.flags.begin(), s.flags.end(), true);
    p.timeline->mirror();
    // Copied before the hint is asked, so the way can be followed from the very state the question
    // started from.
    const EpisodeState hostile = s;
    p.timeline->showHint();
    for (int i = 0; i < 100 && p.timeline->hintPending(); ++i) p.tp.platform.tick();
    ASSERT_FALSE(p.timeline->hintPending());
    const EpisodeHint h = p.timeline->hintNow();
    // The mark must agree with the scripted answer and count as answered even when no way was
    // found.
    EXPECT_EQ(p.timeline->markOnScene().kind, h.kind);
    EXPECT_TRUE(p.timeline->markOnScene().answered);
    if (h.kind == EpisodeHint::Kind::tap || h.kind == EpisodeHint::Kind::wait) {
        EXPECT_EQ(followToFinish(made.content, hostile), h.taps);
    }
}

}  // namespace
}  // namespace mirlox::episode_search
