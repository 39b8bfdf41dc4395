/*
 * Builds the shell's display objects and ties callbacks to their taps and presses. The makers set
 * name, place, role and text and return a shared object, which the caller still has to add to a
 * parent. Callbacks go into the object's own signals and run only for events that name that object
 * as target.
 */
#include "ui.h"

#include "game_shell.h"

namespace mirlox {
namespace {
void place(DisplayObject& o, Box at) {
    o.x = at.x;
    o.y = at.y;
    // The position lives in x and y alone: {-80, 12, 72, 36} gives x -80, y 12 and bounds {0, 0,
    // 72, 36}.
    o.bounds = {0, 0, at.w, at.h};
}
}  // namespace

std::shared_ptr<DisplayObject> group(std::string name, double x, double y) {
    auto g = std::make_shared<DisplayObject>(std::move(name));
    g->x = x;
    g->y = y;
    return g;
}

std::shared_ptr<StateButton> button(std::string name, Box at, std::string label) {
    auto b = std::make_shared<StateButton>(std::move(name));
    place(*b, at);
    b->role = Role::Button;
    // Copied first, because the next line moves the string away.
    b->caption = label;
    b->label = std::move(label);
    return b;
}

std::shared_ptr<TextField> text(std::string name, Box at, std::string content) {
    auto t = std::make_shared<TextField>(std::move(name), std::move(content));
    place(*t, at);
    t->role = Role::Text;
    t->tapsIgnored = true;
    return t;
}

std::shared_ptr<DisplayObject> picture(std::string name, Box at, Role role, std::string caption) {
    auto p = std::make_shared<DisplayObject>(std::move(name));
    place(*p, at);
    p->role = role;
    p->caption = std::move(caption);
    p->tapsIgnored = true;
    return p;
}

std::shared_ptr<DisplayObject> panel(std::string name, Box at) {
    auto p = std::make_shared<DisplayObject>(std::move(name));
    place(*p, at);
    p->role = Role::Panel;
    return p;
}

void onTap(DisplayObject& object, std::function<void()> fn) {
    // A tap reported with another object as target, such as a child, does not run fn.
    object.tapped.add("tap", [&object, fn = std::move(fn)](DisplayObject& target) {
        if (&target == &object) fn();
    });
}

std::shared_ptr<DisplayObject> shade(GameShell& shell) {
    auto s = std::make_shared<DisplayObject>("shade_mc");
    s->role = Role::Shade;
    shell.coverScreen(*s, 275, 0);
    return s;
}

std::shared_ptr<StateButton> linkButton(GameShell& shell, std::string name, Box at, std::string label,
                                        const std::string& link) {
    auto b = button(std::move(name), at, std::move(label));
    if (link.empty()) {
        b->role = Role::Unavailable;
        return b;
    }
    // The link is copied because the parameter is only a reference and the tap comes later; the
    // shell is held by reference and must outlive the button.
    onTap(*b, [&shell, link] {
        shell.playSound(ShellCue::click);
        shell.openLink(link);
    });
    return b;
}

void onPress(DisplayObject& object, std::function<void()> fn) {
    object.pressed.add("press", [&object, fn = std::move(fn)](DisplayObject& target) {
        if (&target == &object) fn();
    });
}

void removeFromParent(DisplayObject& object) {
    if (auto* holder = object.parent()) holder->removeChild(object);
}

}  // namespace mirlox
