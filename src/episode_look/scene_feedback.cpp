#include "episode_look/scene_feedback.h"

#include <algorithm>

namespace mirlox {

Rect SceneFeedback::flyBox() const {
    double t = std::clamp((flyAge + 1) / static_cast<double>(flyFor), 0.0, 1.0);
    t = 1 - (1 - t) * (1 - t);  // it leaves fast and settles into its cell
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x, to.x), mix(from.y, to.y), mix(from.w, to.w), mix(from.h, to.h)};
}

// What the scene draws is read in one pass over its objects; what is kept of it are short lists (the
// strip's items, the pickups lying about), so an update costs little where a package has many objects.
void SceneFeedback::update(const SceneLayout& layout, int frame, const LookTables& tables, bool acted) {
    const std::size_t n = layout.objects.size();
    if (sayAge < sayFor && ++sayAge == sayFor) said.clear();
    if (flyAge < flyFor) ++flyAge;
    nowHeld.clear();
    nowLying.clear();
    nowTarget.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const ObjectLook& o = layout.objects[i];
        if (!o.drawn) continue;
        const auto id = static_cast<ObjId>(i);
        if (o.role == Role::Slot)
            nowHeld.push_back(id);
        else if (o.role == Role::Target)
            nowTarget[i] = o.ready ? 2 : 1;
        else if (o.role == Role::Item && !o.box.empty())
            nowLying.push_back({id, o.box, o.caption});
    }
    if (known && layout.shown && objectCount == n) {
        // the first item that came into the strip, and the first that left it, both lists in object order
        std::optional<ObjId> taken, gone;
        std::size_t a = 0, b = 0;
        while ((a < nowHeld.size() || b < held.size()) && !(taken && gone)) {
            if (b == held.size() || (a < nowHeld.size() && nowHeld[a] < held[b])) {
                if (!taken) taken = nowHeld[a];
                ++a;
            } else if (a == nowHeld.size() || held[b] < nowHeld[a]) {
                if (!gone) gone = held[b];
                ++b;
            } else {
                ++a, ++b;
            }
        }
        // a use that leaves the item in hand is told by the flags its rule set and what the player sees of
        // it: the spot gone, or the scene playing on
        const bool onTarget = tap && *tap < n && target.size() == n && target[*tap];
        const bool seen = onTarget && (frame != lastFrame || layout.moving || !layout.objects[*tap].drawn);
        std::optional<ObjId> kept;
        if (!gone && !taken && seen && acted && target[*tap] == 2) kept = tables.itemOf(*tap, lastFrame);
        std::optional<ObjId> used = gone ? gone : kept;
        std::string useLine = used ? std::string(tables.useLineOf(*used, lastFrame)) : std::string();
        if (taken) {
            // it flies from the pickup that went with it, or from the middle of the scene
            std::string name(tables.itemNameOf(*taken));
            Rect start{sceneArea::width / 2 - 20, sceneArea::height / 2 - 20, 40, 40};
            for (const Lying& l : lying)
                if (!layout.objects[l.id].drawn) {
                    start = l.box;
                    if (l.pickedAs == name) break;
                }
            from = start;
            to = layout.objects[*taken].box;
            flyer = *taken;
            flyAge = 0;
        }
        if (!useLine.empty() || used || taken) {
            lastWasUse = !useLine.empty() || (used && !taken);
            lastWasRefusal = false;
            if (!useLine.empty())
                said = useLine;
            else if (taken)
                said = "You take the " + std::string(tables.itemNameOf(*taken)) + ".";
            else
                said = "You use the " + std::string(tables.itemNameOf(*used)) + ".";
            if (!said.empty() && said.back() != '.' && said.back() != '!' && said.back() != '?') said += ".";
            if (said == "You take the ." || said == "You use the .") said.clear();
            sayAge = said.empty() ? sayFor : 0;
        } else if (onTarget) {
            // the tap reached a spot to use an item on and the rules did nothing with it: the wrong item, or
            // none; the target's own line where it has one
            std::string_view own = tables.thingLineOf(*tap, lastFrame);
            said = !own.empty()     ? std::string(own)
                   : layout.holding ? "That does not fit here."
                                    : "You need something for this.";
            lastWasUse = false;
            lastWasRefusal = true;
            sayAge = 0;
        }
    }
    tap.reset();
    known = true;
    objectCount = n;
    held.swap(nowHeld);
    target.swap(nowTarget);
    lying.swap(nowLying);
    if (!layout.moving) lastFrame = frame;
}

}  // namespace mirlox
