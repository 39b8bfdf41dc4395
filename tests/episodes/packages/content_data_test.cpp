// What the window reads of each package: captions, item names and the role of each object agree with the
// rules.
#include <algorithm>

#include "episode_look/look_tables.h"
#include "package_table.h"

namespace mirlox {
namespace {

using Kind = rules::Effect::Kind;

struct PackageLooks : ::testing::TestWithParam<Package> {
    const Package& p = GetParam();
    const PackageContent content = p.content();
    const LookTables look{content.names, p.look()};

    bool isSlot(ObjId id) const { return content.names.objects[id].kind == ObjectKind::slot; }
    std::string nameOf(ObjId id) const { return std::string(content.names.objects[id].name); }
    void expectRole(ObjId object, int frame, Role role, int item = unchecked) const {
        SCOPED_TRACE(nameOf(object) + " on " + std::to_string(frame));
        EXPECT_EQ(look.roleOf(object, frame), role);
        if (item != unchecked) {
            std::optional<ObjId> slot = look.itemOf(object, frame);
            EXPECT_EQ(slot ? static_cast<int>(*slot) : -1, item);
        }
    }
    // A pickup button's placement for its handler: the handler's own, else the first where no case wires it.
    int pickupFrame(const rules::PickupRule& rule) const {
        if (rule.frame != 0) return rule.frame;
        const Ranges& ranges = content.names.objects[rule.button.id].ranges;
        for (int at = 0; at < ranges.count; ++at) {
            int frame = ranges.at[static_cast<std::size_t>(at)].first;
            bool wired = false;
            for (const rules::Area& area : content.areas)
                for (const rules::HotspotRule& r : area.hotspots)
                    wired = wired || (r.hotspot.id == rule.button.id && ranges.placementAt(r.frame) == at);
            if (!wired) return frame;
        }
        return 0;
    }
};

TEST_P(PackageLooks, EveryStopHasACaptionAndEveryItemAName) {
    // The comparison works both ways: a scene that stops needs a caption, and one that does not
    // stop must have none.
    for (const rules::Area& area : content.areas)
        for (const rules::SceneRule& rule : area.scenes)
            EXPECT_EQ(look.captionOf(rule.frame).empty(), rule.then.kind != rules::Then::Kind::stops)
                << rule.frame;
    for (const CaptionAt& c : p.captions) EXPECT_EQ(look.captionOf(c.frame).empty(), !c.captioned) << c.frame;
    for (std::size_t o = 0; o < content.names.objects.size(); ++o)
        EXPECT_EQ(look.itemNameOf(static_cast<ObjId>(o)).empty(), !isSlot(static_cast<ObjId>(o)))
            << nameOf(static_cast<ObjId>(o));
}

// A line of story stands on a stop the player reads, and a use's words on an item the player can hold.
TEST_P(PackageLooks, StoryLinesStandOnStopsAndUseLinesOnItems) {
    const PackageLook words = p.look();
    EXPECT_FALSE(words.sceneLines.empty());
    for (const SceneCaption& line : words.sceneLines) {
        EXPECT_FALSE(look.captionOf(line.scene).empty()) << line.scene << " is no stop";
        EXPECT_LE(line.text.size(), 70u) << line.text << ": a line must fit above the scene";
    }
    for (const UseLine& use : words.useLines) {
        EXPECT_TRUE(isSlot(use.slot)) << nameOf(use.slot);
        EXPECT_LE(use.text.size(), 70u) << use.text;
    }
}

// A target tapped with nothing to use on it says a line of its own: each line stands on the object where it
// is a use target, and a package that writes such lines writes one for every target its rules wire.
TEST_P(PackageLooks, ThingLinesStandOnTargetsAndEveryTargetHasOne) {
    const PackageLook words = p.look();
    auto samePlacement = [&](ObjId object, int a, int b) {
        const Ranges& ranges = content.names.objects[object].ranges;
        return ranges.placementAt(a) == ranges.placementAt(b);
    };
    for (const ThingLine& line : words.thingLines) {
        SCOPED_TRACE(nameOf(line.object) + " on " + std::to_string(line.frame));
        EXPECT_FALSE(line.text.empty());
        EXPECT_LE(line.text.size(), 70u) << line.text << ": a line must fit above the scene";
        if (line.frame != 0) {
            EXPECT_EQ(look.roleOf(line.object, line.frame), Role::Target);
        }
    }
    if (words.thingLines.empty()) return;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            ObjId id = rule.hotspot.id;
            if (look.roleOf(id, rule.frame) != Role::Target) continue;
            bool said =
                std::any_of(words.thingLines.begin(), words.thingLines.end(), [&](const ThingLine& l) {
                    return l.object == id && (l.frame == 0 || samePlacement(id, l.frame, rule.frame));
                });
            EXPECT_TRUE(said) << nameOf(id) << " on " << rule.frame << " says nothing when tapped";
        }
}

// A pickup shows its slot; a target takes the slot it hides. Either way the look names that item.
TEST_P(PackageLooks, RolesAgreeWithWhatTheRulesDo) {
    std::size_t pickups = 0;
    for (const rules::PickupRule& rule : content.pickups)
        for (const rules::Effect& e : rule.effects)
            if (e.kind == Kind::show && isSlot(e.id)) {
                ++pickups;
                int frame = pickupFrame(rule);
                ASSERT_NE(frame, 0) << rule.handler;
                expectRole(rule.button.id, frame, Role::Item, e.id);
            }
    EXPECT_EQ(pickups, p.itemsPickedUp);

    int targets = 0, pickupsInCases = 0;
    for (const rules::Area& area : content.areas)
        for (const rules::HotspotRule& rule : area.hotspots) {
            std::optional<ObjId> shownSlot, takenSlot;
            bool hidesItself = false;
            for (const rules::Effect& e : rule.effects) {
                if (e.kind == Kind::show && isSlot(e.id) && !shownSlot) shownSlot = e.id;
                if (e.kind == Kind::hide && isSlot(e.id) && !takenSlot) takenSlot = e.id;
                if (e.kind == Kind::useItem && !takenSlot) takenSlot = e.slot;
                if (e.kind == Kind::hide && e.id == rule.hotspot.id) hidesItself = true;
            }
            auto way = std::find_if(
                p.waysThatTakeAnItem.begin(), p.waysThatTakeAnItem.end(),
                [&](const RoleAt& r) { return r.object == rule.hotspot.id && r.frame == rule.frame; });
            if (way != p.waysThatTakeAnItem.end()) {
                expectRole(way->object, way->frame, way->role, way->item);
            } else if (takenSlot) {
                ++targets;
                expectRole(rule.hotspot.id, rule.frame, Role::Target, *takenSlot);
            } else if (shownSlot && hidesItself) {
                ++pickupsInCases;
                expectRole(rule.hotspot.id, rule.frame, Role::Item, *shownSlot);
            }
        }
    EXPECT_EQ(targets, p.targets);
    EXPECT_EQ(pickupsInCases, p.pickupsInCases);
    for (const RoleAt& r : p.roles) expectRole(r.object, r.frame, r.role, r.item);
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, PackageLooks, ::testing::ValuesIn(packages()), packageName);

}  // namespace
}  // namespace mirlox
