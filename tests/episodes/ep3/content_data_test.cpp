// What the window reads of episode 3: captions, item names and the role of each object agree with the rules.
#include "ep3_run.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

bool isSlot(const PackageNames& names, ObjId id) { return names.objects[id].kind == ObjectKind::slot; }

TEST(Ep3ContentData, EverySceneHasACaptionAndEveryItemAName) {
    const PackageContent content = ep3::content();
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes)
            EXPECT_EQ(ep3::captionOf(rule.frame).empty(), rule.then.kind != rules::Then::Kind::stops)
                << rule.frame;
    EXPECT_FALSE(ep3::captionOf(2551).empty());  // the end stops as the package's finish frame
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(ep3::itemNameOf(static_cast<ep3::Obj>(o)).empty(),
                  !isSlot(content.names, static_cast<ObjId>(o)))
            << content.names.objects[o].name;
}

// A pickup shows its slot; a use button that takes its item hides the slot. Either way the role table names
// that item, and every button but the two that only play a scene's animation has a role of its own.
TEST(Ep3ContentData, RolesAgreeWithWhatTheRulesDo) {
    const PackageContent content = ep3::content();
    auto expectRole = [&](ObjId button, int frame, ep3::Role role, ObjId slot) {
        SCOPED_TRACE(std::string(content.names.objects[button].name) + " on " + std::to_string(frame));
        auto object = static_cast<ep3::Obj>(button);
        EXPECT_EQ(ep3::roleOf(object, frame), role);
        EXPECT_EQ(ep3::itemOf(object, frame), std::optional(static_cast<ep3::Obj>(slot)));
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
                expectRole(rule.button.id, pickupFrame(rule.button.id), ep3::Role::pickup, e.id);
    int targets = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            if (content.names.objects[rule.hotspot.id].kind != ObjectKind::button) continue;
            for (const rules::Effect& e : rule.effects)
                if (e.kind == Kind::hide && isSlot(content.names, e.id)) {
                    ++targets;
                    expectRole(rule.hotspot.id, rule.frame, ep3::Role::use, e.id);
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
            EXPECT_EQ(ep3::roleOf(object, frame) == ep3::Role::navigation, looksOnly)
                << info.name << " on " << frame;
        }
    }
    EXPECT_EQ(ep3::roleOf(svistockBtn, 309), ep3::Role::use);
    EXPECT_EQ(ep3::roleOf(svistockBtn, 936), ep3::Role::pickup);
    EXPECT_EQ(ep3::itemOf(sklyankaBtn, 528), std::optional(sklyankafullInv));
    EXPECT_EQ(ep3::roleOf(gorshokBtn, 311), ep3::Role::navigation);
    EXPECT_EQ(ep3::roleOf(bankaBtn391, 391), ep3::Role::prop);
}

}  // namespace
}  // namespace mirlox
