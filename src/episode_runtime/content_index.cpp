/*
 * Builds the lookup tables in one pass over the objects, one over the areas and one over the
 * pickups. They hold pointers to the rules and views of the object names, not copies, so the
 * content must outlive the index and stay in place. A bad row adds a line to problems instead of
 * throwing, so one construction gathers them all. Some bad rows are left out of the tables, others
 * are reported and still kept.
 */
#include "content_index.h"

#include <algorithm>

namespace mirlox {

namespace {

std::string frameText(int frame) { return std::to_string(frame); }

}  // namespace

ContentIndex::ContentIndex(const PackageContent& content) {
    const PackageNames& names = content.names;
    const int last = names.lastFrame;
    // Frames count from 1 and serve directly as indexes, so a last frame of 100 needs 101 slots.
    sceneAt.assign(static_cast<std::size_t>(last) + 1, nullptr);
    wiringAt.resize(static_cast<std::size_t>(last) + 1);
    nameCase.assign(names.objects.size(), nullptr);
    pickupOf.assign(names.objects.size(), nullptr);
    pickupsOf.resize(names.objects.size());

    for (std::size_t i = 0; i < names.objects.size(); ++i) {
        const ObjectInfo& o = names.objects[i];
        // emplace never overwrites, so a repeated name keeps leading to the first object that had
        // it.
        if (!objectNamed.emplace(o.name, static_cast<ObjId>(i)).second)
            problems.push_back("object " + std::string(o.name) + " is named twice");
        for (int r = 0; r < o.ranges.count; ++r) {
            const FrameRange& range = o.ranges.at[static_cast<std::size_t>(r)];
            if (range.first < 1 || range.last > last || range.first > range.last)
                problems.push_back("object " + std::string(o.name) + " is placed off the timeline");
        }
    }

    auto onTimeline = [&](int frame) { return frame >= 1 && frame <= last; };
    for (const rules::Area& area : content.areas) {
        for (const rules::SceneRule& rule : area.scenes) {
            if (!onTimeline(rule.frame)) {
                problems.push_back(std::string(area.name) + ": scene rule for frame " +
                                   frameText(rule.frame) + " is off the timeline");
                continue;
            }
            // These two frames run built-in scripts; a scene rule stored here would run right
            // after them in the same entry.
            if (rule.frame == 1 || rule.frame == content.params.initFrame) {
                problems.push_back(std::string(area.name) + ": frame " + frameText(rule.frame) +
                                   " has the runtime's own script");
                continue;
            }
            auto& slot = sceneAt[static_cast<std::size_t>(rule.frame)];
            if (slot) {
                problems.push_back(std::string(area.name) + ": a second scene rule for frame " +
                                   frameText(rule.frame));
                continue;
            }
            slot = &rule;
        }
        for (const rules::HotspotRule& rule : area.hotspots) {
            const std::string name(names.objects[rule.hotspot.id].name);
            if (!onTimeline(rule.frame)) {
                problems.push_back(std::string(area.name) + ": hotspot " + name +
                                   " is wired off the timeline");
                continue;
            }
            // Wired before its case is checked, so a row whose case clashes below still counts as
            // wiring on its frame.
            wiringAt[static_cast<std::size_t>(rule.frame)].push_back(&rule);
            if (rule.key == rules::Key::byName) {
                auto& slot = nameCase[rule.hotspot.id];
                // A bare-name case serves the object on every frame, so repeating it is fine as
                // long as the cases agree.
                if (!slot)
                    slot = &rule;
                else if (!rules::sameCase(*slot, rule))
                    problems.push_back(std::string(area.name) + ": two different cases for " + name);
            } else if (!frameCases.emplace(keyOf(rule.hotspot.id, rule.frame), &rule).second) {
                problems.push_back(std::string(area.name) + ": two cases for " + name +
                                   frameText(rule.frame));
            }
        }
    }
    for (const rules::PickupRule& rule : content.pickups) {
        // a button may have one handler on each of its placements, or one for all of them
        const Ranges& ranges = names.objects[rule.button.id].ranges;
        auto& others = pickupsOf[rule.button.id];
        // Frame 0 stands for all placements and so clashes with any other handler. For a button
        // placed on 10 to 20 and 30 to 40, handlers for 12 and 35 coexist, while 12 and 18 clash.
        bool clash = std::any_of(others.begin(), others.end(), [&](const rules::PickupRule* o) {
            return o->frame == 0 || rule.frame == 0 ||
                   ranges.placementAt(o->frame) == ranges.placementAt(rule.frame);
        });
        if (clash) {
            problems.push_back(std::string("a second pickup handler for ") +
                               std::string(names.objects[rule.button.id].name));
            continue;
        }
        // Reported but still stored, unlike a clash.
        if (rule.frame != 0 && !ranges.contains(rule.frame))
            problems.push_back(std::string(rule.handler) + " is for a frame its button is not on");
        others.push_back(&rule);
        if (!pickupOf[rule.button.id]) pickupOf[rule.button.id] = &rule;
    }
}

}  // namespace mirlox
