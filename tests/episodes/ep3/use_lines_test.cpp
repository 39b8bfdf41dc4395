// What a tap on a spot to use an item says in episode 3, played through its walkthrough on the screen.
#include <gtest/gtest.h>

#include <optional>

#include "episode_look/scene_dressing.h"
#include "episode_runtime/episode_timeline.h"
#include "episode_runtime/recording_host.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep3/look.h"
#include "test_platform.h"
#include "walkthrough.h"

namespace mirlox {
namespace {

using ep3::Obj;

struct Screen : RecordingHost {
    TestPlatform tp;
    EpisodeTimeline timeline;
    Screen() : timeline(ep3::content(), {tp.log, tp.audio, tp.stores}) {
        timeline.dressWith(std::make_unique<SceneDressing>(timeline.machine().content(), ep3::look()));
        tp.platform.stage.addChild(timeline.timeline());
        timeline.run(*this, "");
        settle();
    }
    void settle() {
        for (int i = 0; i < 2000 && !timeline.machine().atRest(); ++i) tp.platform.tick();
    }
    std::string name(Obj o) const {
        return std::string(timeline.machine().objectName(static_cast<ObjId>(o)));
    }
    DisplayObject* shape(Obj o) { return timeline.timeline()->child(name(o)); }
    Role saidAs = Role::None;  // how the last words read were drawn
    // The moment's words right after the tap, before the timeline plays on.
    std::string tapAndRead(Obj o) {
        DisplayObject* s = shape(o);
        if (!s) return "(no " + name(o) + ")";
        tp.platform.stage.tap(*s);
        DisplayObject* story = timeline.timeline()->child("scene_story");
        saidAs = story ? story->role : Role::None;
        return story && story->visible ? story->caption : std::string();
    }
};

// Every tap on a use target says a line: the use's own where the rule acts, whether the item leaves the hand
// or stays in it for a later use; the target's own where the rule only plays a moment and changes nothing.
TEST(Ep3UseLines, EveryTapOnAUseTargetSaysALine) {
    struct Case {
        int frame;
        Obj tap;
        bool extra;  // tried before the walkthrough's step on that frame, which then goes on as written
        const char* said;
    };
    const Case cases[] = {
        {278, Obj::fireHeadBtn,      false, "The fire head breathes on the brambles, and they burn away."    },
        {309, Obj::kostBtn,          false, "The dog snatches the bone and settles down to gnaw."            },
        {310, Obj::svistockBtn,      false, "You leave the whistle with your friend, who stays with the dog."},
        {332, Obj::golovaVodnayaBtn, false,
         "The water head sprinkles the pot until its earth is dark and wet."                                 },
        {339, Obj::fireHeadBtn,      false, "The fire head settles into the red socket and glows."           },
        {309, Obj::svistockBtn,      true,  "An old post, worn smooth. A friend could find you here."        },
    };
    Screen screen;
    std::vector<bool> seen(std::size(cases));
    for (const ep3::Step& step : ep3::walkthrough()) {
        const int frame = screen.timeline.machine().state.frame;
        std::optional<std::size_t> onStep;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            if (seen[i] || c.frame != frame || (!c.extra && c.tap != step.tap)) continue;
            seen[i] = true;
            if (!c.extra) {
                onStep = i;
                continue;
            }
            SCOPED_TRACE(std::to_string(frame) + " " + screen.name(c.tap));
            const std::vector<bool> flags = screen.timeline.machine().state.flags;
            EXPECT_EQ(screen.tapAndRead(c.tap), c.said);
            EXPECT_EQ(screen.saidAs, Role::Unavailable) << "turned down quietly";
            screen.settle();
            EXPECT_EQ(screen.timeline.machine().state.frame, frame) << "the moment played and came back";
            EXPECT_EQ(screen.timeline.machine().state.flags, flags) << "and changed nothing";
        }
        const std::string said = screen.tapAndRead(step.tap);
        if (onStep) {
            SCOPED_TRACE(std::to_string(frame) + " " + screen.name(step.tap));
            EXPECT_EQ(said, cases[*onStep].said);
            EXPECT_EQ(screen.saidAs, Role::Panel) << "a use's words read as a pickup's, on a plain panel";
        }
        screen.settle();
        ASSERT_EQ(screen.timeline.machine().state.frame, step.rest);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(seen[i]) << cases[i].frame << ": the walkthrough never came to that tap";
}

}  // namespace
}  // namespace mirlox
