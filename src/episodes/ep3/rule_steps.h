#pragma once
// The steps many rules of np3 share, for call() in the tables: a pickup offered, a button shown while its
// item is held, a picture by a flag, a jump decided by a flag.
#include "ep3.h"

namespace ep3 {

// A scene that offers an item wires its pickup button until the item has been taken, then hides it.
template <Flag taken, Obj button>
void offer(Ep3& e) {
    if (!e.has(taken))
        e.attach(button);
    else
        e.hide(button);
}

// A use button is offered while the player holds its item.
template <Obj button, Obj slot>
void showWhileHeld(Ep3& e) {
    e.show(button, e.shown(slot));
}

template <Obj object, Flag flag>
void showOnceSet(Ep3& e) {
    e.show(object, e.has(flag));
}

template <Obj object, Flag flag>
void hideOnceSet(Ep3& e) {
    e.show(object, !e.has(flag));
}

// A way that leads elsewhere once something has been done.
template <Flag flag, int ifSet, int ifNot>
void jumpBy(Ep3& e) {
    e.playFrom(e.has(flag) ? ifSet : ifNot);
}

}  // namespace ep3
