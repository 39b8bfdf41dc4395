// The design's 550 by 400 units fitted to the window, and the controls anchored to the window's edges.
#include "game_shell.h"

namespace mirlox {

// The design fills the window's height and is centred; on a window narrower than 11:8 it fills the width
// instead and is centred vertically, so nothing of it is cut. Every edge control follows the new margins.
void GameShell::onRes(int width, int height) {
    if (width <= 0 || height <= 0) return;  // a minimised window has no size to fit
    double s = height / 400.0;
    if (width * 400.0 < height * 550.0) s = width / 550.0;
    scaleX = scaleY = s;
    x = (width - 550 * s) / 2;
    y = (height - 400 * s) / 2;
    movedX = x / s;
    movedY = y / s;
    std::erase_if(anchors, [](const Anchor& a) { return a.object.expired(); });
    for (const Anchor& a : anchors) placeAnchored(a);
}

void GameShell::anchorLeft(DisplayObject& control, double designX) {
    anchor(control, Anchor::Edge::left, designX, 0);
}

void GameShell::anchorRight(DisplayObject& control, double designX) {
    anchor(control, Anchor::Edge::right, designX, 0);
}

void GameShell::coverScreen(DisplayObject& object, double parentX, double parentY) {
    anchor(object, Anchor::Edge::screen, parentX, parentY);
}

void GameShell::anchor(DisplayObject& object, Anchor::Edge edge, double ax, double ay) {
    std::erase_if(anchors,
                  [&](const Anchor& a) { return a.object.expired() || a.object.lock().get() == &object; });
    anchors.push_back({object.weak_from_this(), edge, ax, ay});
    placeAnchored(anchors.back());
}

void GameShell::placeAnchored(const Anchor& a) {
    auto o = a.object.lock();
    if (!o) return;
    switch (a.edge) {
        case Anchor::Edge::left:
            o->x = a.x - movedX;
            break;
        case Anchor::Edge::right:
            o->x = a.x + movedX;
            break;
        case Anchor::Edge::screen:
            o->bounds = {-movedX - a.x, -movedY - a.y, 550 + 2 * movedX, 400 + 2 * movedY};
            break;
    }
}

}  // namespace mirlox
