#include "episode_look/scene_feedback.h"

#include <algorithm>

namespace mirlox {

Rect SceneFeedback::flyBox() const {
    double t = std::clamp((flyAge + 1) / static_cast<double>(flyFor), 0.0, 1.0);
    t = 1 - (1 - t) * (1 - t);  // it leaves fast and settles into its cell
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x, to.x), mix(from.y, to.y), mix(from.w, to.w), mix(from.h, to.h)};
}

void SceneFeedback::update(const SceneLayout& layout, int frame, const LookTables& tables) {
    const std::size_t n = layout.objects.size();
    if (sayAge < sayFor && ++sayAge == sayFor) said.clear();
    if (flyAge < flyFor) ++flyAge;
    std::vector<bool> nowHeld(n);
    for (std::size_t i = 0; i < n; ++i)
        nowHeld[i] = layout.objects[i].drawn && layout.objects[i].role == "slot";
    if (known && layout.shown && held.size() == n) {
        std::optional<ObjId> taken, gone;
        for (std::size_t i = 0; i < n; ++i) {
            if (nowHeld[i] && !held[i] && !taken) taken = static_cast<ObjId>(i);
            if (!nowHeld[i] && held[i] && !gone) gone = static_cast<ObjId>(i);
        }
        std::string useLine = gone ? std::string(tables.useLineOf(*gone, lastFrame)) : std::string();
        if (taken) {
            // it flies from the pickup that went with it, or from the middle of the scene
            std::string name(tables.itemNameOf(*taken));
            Rect start{sceneArea::width / 2 - 20, sceneArea::height / 2 - 20, 40, 40};
            for (std::size_t i = 0; i < n; ++i)
                if (!lying[i].empty() && !layout.objects[i].drawn) {
                    start = lying[i];
                    if (pickedAs[i] == name) break;
                }
            from = start;
            to = layout.objects[*taken].box;
            flyer = *taken;
            flyAge = 0;
        }
        if (!useLine.empty() || gone || taken) {
            lastWasUse = !useLine.empty() || (gone && !taken);
            lastWasRefusal = false;
            if (!useLine.empty())
                said = useLine;
            else if (taken)
                said = "You take the " + std::string(tables.itemNameOf(*taken)) + ".";
            else
                said = "You use the " + std::string(tables.itemNameOf(*gone)) + ".";
            if (!said.empty() && said.back() != '.' && said.back() != '!' && said.back() != '?') said += ".";
            if (said == "You take the ." || said == "You use the .") said.clear();
            sayAge = said.empty() ? sayFor : 0;
        } else if (tap && *tap < n && target.size() == n && target[*tap] && frame == lastFrame &&
                   !layout.moving) {
            // the tap reached a spot to use an item on and nothing came of it: the wrong item, or none
            said = layout.holding ? "That does not fit here." : "You need something for this.";
            lastWasUse = false;
            lastWasRefusal = true;
            sayAge = 0;
        }
    }
    tap.reset();
    known = true;
    held = std::move(nowHeld);
    target.assign(n, false);
    for (std::size_t i = 0; i < n; ++i)
        target[i] = layout.objects[i].drawn && layout.objects[i].role == "target";
    lying.assign(n, Rect{});
    pickedAs.assign(n, std::string());
    for (std::size_t i = 0; i < n; ++i)
        if (layout.objects[i].drawn && layout.objects[i].role == "item") {
            lying[i] = layout.objects[i].box;
            pickedAs[i] = layout.objects[i].caption;
        }
    if (!layout.moving) lastFrame = frame;
}

}  // namespace mirlox
