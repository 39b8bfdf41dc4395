// Every view a play can rest on, in the packages whose views.json covers the episode: each has a composition,
// shows a picture of its own, keeps its things inside the design and clear of the strip, the title and the
// options corner, and its ways say where they lead. The checks run first on a small views.json of faults.
#include <deque>
#include <regex>
#include <set>

#include "episode_look/scene_look.h"
#include "package_table.h"

namespace mirlox {
namespace {

// What one resting view shows, as the checks read it.
struct SeenThing {
    std::string name;
    Role role = Role::None;
    std::string caption;
    Rect box;
    // Read only for hotspots: the two together must differ between the ways of one view, while an
    // empty sign is not compared.
    std::string sign, toward;
    // Set for a character meant to look small; it lifts the minimum height that faultsOf asks of
    // characters.
    bool far = false;
};
// Filled by position in seen(), in viewsOf() and in the test of a wordless way, so a change in the
// order of these fields has to be carried into all three.
struct SeenView {
    int frame = 0;
    std::string title;
    // While this is false, only the title of the view is judged: there is no picture or thing to
    // check.
    bool composed = false;
    std::string picture;
    // The section of the picture that is shown. Two views may share a picture file if they show
    // different sections of it.
    Rect part;
    // Areas that the things must stay clear of; the caption here is the box the title sits in, not
    // its words.
    Rect strip, caption;
    std::vector<SeenThing> things;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: a box at y 270 with
// height 60 ends at 330 and clears a strip that starts at 330.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A character stands tall enough to read unless the view marks it far off.
bool isCharacter(std::string_view name) {
    return name.find("talker") != std::string_view::npos || name.ends_with("Mc");
}

// Each fault as "REASON: where", REASON one of the words the fixture's cases expect.
std::vector<std::string> faultsOf(const std::vector<SeenView>& views) {
    std::vector<std::string> faults;
    // The whole title has to match, in either case of letters: "View 1" and "Where the key is
    // used" are refused, "The yard" passes. Being static, the pattern is compiled once for all
    // calls.
    static const std::regex badTitle(
        R"(^(view \d+|the first (view|scene)|Intro: the .* words|Where the .* is used)$)", std::regex::icase);
    std::map<std::string, std::string> shownBy;  // picture, part and places to the title that shows them
    for (const SeenView& v : views) {
        const std::string at = "frame " + std::to_string(v.frame) + " (" + v.title + ")";
        // Judged before the composition, so an uncomposed view can be reported for its title as
        // well.
        if (std::regex_match(v.title, badTitle)) faults.push_back("title: " + at);
        if (!v.composed) {
            faults.push_back("uncomposed: " + at);
            // Leaving here also keeps the view out of shownBy; otherwise all uncomposed views
            // would share one empty look and be reported as the same picture.
            continue;
        }
        // The look starts with the picture and its section, and gains each thing's name and corner
        // below. The same background with a thing moved is therefore a different look.
        std::string look = v.picture + ":" + std::to_string(v.part.x) + "," + std::to_string(v.part.y) + "," +
                           std::to_string(v.part.w) + "," + std::to_string(v.part.h);
        // Starts empty for each view, since a sign has to be unique only among the ways offered
        // together.
        std::set<std::string> signs;
        for (const SeenThing& t : v.things) {
            const Rect& b = t.box;
            look += ";" + t.name + "@" + std::to_string(b.x) + "," + std::to_string(b.y);
            const std::string thing = at + ", " + t.name;
            // A box may touch the edge of the design but not cross it, and may not enter any of
            // the three reserved areas. One thing gives one such fault, however many of these it
            // breaks.
            if (b.x < 0 || b.y < 0 || b.x + b.w > sceneArea::width || b.y + b.h > sceneArea::height ||
                overlaps(b, v.strip) || overlaps(b, v.caption) || overlaps(b, sceneArea::optionsCorner))
                faults.push_back("misplaced: " + thing);
            if (t.role == Role::Hotspot) {
                // The empty sign is tested first and so never enters the set; several ways without
                // a sign do not clash. Direction counts too: "path" to the left and "path" to the
                // right are two signs.
                if (!t.sign.empty() && !signs.insert(t.sign + " " + t.toward).second)
                    faults.push_back("same sign: " + thing);
                // A way's caption has to name its destination after an arrow, or say what it
                // skips.
                bool words = t.caption.starts_with("\u2192 ") || t.caption.starts_with("Skip the ");
                // The length test catches an arrow with nothing after it, which is just as long as
                // the prefix.
                if (!words || t.caption.size() <= std::string("\u2192 ").size())
                    faults.push_back("wordless way: " + thing);
            }
            if (isCharacter(t.name) && !t.far && b.h < 80) faults.push_back("small character: " + thing);
        }
        // emplace keeps the first title stored for a look, so later views are compared with that
        // one. Two frames with the same look and the same title are accepted as one place.
        auto [it, fresh] = shownBy.emplace(look, v.title);
        if (!fresh && it->second != v.title) faults.push_back("same picture: " + at + " and " + it->second);
    }
    return faults;
}

// Turns the window's layout into the form the checks read. The layout's caption becomes the title,
// and the things are added afterwards from its objects.
SeenView seen(int frame, const SceneLayout& layout, const PackageNames& names) {
    SeenView v{frame,       layout.caption,  layout.composed,   layout.picture,
               layout.part, layout.stripBox, layout.captionBox, {}};
    // The layout's objects and the package's names run in the same order, so one index serves
    // both.
    for (std::size_t i = 0; i < layout.objects.size(); ++i) {
        const ObjectLook& o = layout.objects[i];
        // An object that is not drawn, or that the view's composition does not place, has no box
        // to judge.
        if (o.drawn && o.composed)
            v.things.push_back(
                {std::string(names.objects[i].name), o.role, o.caption, o.box, o.sign, o.toward, o.far});
    }
    return v;
}

// A small package's names and a views.json of its views, each case broken for one reason.
constexpr ObjectInfo fixtureObjects[] = {
    {"s1",       ObjectKind::hotspot, placedOn(1, 9)},
    {"s2",       ObjectKind::hotspot, placedOn(1, 9)},
    {"talkerMc", ObjectKind::prop,    placedOn(1, 9)},
    {"jarBtn",   ObjectKind::button,  placedOn(1, 9)},
};
// The one flag here is why the fixture states below are given a single flag value.
constexpr std::string_view fixtureFlags[] = {"door_open"};
constexpr PackageNames fixtureNames{fixtureObjects, fixtureFlags, 9};

// The fixture's views as the walk would see them, from its views.json composed on an empty state.
std::vector<SeenView> viewsOf(const std::string& json,
                              const std::vector<std::pair<int, std::string>>& titles) {
    // No log is passed: what is wrong with the file has to show up as a fault of the views.
    ViewCompositions compositions(fixtureNames, json, nullptr);
    EpisodeState s;
    s.flags.assign(1, false);
    s.objects.assign(std::size(fixtureObjects), ObjectState{true, true});
    std::vector<SeenView> views;
    for (const auto& [frame, title] : titles) {
        // Starts as uncomposed, with a fixed strip from y 330 to 394 and a fixed title box from y
        // 10 to 38; the boxes in the fixture's cases are chosen against these.
        SeenView v{
            frame, title, false, {   },
               {   },
               {6, 330, 538, 64},
               {60,    10, 430, 28},
               { }
        };
        // A frame the file has no view for yields nothing here and stays uncomposed, which is the
        // fault the case of the view left out expects.
        if (auto c = compositions.compose(frame, s)) {
            v.composed = true;
            v.picture = c->picture.file;
            v.part = c->picture.part;
            for (const ThingPlace& t : c->things) {
                std::string name(fixtureObjects[t.object].name);
                // s1 and s2 are the ways. They get a caption that passes the wording check, so
                // these cases can only fail for other reasons; the wording has a test of its own
                // below.
                bool way = name.starts_with("s");
                v.things.push_back({name, way ? Role::Hotspot : Role::Prop, way ? "\u2192 The hall" : "",
                                    t.box, t.sign, t.toward, t.far});
            }
        }
        views.push_back(std::move(v));
    }
    return views;
}

// Each case changes the good file by one text replacement, or changes only the titles, and then
// looks for the fault that change should bring.
TEST(ViewWalk, EachBrokenFixtureFailsForItsReason) {
    // Passes every check: the two signs of view 1 differ, and talkerMc is 160 high and spans y 120
    // to 280, between the title box and the strip.
    const std::string good = R"({"places": {"yard": "places/yard.svg"}, "views": {
        "1": {"place": "yard", "part": [0, 0, 550, 400], "things": {
            "s1": {"box": [20, 200, 60, 60], "sign": "path", "toward": "left"},
            "s2": {"box": [470, 200, 60, 60], "sign": "door", "toward": "right"},
            "talkerMc": {"box": [200, 120, 90, 160]}}},
        "2": {"picture": "views/note.svg", "things": {"s1": {"box": [20, 200, 60, 60], "sign": "back", "toward": "down"}}}}})";
    const std::vector<std::pair<int, std::string>> titles = {
        {1, "The yard"          },
        {2, "A note on the door"}
    };
    struct Case {
        const char* why;
        std::string from, to;  // the good file with `from` put as `to`
        std::vector<std::pair<int, std::string>> titles;
        std::string fault;  // the reason expected; empty: none
    };
    // The numbers cross one limit each. A way at y 300 with height 60 reaches 360, past the
    // strip's top at 330; a thing at y 20 starts above the title box's lower edge at 38; a
    // character 60 high is under the 80 required.
    const std::vector<Case> cases = {
        {"the good file",                 "",                                                                              "",                                                                                                                           titles,                                          ""               },
        {"a view left out",               R"("2": {"picture")",                                                            R"("3": {"picture")",                                                                                                         titles,                                          "uncomposed"     },
        {"the same picture twice",
         R"("picture": "views/note.svg", "things": {"s1": {"box": [20, 200, 60, 60], "sign": "back", "toward": "down"}})",
         R"("place": "yard", "part": [0, 0, 550, 400], "things": {"s1": {"box": [20, 200, 60, 60], "sign": "path", "toward": "left"}, "s2": {"box": [470, 200, 60, 60], "sign": "door", "toward": "right"}, "talkerMc": {"box": [200, 120, 90, 160]}})",
         titles,                                                                                                                                                                                                                                                                                          "same picture"   },
        {"a way off the design",          R"([470, 200, 60, 60])",                                                         R"([520, 200, 60, 60])",                                                                                                      titles,                                          "misplaced"      },
        {"a way under the strip",         R"([470, 200, 60, 60])",                                                         R"([470, 300, 60, 60])",                                                                                                      titles,                                          "misplaced"      },
        {"a thing under the title",       R"([200, 120, 90, 160])",                                                        R"([200, 20, 90, 160])",                                                                                                      titles,                                          "misplaced"      },
        {"a thing in the options corner", R"([470, 200, 60, 60])",                                                         R"([500, 10, 40, 40])",                                                                                                       titles,
         "misplaced"                                                                                                                                                                                                                                                                                                       },
        {"two ways with one sign",        R"("sign": "door", "toward": "right")",
         R"("sign": "path", "toward": "left")",                                                                                                                                                                                                          titles,                                          "same sign"      },
        {"a small character",             R"([200, 120, 90, 160])",                                                        R"([200, 220, 40, 60])",                                                                                                      titles,                                          "small character"},
        {"a numbered title",              "",                                                                              "",                                                                                                                           {{1, "View 1"}, {2, "A note on the door"}},      "title"          },
        {"a title of uses",               "",                                                                              "",                                                                                                                           {{1, "The yard"}, {2, "Where the key is used"}}, "title"          },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string json = good;
        if (!c.from.empty()) {
            auto at = json.find(c.from);
            // Without this, a case whose text no longer occurs in the good file would have nothing
            // to replace. It ends the whole test, not just this case.
            ASSERT_NE(at, std::string::npos);
            json.replace(at, c.from.size(), c.to);
        }
        auto faults = faultsOf(viewsOf(json, c.titles));
        if (c.fault.empty()) {
            // The message is built only when the expectation fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        // Other faults may come along with the expected one; the colon makes sure the whole reason
        // matches and not just its beginning.
        bool found = std::any_of(faults.begin(), faults.end(),
                                 [&](const std::string& f) { return f.starts_with(c.fault + ":"); });
        EXPECT_TRUE(found) << "expected a \"" << c.fault << "\" fault; got " << faults.size();
    }
}

// A package that plays two episodes keeps each one's views in a file of its own; the build hands them over
// as a list, which reads as one file, a view composed in both keeping its first composition.
TEST(ViewWalk, ViewsSplitAcrossFilesReadAsOne) {
    const std::string yard = R"({"places": {"yard": "places/yard.svg"}, "views": {
        "1": {"place": "yard", "part": [0, 0, 550, 400], "things": {"s1": {"box": [20, 200, 60, 60], "sign": "path", "toward": "left"}}}}})";
    const std::string note = R"({"views": {"2": {"picture": "views/note.svg", "things": {}}}})";
    // Composes view 1 again with another picture, so the result shows which of the two
    // compositions was kept.
    const std::string yardAgain = R"({"views": {"1": {"picture": "views/other.svg", "things": {}}}})";
    std::vector<std::string> lines;
    Log log{[&](std::string_view line) { lines.emplace_back(line); }};

    // The closing 7 is valid JSON but no views file: it has to be reported while the files beside
    // it are still read.
    ViewCompositions both(fixtureNames, "[" + yard + "," + note + "," + yardAgain + ", 7]", &log);
    EpisodeState s;
    s.flags.assign(1, false);
    s.objects.assign(std::size(fixtureObjects), ObjectState{true, true});
    auto first = both.compose(1, s), second = both.compose(2, s);
    // Both have to be present before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->picture.file, "places/yard.svg");  // the place named in the first file serves the view
    ASSERT_EQ(first->things.size(), 1u);
    EXPECT_EQ(second->picture.file, "views/note.svg");
    auto said = [&](std::string_view words) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(said("view 1 is composed twice")) << lines.size();
    EXPECT_TRUE(said("one of the views files cannot be read")) << lines.size();
}

// "Go on" has neither the arrow nor the skip wording. Everything else in the view is in order, so
// exactly one fault is expected.
TEST(ViewWalk, AWayWithoutItsDestinationsWordsFails) {
    SeenView v{
        1,
        "The yard",
        true,
        "places/yard.svg",
        {0,    0, 550, 400},
        {6, 330, 538, 64},
        {60,    10, 430, 28},
        {{"s1", Role::Hotspot, "Go on", {20, 200, 60, 60}, "path", "left", false}}
    };
    auto faults = faultsOf({v});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("wordless way:")) << faults[0];
}

// The episodes whose views files cover them, by package, and by part where a package plays two.
// The episodes whose views files cover them, by package, and by part where a package plays two.
const std::set<std::string> composedEpisodes = {"np1", "np2", "np3", "np4:ep4", "np4:ep5"};

struct ViewWalkOf : ::testing::TestWithParam<Package> {};

// Every view a play of `part` rests on, once for each picture it shows.
std::vector<SeenView> viewsAPlayRestsOn(const Package& p, std::string_view part) {
    AnyRun run(p.content(), {}, p.slotsOnlyFrame);
    run.startWith(part, false);
    SceneLook look(run.m.content(), p.look());
    // The walk goes breadth first from the state the play starts in; each state a tap leads to
    // joins the end of the queue.
    std::deque<EpisodeState> todo{run.m.state};
    std::set<std::string> seenKeys;
    std::vector<SeenView> views;
    std::set<std::string> viewKeys;  // a view and the picture it shows, once each
    // Ends when no state is left to try, or once 200000 different states have been seen, which
    // bounds the time of a package with many combinations.
    while (!todo.empty() && seenKeys.size() < 200000) {
        EpisodeState s = std::move(todo.front());
        todo.pop_front();
        std::string key = std::to_string(s.frame) + ":";
        // One character for each object, '0' to '3': live and visible gives 1 + 2, so '3', and
        // live but hidden gives '1'. With the frame in front and the flags behind, this tells the
        // states apart.
        for (const ObjectState& o : s.objects) key.push_back(static_cast<char>('0' + o.live + 2 * o.visible));
        for (bool f : s.flags) key.push_back(f ? '1' : '0');
        if (!seenKeys.insert(key).second) continue;
        // The machine has to hold this state before the layout is asked for, since the look reads
        // it from there.
        run.m.state = s;
        if (s.playing) continue;
        const SceneLayout& layout = look.of(run.m, 0);
        // Leaves before the taps too, so a state without a shown layout is not walked further.
        if (!layout.shown) continue;
        SeenView v = seen(s.frame, layout, run.m.content().names);
        // A frame gives a second view only if its picture or the left edge of the section differs;
        // otherwise the first one found stands for it.
        std::string shownKey = std::to_string(v.frame) + v.picture + std::to_string(v.part.x);
        if (viewKeys.insert(shownKey).second) views.push_back(std::move(v));
        // Goes through the list in the copy, because a tap changes the machine's own state.
        for (const Attachment& a : s.attached) {
            // Put back before every tap, so that each one is tried from the same state and not
            // from where the last one led.
            run.m.state = s;
            run.m.tap(a.object);
            // Only a state that came to rest within the limit is queued; a tap that does not
            // settle adds nothing to the walk.
            if (run.m.settle(3000)) todo.push_back(run.m.state);
        }
    }
    return views;
}

TEST_P(ViewWalkOf, EveryViewAPlayRestsOnIsComposed) {
    const Package& p = GetParam();
    bool walked = false;
    for (const Play& play : p.plays()) {
        std::string episode(p.name);
        // Gives "np4:ep4" where the play has a part and plain "np1" where it has none, the two
        // forms used in composedEpisodes.
        if (!play.part.empty()) episode += ":" + std::string(play.part);
        if (!composedEpisodes.contains(episode)) continue;
        SCOPED_TRACE(episode);
        walked = true;
        // ADD_FAILURE does not stop the test, so one run lists all the faults of the episode.
        for (const std::string& f : faultsOf(viewsAPlayRestsOn(p, play.part))) ADD_FAILURE() << f;
    }
    // Skipped only if none of the package's plays is covered; one covered play is enough for the
    // result to count.
    if (!walked) GTEST_SKIP() << p.name << " has no views files covering it yet";
}

// packageName supplies the ending of each test's name, so a single package can be picked by a
// filter on "np1".
INSTANTIATE_TEST_SUITE_P(EveryPackage, ViewWalkOf, ::testing::ValuesIn(packages()), packageName);

}  // namespace
}  // namespace mirlox
