// What the window reads of episode 2: captions, item names and the role of each object agree with the rules.
#include "ep2_run.h"
#include "episode_look/look_tables.h"
#include "episodes/ep2/look.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

bool isSlot(const PackageNames& names, ObjId id) { return names.objects[id].kind == ObjectKind::slot; }

TEST(Ep2ContentData, EverySceneHasACaptionAndEveryItemAName) {
    const PackageContent content = ep2::content();
    const LookTables look{content.names, ep2::look()};
    int scenes = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes) {
            if (rule.then.kind != rules::Then::Kind::stops) continue;
            ++scenes;
            EXPECT_FALSE(look.captionOf(rule.frame).empty()) << rule.frame;
        }
    EXPECT_EQ(scenes, 112 + 5);  // the six areas' scenes and the intro's stops
    EXPECT_TRUE(look.captionOf(1261).empty());
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(look.itemNameOf(static_cast<ObjId>(o)).empty(),
                  !isSlot(content.names, static_cast<ObjId>(o)))
            << content.names.objects[o].name;
}

// A pickup shows its slot; a target takes the slot it hides. Either way the role table names that item.
TEST(Ep2ContentData, RolesAgreeWithWhatTheRulesDo) {
    const PackageContent content = ep2::content();
    const LookTables look{content.names, ep2::look()};
    auto expectRole = [&](ObjId button, int frame, ObjectRole role, ObjId slot) {
        SCOPED_TRACE(std::string(content.names.objects[button].name) + " on " + std::to_string(frame));
        EXPECT_EQ(look.roleOf(button, frame), role);
        EXPECT_EQ(look.itemOf(button, frame), std::optional(slot));
    };
    int pickups = 0;
    for (const rules::PickupRule& rule : content.pickups)
        for (const rules::Effect& e : rule.effects)
            if (e.kind == Kind::show && isSlot(content.names, e.id)) {
                ++pickups;
                // the scene that offers it attaches the handler there
                int frame = 0;
                for (const rules::Area& area : content.areas)
                    for (const rules::SceneRule& scene : area.scenes)
                        if (content.names.objects[rule.button.id].ranges.contains(scene.frame) &&
                            std::string_view(rule.handler).ends_with(std::to_string(scene.frame)))
                            frame = scene.frame;
                ASSERT_NE(frame, 0) << rule.handler;
                expectRole(rule.button.id, frame, ObjectRole::pickup, e.id);
            }
    EXPECT_EQ(pickups, 22);
    int targets = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots)
            for (const rules::Effect& e : rule.effects)
                if (e.kind == Kind::hide && isSlot(content.names, e.id)) {
                    ++targets;
                    expectRole(rule.hotspot.id, rule.frame, ObjectRole::use, e.id);
                    break;
                }
    EXPECT_GT(targets, 15);
    // the targets that leave their item held
    using enum ep2::Obj;
    expectRole(static_cast<ObjId>(svistockBtn), 428, ObjectRole::use, static_cast<ObjId>(svistockInv));
    expectRole(static_cast<ObjId>(lomBtn), 441, ObjectRole::use, static_cast<ObjId>(lomInv));
    expectRole(static_cast<ObjId>(ticketBtn), 461, ObjectRole::use, static_cast<ObjId>(ticketInv));
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(s2_198), 198), ObjectRole::navigation);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(dojd), 242), ObjectRole::prop);
}

}  // namespace
}  // namespace mirlox
