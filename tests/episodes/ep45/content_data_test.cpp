// What the window reads of episodes 4 and 5: captions, item names and the role of each object agree with the
// rules.
#include "ep45_run.h"
#include "episode_look/look_tables.h"
#include "episodes/ep45/look.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

bool isSlot(const PackageNames& names, ObjId id) { return names.objects[id].kind == ObjectKind::slot; }

TEST(Ep45ContentData, EverySceneHasACaptionAndEveryItemAName) {
    const PackageContent content = ep45::content();
    const LookTables look{content.names, ep45::look()};
    int scenes = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes) {
            if (rule.then.kind != rules::Then::Kind::stops) continue;
            ++scenes;
            EXPECT_FALSE(look.captionOf(rule.frame).empty()) << rule.frame;
        }
    EXPECT_EQ(scenes,
              91 + 119);  // the scenes of the two episodes but their end frames, which stop by themselves
    EXPECT_FALSE(look.captionOf(1815).empty());
    EXPECT_FALSE(look.captionOf(1388).empty());
    EXPECT_TRUE(look.captionOf(1519).empty());
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(look.itemNameOf(static_cast<ObjId>(o)).empty(),
                  !isSlot(content.names, static_cast<ObjId>(o)))
            << content.names.objects[o].name;
}

// A pickup shows its slot; a target takes the slot it hides. Either way the role table names that item.
TEST(Ep45ContentData, RolesAgreeWithWhatTheRulesDo) {
    const PackageContent content = ep45::content();
    const LookTables look{content.names, ep45::look()};
    auto expectRole = [&](ObjId button, int frame, ObjectRole role, ObjId slot) {
        SCOPED_TRACE(std::string(content.names.objects[button].name) + " on " + std::to_string(frame));
        EXPECT_EQ(look.roleOf(button, frame), role);
        EXPECT_EQ(look.itemOf(button, frame), std::optional(slot));
    };
    for (const rules::PickupRule& rule : content.pickups)
        for (const rules::Effect& e : rule.effects)
            if (e.kind == Kind::show) expectRole(rule.button.id, rule.frame, ObjectRole::pickup, e.id);
    int targets = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots)
            for (const rules::Effect& e : rule.effects)
                if (e.kind == Kind::hide && isSlot(content.names, e.id)) {
                    ++targets;
                    expectRole(rule.hotspot.id, rule.frame, ObjectRole::use, e.id);
                    break;
                }
    EXPECT_EQ(targets, 47);  // every item used, the star, button two and the headlights on several scenes
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep45::Obj::s2_201), 201), ObjectRole::navigation);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep45::Obj::kotBtn), 182), ObjectRole::navigation);  // a way to the cat, not its use
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep45::Obj::kotBtn), 184), ObjectRole::use);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep45::Obj::stoit), 695), ObjectRole::prop);
}

}  // namespace
}  // namespace mirlox
