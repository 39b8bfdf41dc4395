// The episodes' scenes as the window draws them: on a walk through each episode, every scene's labels stay
// apart, everything a player taps is named and big enough, and a full inventory still fits its strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "episode_runtime/episode_timeline.h"
#include "episode_runtime/recording_host.h"
#include "episodes/registry.h"
#include "frontend/art_book.h"
#include "frontend/layout.h"
#include "frontend/tap_targets.h"
#include "test_platform.h"

namespace mirlox {
namespace {

struct Played : RecordingHost {
    TestPlatform tp;
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>("GameShell");
    std::unique_ptr<Episode> episode;

    explicit Played(const std::string& package = "np1", const std::string& part = {}) {
        addEpisodePackages(tp.registry);
        const ModuleInfo* info = tp.registry.find(package);
        if (!info) throw std::runtime_error(package + " is not in the registry");
        episode.reset(createEpisode(*info, {tp.log, tp.audio, tp.stores}));
        tp.platform.stage.resize(1100, 800);
        root->scaleX = root->scaleY = 2;  // the design doubled, as the shell scales it at the default window
        tp.platform.stage.addChild(root);
        root->addChild(episode->timeline());
        episode->run(*this, part);
        settle();
    }
    EpisodeTimeline& timeline() { return dynamic_cast<EpisodeTimeline&>(*episode); }
    bool settle() {
        for (int i = 0; i < 5000; ++i) {
            if (episode->view().atRest) return true;
            tp.platform.tick();
        }
        return false;
    }
    Layout layout() {
        return layOut(tp.platform.stage, [](const std::string& t, int px, double wrap, bool) {
            return roughMeasure(t, px, wrap);
        });
    }
};

bool apart(const Rect& a, const Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

// The arrows that page a one-row strip: the screen's own controls, not objects of the rules.
bool isStripArrow(const Shape& s) { return s.object->name == "strip_back" || s.object->name == "strip_more"; }

// What a tap on `object` comes to, tried on a machine of its own from the episode's state: where it rests,
// what it changed and what it asked of the shell.
struct Outcome {
    int frame;
    std::vector<bool> flags;
    std::vector<int> counters;
    std::vector<ObjectState> objects;
    std::vector<Attachment> attached;
    std::vector<std::string> calls;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(Played& game, ObjId object) {
    const EpisodeMachine& real = game.timeline().machine();
    RecordingHost host;
    EpisodeMachine copy(real.content(), game.tp.log, game.tp.audio, nullptr);
    copy.gameRoot = &host;
    copy.state = real.state;
    copy.tap(object);
    copy.settle(5000);
    const EpisodeState& s = copy.state;
    return {s.frame, s.flags, s.counters, s.objects, s.attached, host.calls};
}

// What a player must be able to read and tap on the picture the window would draw now.
void expectPlayable(Played& game, const std::string& where) {
    SCOPED_TRACE(where);
    Layout layout = game.layout();
    std::vector<const Shape*> labelled;
    std::set<std::string> drawn;
    int tappable = 0;
    bool paging = false;  // the strip shows an arrow to more of what is held
    for (const Shape& s : layout.shapes) {
        if (!s.labelBox.empty()) labelled.push_back(&s);
        if (!s.tappable) continue;
        SCOPED_TRACE(s.object->name);
        EXPECT_FALSE(s.label.empty()) << "a player is told what it is";
        EXPECT_GE(s.box.w, 44);
        EXPECT_GE(s.box.h, 44);
        if (isStripArrow(s)) {
            paging = true;
            continue;
        }
        ++tappable;
        drawn.insert(s.object->name);
    }
    // a held item on another page of the strip is not drawn, but an arrow reaches it
    const EpisodeView view = game.episode->view();
    int pagedOut = 0;
    for (const std::string& name : view.tappable)
        if (!drawn.contains(name) && paging &&
            std::find(view.held.begin(), view.held.end(), name) != view.held.end())
            ++pagedOut;
    EXPECT_EQ(tappable + pagedOut, static_cast<int>(view.tappable.size())) << "all that reacts is drawn";
    std::vector<const Shape*>
        scene;  // the episode's own shapes, but its backdrop, stand apart (slots in the strip)
    // a picked item flies over the scene into the strip for a moment, taking no taps; a loop of life is
    // part of the backdrop's picture
    for (const Shape& s : layout.shapes)
        if (s.object->parent() == game.episode->timeline().get() && s.role != Role::Backdrop &&
            s.object->name != "scene_flyer" && !ArtBook::isMotion(s.object->art))
            scene.push_back(&s);
    for (std::size_t i = 0; i < scene.size(); ++i)
        for (std::size_t j = i + 1; j < scene.size(); ++j) {
            bool held =
                scene[i]->role == Role::Panel && (scene[j]->role == Role::Slot || isStripArrow(*scene[j]));
            EXPECT_TRUE(held || apart(scene[i]->box, scene[j]->box))
                << scene[i]->object->name << " / " << scene[j]->object->name;
        }
    // two things to tap under one label do the same
    std::vector<const Shape*> taps;
    for (const Shape& s : layout.shapes)
        if (s.tappable && s.object->parent() == game.episode->timeline().get()) taps.push_back(&s);
    for (std::size_t i = 0; i < taps.size(); ++i)
        for (std::size_t j = i + 1; j < taps.size(); ++j) {
            if (taps[i]->label != taps[j]->label) continue;
            auto a = game.timeline().machine().objectNamed(taps[i]->object->name);
            auto b = game.timeline().machine().objectNamed(taps[j]->object->name);
            ASSERT_TRUE(a && b);
            EXPECT_TRUE(outcomeOf(game, *a) == outcomeOf(game, *b))
                << taps[i]->object->name << " and " << taps[j]->object->name << " both read "
                << taps[i]->label;
        }
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        const Rect& a = labelled[i]->labelBox;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 1100 && a.y + a.h <= 800) << labelled[i]->label;
        for (std::size_t j = i + 1; j < labelled.size(); ++j)
            EXPECT_TRUE(apart(a, labelled[j]->labelBox)) << labelled[i]->label << " / " << labelled[j]->label;
    }
}

TEST(EpisodeScenes, AWalkThroughEachEpisodeKeepsEverySceneReadableAndTappable) {
    struct Case {
        const char* package;
        const char* part;
    };
    for (const Case& c : {
             Case{"np1", ""   },
             Case{"np2", ""   },
             Case{"np3", ""   },
             Case{"np4", "ep4"},
             Case{"np4", "ep5"}
    }) {
        SCOPED_TRACE(std::string(c.package) + " " + c.part);
        Played game(c.package, c.part);
        std::uint32_t seed = 20240611;
        for (int step = 0; step < 200 && game.calls.back() != "finished"; ++step) {
            EpisodeView v = game.episode->view();
            ASSERT_TRUE(v.atRest) << "frame " << v.frame;
            expectPlayable(game, "frame " + std::to_string(v.frame));
            if (v.tappable.empty()) break;
            seed = seed * 1664525u + 1013904223u;
            const std::string pick = v.tappable[(seed >> 8) % v.tappable.size()];
            DisplayObject* target = game.tp.platform.stage.findPath(pick);
            ASSERT_NE(target, nullptr) << pick;
            std::vector<std::pair<std::string, Rect>> before;
            for (const Shape& s : game.layout().shapes)
                if (s.tappable) before.emplace_back(s.object->name, s.box);
            game.tp.platform.stage.tap(*target);
            if (!game.settle()) break;  // a long animation: as far as this walk goes
            if (game.episode->view().frame != v.frame) continue;
            // still on the scene (an item taken, something shown or hidden): what stays there has not moved
            Layout after = game.layout();
            for (const auto& [name, box] : before)
                for (const Shape& s : after.shapes) {
                    if (!s.tappable || s.object->name != name) continue;
                    EXPECT_TRUE(s.box.x == box.x && s.box.y == box.y)
                        << name << " moved on frame " << v.frame << " after a tap on " << pick;
                }
        }
    }
}

// The ring around a place to use an item shows while that item is in hand: on the way to the boards by the
// landing site nothing is ringed until the crowbar is taken, and there the boards to break are.
TEST(EpisodeScenes, APlaceToUseAnItemIsRingedWhileItsItemIsHeld) {
    Played game("np1");
    auto ringed = [&] {
        std::vector<std::string> names;
        for (const Shape& s : game.layout().shapes)
            if (s.object->ready) names.push_back(s.object->name);
        return names;
    };
    for (const char* next : {"s780", "s3_212", "s259", "s2_212", "s3_219", "lomBtn2", "s262", "s219",
                             "s4_210", "s2_277", "s3_292", "s300"}) {
        SCOPED_TRACE(std::string("before ") + next + " on frame " +
                     std::to_string(game.episode->view().frame));
        EXPECT_EQ(ringed(), std::vector<std::string>{});
        DisplayObject* o = game.tp.platform.stage.findPath(next);
        ASSERT_NE(o, nullptr);
        game.tp.platform.stage.tap(*o);
        ASSERT_TRUE(game.settle());
    }
    EXPECT_EQ(game.episode->view().frame, 301);
    EXPECT_EQ(ringed(), std::vector<std::string>{"lomBtn"});
    // the same target is a crate on another scene: here it is named as the boards it is
    EXPECT_EQ(game.tp.platform.stage.findPath("lomBtn")->caption, "Boards nailed over the gap");
}

// The intro's last stop: going on with the story and skipping it both reach the first scene, but only the
// story opens the how-to on the way; the two are told apart, the skip named as a skip.
TEST(EpisodeScenes, TwoWaysToOneSceneThatDoDifferentThingsReadDifferently) {
    Played game("np1");
    for (const char* next : {"s1054", "s1072", "s1090", "s1109", "s1127"}) {
        game.tp.platform.stage.tap(*game.tp.platform.stage.findPath(next));
        ASSERT_TRUE(game.settle());
    }
    ASSERT_EQ(game.episode->view().frame, 1143);
    DisplayObject* story = game.tp.platform.stage.findPath("s1143");
    DisplayObject* skip = game.tp.platform.stage.findPath("s780");
    ASSERT_TRUE(story && skip);
    EXPECT_EQ(story->caption, "\u2192 Under the old tree");
    EXPECT_EQ(skip->caption, "Skip the intro");
    expectPlayable(game, "the intro's last stop");
}

// The intro runs for seconds before its first stop; a line of the dialogue plays for a moment. Only the long
// run tells the player how to speed it up, and the hint goes when the timeline comes to rest.
TEST(EpisodeScenes, OnlyARunLongerThanTwoSecondsShowsTheSpeedUpHint) {
    TestPlatform tp;
    addEpisodePackages(tp.registry);
    RecordingHost host;
    std::unique_ptr<Episode> episode(createEpisode(*tp.registry.find("np1"), {tp.log, tp.audio, tp.stores}));
    tp.platform.stage.addChild(episode->timeline());
    episode->run(host, "");
    DisplayObject* hint = episode->timeline()->child("speed_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->caption, "Hold Space (or press and hold) to speed up");
    auto shownWhilePlaying = [&] {
        bool shown = false, always = true;
        int ticks = 0;
        for (; ticks < 2000 && !episode->view().atRest; ++ticks) {
            tp.platform.tick();
            if (!episode->view().playing) continue;
            shown = shown || hint->visible;
            always = always && hint->visible;
        }
        EXPECT_FALSE(hint->visible) << "at rest";
        return std::tuple{shown, always, ticks};
    };
    auto [introShown, introAlways, introTicks] = shownWhilePlaying();
    ASSERT_EQ(episode->view().frame, 1054);
    EXPECT_GT(introTicks, 48);
    EXPECT_TRUE(introShown && introAlways) << "from the intro's start to its first stop";

    tp.platform.stage.tap(*tp.platform.stage.findPath("s1054"));
    auto [stepShown, stepAlways, stepTicks] = shownWhilePlaying();
    ASSERT_EQ(episode->view().frame, 1072);
    EXPECT_LE(stepTicks, 48);
    EXPECT_FALSE(stepShown) << "a line of the dialogue";
    (void)stepAlways;
}

TEST(EpisodeScenes, AFullInventoryFitsItsStripWithEveryNameReadable) {
    for (const char* package : {"np1", "np2", "np3", "np4"}) {
        SCOPED_TRACE(package);
        Played game(package);
        EpisodeMachine& m = game.timeline().machine();
        int slots = 0;
        for (std::size_t i = 0; i < m.content().names.objects.size(); ++i)
            if (m.content().names.objects[i].kind == ObjectKind::slot && m.state.objects[i].live) {
                m.setShown(static_cast<ObjId>(i), true);
                ++slots;
            }
        game.timeline().mirror();
        ASSERT_EQ(static_cast<int>(game.episode->view().held.size()), slots);
        DisplayObject* strip = game.episode->timeline()->child("inventory_strip");
        DisplayObject* back = game.episode->timeline()->child("strip_back");
        DisplayObject* more = game.episode->timeline()->child("strip_more");
        ASSERT_TRUE(strip && back && more);
        // from the strip's first page to its last, each shown item readable in the row
        for (int turns = 0; back->visible && turns < 50; ++turns) {
            game.tp.platform.stage.tap(*back);
            game.tp.platform.tick();
        }
        std::set<std::string> shown;
        for (int page = 0; page < 50; ++page) {
            expectPlayable(game, "everything held, page " + std::to_string(page));
            for (const std::string& name : game.episode->view().held) {
                DisplayObject* slot = game.episode->timeline()->child(name);
                ASSERT_NE(slot, nullptr);
                if (slot->alpha <= 0) continue;  // on another page
                SCOPED_TRACE(name);
                shown.insert(name);
                EXPECT_FALSE(slot->caption.empty());
                EXPECT_GE(slot->y, strip->y);
                EXPECT_LE(slot->y + slot->bounds.h, strip->y + strip->bounds.h);
            }
            if (!more->visible) break;
            game.tp.platform.stage.tap(*more);
            game.tp.platform.tick();
        }
        for (const std::string& name : game.episode->view().held)
            EXPECT_TRUE(shown.contains(name)) << name << " is in the strip's row or reached by its arrows";
    }
}

// On a phone in landscape (844 by 390 CSS px, touch) the strip leaves the scene: everything held stands in a
// column of cells a finger's 44 px, evenly spaced 8 px or more apart, in the band left of the design, seven
// at most to a page, and the arrows reach every page. The line under a long run speaks to a finger.
TEST(EpisodeScenes, OnAWidePhoneTheStripIsAColumnOfFingerSizedCellsBesideTheScene) {
    Played game("np1");
    Stage& stage = game.tp.platform.stage;
    stage.touchFirst = true;
    stage.resize(844, 390);
    const double scale = 390 / 400.0, band = (844 - 550 * scale) / 2;
    game.root->scaleX = game.root->scaleY =
        scale;  // the design fills the height, centred, as the shell has it
    game.root->x = band;
    EpisodeMachine& m = game.timeline().machine();
    for (std::size_t i = 0; i < m.content().names.objects.size(); ++i)
        if (m.content().names.objects[i].kind == ObjectKind::slot && m.state.objects[i].live)
            m.setShown(static_cast<ObjId>(i), true);
    game.timeline().mirror();
    DisplayObject* back = game.episode->timeline()->child("strip_back");
    DisplayObject* more = game.episode->timeline()->child("strip_more");
    ASSERT_TRUE(back && more);
    ASSERT_GT(game.episode->view().held.size(), 7u) << "more than a page to show the paging";
    for (int turns = 0; back->visible && turns < 50; ++turns) {
        stage.tap(*back);
        game.tp.platform.tick();
    }
    std::set<std::string> shown;
    for (int page = 0; page < 50; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<Rect> cells;
        for (const std::string& name : game.episode->view().held) {
            DisplayObject* slot = game.episode->timeline()->child(name);
            if (!slot || slot->alpha <= 0) continue;
            shown.insert(name);
            cells.push_back(pixelBox(stage, *slot));
        }
        for (DisplayObject* arrow : {back, more})
            if (arrow->visible) cells.push_back(pixelBox(stage, *arrow));
        std::sort(cells.begin(), cells.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
        ASSERT_FALSE(cells.empty());
        EXPECT_LE(cells.size(), 7u);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            SCOPED_TRACE("cell " + std::to_string(k));
            EXPECT_GE(std::min(cells[k].w, cells[k].h), 44 - 1e-6);
            EXPECT_LE(cells[k].x + cells[k].w, band) << "off the scene";
            EXPECT_TRUE(cells[k].x >= 0 && cells[k].y >= 0 && cells[k].y + cells[k].h <= 390)
                << "on the screen";
            if (k > 0) {
                EXPECT_GE(cells[k].y - (cells[k - 1].y + cells[k - 1].h), 8 - 1e-6);
                if (k > 1) {
                    EXPECT_NEAR(cells[k].y - cells[k - 1].y, cells[1].y - cells[0].y, 1e-6) << "evenly";
                }
            }
        }
        if (!more->visible) break;
        stage.tap(*more);
        game.tp.platform.tick();
    }
    for (const std::string& name : game.episode->view().held) EXPECT_TRUE(shown.contains(name)) << name;

    DisplayObject* hint = game.episode->timeline()->child("speed_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->caption, "Press and hold to speed up");
}

}  // namespace
}  // namespace mirlox
