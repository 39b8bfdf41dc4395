/*
 * Turns the stage and its description into a list of named controls, and two descriptions in a row
 * into the lines to speak. accessibleScreen() has to run first in a frame: it fills both the
 * controls and the set of paths whose words went into their names, and Announcer::next() uses the
 * two to keep quiet about words a control already says. The announcer carries the last title and
 * the last texts from call to call, so one announcer should see the frames in order. toJson() then
 * packs both results.
 */
#include "accessible_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "key_focus.h"
#include "platform/display/button.h"
#include "platform/display/way_words.h"
#include "tap_targets.h"

namespace mirlox {

namespace {

// A switch is a button holding a mark without words (its cross), which shows while the switch is off.
std::optional<bool> switchState(const DisplayObject& object) {
    if (object.role != Role::Button && !dynamic_cast<const StateButton*>(&object)) return std::nullopt;
    // The first wordless mark decides. A visible cross gives false, a hidden one gives true, and a
    // button without such a mark gets no state.
    for (const auto& child : object.children())
        if (child->role == Role::Mark && child->caption.empty()) return !child->visible;
    return std::nullopt;
}

// True only for something strictly inside the folder: "a/b/c" is under "a/b", but "a/b" itself and
// "a/bc" are not. The size test comes first so that the index stays within the path.
bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A thing with no words of its own (an episode card's face) is named by the words drawn beside it within its
// parent: "Episode 3, locked, Finish Episode 2 to unlock".
std::string nameFromBeside(const ScreenDescription& d, const DescribedThing& thing,
                           std::set<std::string>& naming) {
    std::string folder = folderOf(thing.path), name;
    for (const DescribedThing& t : d.things) {
        // Tappable neighbours are left out because they are controls with names of their own.
        if (&t == &thing || t.tappable || t.label.empty() || !under(t.path, folder)) continue;
        if (t.role == Role::Backdrop || t.role == Role::Shade) continue;
        name += (name.empty() ? "" : ", ") + t.label;
        // Noting the path here is what stops the announcer from saying these words a second time
        // as loose text.
        naming.insert(t.path);
    }
    return name;
}

// The result can still be empty, when nothing beside the thing has words; accessibleScreen() then
// falls back on the object's own name. A hotspot whose label yields no way words keeps its plain
// label.
std::string nameOf(const ScreenDescription& d, const DescribedThing& thing, std::set<std::string>& naming) {
    if (thing.label.empty()) return nameFromBeside(d, thing, naming);
    if (thing.role == Role::Hotspot)
        if (std::string way = goToWords(thing.label); !way.empty()) return way;
    if (thing.role == Role::Item) return "Pick up the " + thing.label;
    return thing.label;
}

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which bytes of non-English letters can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Boxes match when each side differs by less than one pixel: 10 and 10.9 agree, 10 and 11 do not.
bool sameBox(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.w - b.w) < 1 &&
           std::abs(a.h - b.h) < 1;
}

// The walkthrough's answer names the control to tap by that control's own name, so a listener can find it.
std::string answerNaming(const std::string& words, const DescribedThing& mark,
                         const AccessibleScreen& screen) {
    for (const AccessibleControl& c : screen.controls)
        if (!c.disabled && sameBox(c.drawn, mark.box))
            return lower(words).find(lower(c.name)) == std::string::npos ? words + ": " + c.name : words;
    return words;
}

}  // namespace

AccessibleScreen accessibleScreen(Stage& stage, const ScreenDescription& d) {
    AccessibleScreen screen;
    std::vector<TapTarget> targets = reachableTargets(stage);
    // The greyed controls are added before the sorting below, so they take their place in the
    // reading order instead of trailing at the end.
    for (const DescribedThing& t : d.things)  // a greyed control is heard too, as one that does nothing
        if (DisplayObject* o = t.role == Role::Unavailable ? stage.findPath(t.path) : nullptr)
            targets.push_back({o, t.box, t.box});
    for (const TapTarget* target : readingOrder(targets)) {
        const DescribedThing* thing = d.thingOf(target->object);
        if (!thing) continue;  // not drawn this frame
        AccessibleControl c;
        c.path = thing->path;
        c.name = nameOf(d, *thing, screen.naming);
        if (c.name.empty()) c.name = target->object->name;
        c.on = switchState(*target->object);
        c.disabled = thing->role == Role::Unavailable;
        c.hit = target->box;
        c.drawn = thing->box;
        screen.controls.push_back(std::move(c));
    }
    return screen;
}

std::vector<std::string> Announcer::next(const ScreenDescription& d, const AccessibleScreen& screen) {
    std::vector<std::string> say;
    // The title goes first, and only when it changes. An empty title is remembered too, so going
    // from a title to none and back says it again.
    if (!d.title.empty() && d.title != title) say.push_back(d.title);
    title = d.title;

    std::set<std::string> controls;
    for (const AccessibleControl& c : screen.controls) controls.insert(c.path);
    std::set<std::pair<std::string, std::string>> now;
    auto tell = [&](const std::string& path, const std::string& words) {
        // Every text met is put into the new set, even one that is not said. A line that stays on
        // screen is therefore said once, and one that vanishes for a frame and returns is said
        // again.
        if (words.empty() || !now.insert({path, words}).second || shown.contains({path, words})) return;
        // The same words at two paths are said once in a frame, though both paths are remembered.
        if (std::find(say.begin(), say.end(), words) == say.end()) say.push_back(words);
    };
    for (const DescribedThing& t : d.things)
        if (t.role == Role::Hint) tell(t.path, "Hint: " + answerNaming(t.label, t, screen));
    for (const DescribedText& text : d.texts) {
        const DescribedThing* thing = nullptr;
        for (const DescribedThing& t : d.things)
            if (t.path == text.path) thing = &t;
        // a control says its words when it is reached; a moving bar and the walkthrough's ring are told above
        if (controls.contains(text.path) || screen.naming.contains(text.path)) continue;
        if (thing &&
            (thing->role == Role::Indicator || thing->role == Role::Hint || thing->role == Role::Backdrop))
            continue;
        if (text.text == d.title) continue;
        tell(text.path, text.text);
    }
    // The set is replaced, not added to, so that texts gone from the screen are forgotten.
    shown = std::move(now);
    return say;
}

nlohmann::ordered_json toJson(const AccessibleScreen& screen, const std::vector<std::string>& say) {
    using J = nlohmann::ordered_json;
    // Made an array outright, so that a screen without controls gives [] and not null.
    J controls = J::array();
    for (const AccessibleControl& c : screen.controls)
        controls.push_back({
            {"path",     c.path                              },
            {"name",     c.name                              },
            {"on",       c.on ? J(*c.on) : J(nullptr)        },
            {"disabled", c.disabled                          },
            {"hit",      {c.hit.x, c.hit.y, c.hit.w, c.hit.h}}
        });
    return {
        {"controls", std::move(controls)},
        {"say",      say                }
    };
}

}  // namespace mirlox
