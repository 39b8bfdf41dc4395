// A role is one of the enumerators of roles.def: a misspelt one does not compile.
#include "platform/display/display_object.h"

void markAsWay(mirlox::DisplayObject& object) {
#ifndef MISSPELT
    object.role = mirlox::Role::Hotspot;
#else
    object.role = mirlox::Role::Hotpsot;
#endif
}
