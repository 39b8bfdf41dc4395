// What the window reads of episode 3: captions, item names and the role of each object agree with the rules.
#include "ep3_run.h"
#include "episode_look/look_tables.h"
#include "episodes/ep3/look.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

bool isSlot(const PackageNames& names, ObjId id) { return names.objects[id].kind == ObjectKind::slot; }

TEST(Ep3ContentData, EverySceneHasACaptionAndEveryItemAName) {
    const PackageContent content = ep3::content();
    const LookTables look{content.names, ep3::look()};
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes)
            EXPECT_EQ(look.captionOf(rule.frame).empty(), rule.then.kind != rules::Then::Kind::stops)
                << rule.frame;
    EXPECT_FALSE(look.captionOf(2551).empty());  // the end stops as the package's finish frame
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(look.itemNameOf(static_cast<ObjId>(o)).empty(),
                  !isSlot(content.names, static_cast<ObjId>(o)))
            << content.names.objects[o].name;
}

// A pickup shows its slot; a use button that takes its item hides the slot. Either way the role table names
// that item, and every button but the two that only play a scene's animation has a role of its own.
TEST(Ep3ContentData, RolesAgreeWithWhatTheRulesDo) {
    const PackageContent content = ep3::content();
    const LookTables look{content.names, ep3::look()};
    auto expectRole = [&](ObjId button, int frame, ObjectRole role, ObjId slot) {
        SCOPED_TRACE(std::string(content.names.objects[button].name) + " on " + std::to_string(frame));
        EXPECT_EQ(look.roleOf(button, frame), role);
        EXPECT_EQ(look.itemOf(button, frame), std::optional(slot));
    };
    // a pickup button's placement is the one where the watcher wires nothing of it
    auto pickupFrame = [&](ObjId button) {
        const Ranges& ranges = content.names.objects[button].ranges;
        for (int p = 0; p < ranges.count; ++p) {
            int frame = ranges.at[static_cast<std::size_t>(p)].first;
            bool wired = false;
            for (const rules::Area& area : content.areas)
                for (const rules::HotspotRule& rule : area.hotspots)
                    wired = wired || (rule.hotspot.id == button && rule.frame == frame);
            if (!wired) return frame;
        }
        return 0;
    };
    for (const rules::PickupRule& rule : content.pickups)
        for (const rules::Effect& e : rule.effects)
            if (e.kind == Kind::show)
                expectRole(rule.button.id, pickupFrame(rule.button.id), ObjectRole::pickup, e.id);
    int targets = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            if (content.names.objects[rule.hotspot.id].kind != ObjectKind::button) continue;
            for (const rules::Effect& e : rule.effects)
                if (e.kind == Kind::hide && isSlot(content.names, e.id)) {
                    ++targets;
                    expectRole(rule.hotspot.id, rule.frame, ObjectRole::use, e.id);
                    break;
                }
        }
    EXPECT_EQ(targets, 24);

    using enum ep3::Obj;
    for (std::size_t o = 0; o < content.names.objects.size(); ++o) {
        const ObjectInfo& info = content.names.objects[o];
        if (info.kind != ObjectKind::button) continue;
        for (int p = 0; p < info.ranges.count; ++p) {
            int frame = info.ranges.at[static_cast<std::size_t>(p)].first;
            auto object = static_cast<ep3::Obj>(o);
            bool looksOnly = (object == pepperBtn && frame == 255) || (object == babochkaBtn && frame == 513);
            EXPECT_EQ(look.roleOf(static_cast<ObjId>(object), frame) == ObjectRole::navigation, looksOnly)
                << info.name << " on " << frame;
        }
    }
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(svistockBtn), 309), ObjectRole::use);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(svistockBtn), 936), ObjectRole::pickup);
    EXPECT_EQ(look.itemOf(static_cast<ObjId>(sklyankaBtn), 528), std::optional(static_cast<ObjId>(sklyankafullInv)));
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(gorshokBtn), 311), ObjectRole::navigation);
    EXPECT_EQ(look.roleOf(static_cast<ObjId>(bankaBtn391), 391), ObjectRole::prop);
}

}  // namespace
}  // namespace mirlox
