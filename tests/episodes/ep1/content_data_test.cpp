// What the window reads of episode 1: captions, item names and the role of each object agree with the rules.
#include "ep1_run.h"
#include "episode_look/look_tables.h"
#include "episodes/ep1/look.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

bool isSlot(const PackageNames& names, ObjId id) { return names.objects[id].kind == ObjectKind::slot; }

TEST(Ep1ContentData, EverySceneHasACaptionAndEveryItemAName) {
    const PackageContent content = ep1::content();
    const LookTables look{content.names, ep1::look()};
    int scenes = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes) {
            if (rule.then.kind != rules::Then::Kind::stops) continue;
            ++scenes;
            EXPECT_FALSE(look.captionOf(rule.frame).empty()) << rule.frame;
        }
    EXPECT_EQ(scenes, 92 + 16);  // the play areas' scenes, and the stops of the intro and the ending
    EXPECT_TRUE(look.captionOf(1262).empty());
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(look.itemNameOf(static_cast<ObjId>(o)).empty(),
                  !isSlot(content.names, static_cast<ObjId>(o)))
            << content.names.objects[o].name;
}

// A pickup shows its slot; a target takes the slot it hides. Either way the role table names that item.
TEST(Ep1ContentData, RolesAgreeWithWhatTheRulesDo) {
    const PackageContent content = ep1::content();
    const LookTables look{content.names, ep1::look()};
    auto expectRole = [&](ObjId button, int frame, ObjectRole role, ObjId slot) {
        SCOPED_TRACE(std::string(content.names.objects[button].name) + " on " + std::to_string(frame));
        EXPECT_EQ(look.roleOf(button, frame), role);
        EXPECT_EQ(look.itemOf(button, frame), std::optional(slot));
    };
    for (const rules::PickupRule& rule : content.pickups)
        for (const rules::Effect& e : rule.effects)
            if (e.kind == Kind::show)
                expectRole(rule.button.id, content.names.objects[rule.button.id].ranges.at[0].first,
                           ObjectRole::pickup, e.id);
    int targets = 0, pickups = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            std::optional<ObjId> shownSlot, hiddenSlot;
            bool hidesItself = false;
            for (const rules::Effect& e : rule.effects) {
                if (e.kind == Kind::show && isSlot(content.names, e.id) && !shownSlot) shownSlot = e.id;
                if (e.kind == Kind::hide && isSlot(content.names, e.id) && !hiddenSlot) hiddenSlot = e.id;
                if (e.kind == Kind::hide && e.id == rule.hotspot.id) hidesItself = true;
            }
            if (hiddenSlot) {
                ++targets;
                expectRole(rule.hotspot.id, rule.frame, ObjectRole::use, *hiddenSlot);
            } else if (shownSlot && hidesItself) {
                ++pickups;
                expectRole(rule.hotspot.id, rule.frame, ObjectRole::pickup, *shownSlot);
            }
        }
    EXPECT_GT(targets, 10);
    EXPECT_EQ(pickups, 7);  // the rope, whistle, head, thread, ticket, coin and canister
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep1::Obj::s2_210), 210), ObjectRole::navigation);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(ep1::Obj::talk), 267), ObjectRole::prop);
}

}  // namespace
}  // namespace mirlox
