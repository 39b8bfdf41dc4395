#pragma once
// What the window shows of the episode: constant tables of names, words and roles, read by the look part.
#include "episode_look/look_rows.h"

namespace ep1 {

std::span<const mirlox::SceneCaption> captionTable();  // captions.cpp
std::span<const mirlox::ItemName> itemNameTable();     // captions.cpp
std::span<const mirlox::ItemName> thingNameTable();    // captions.cpp
std::span<const mirlox::SceneCaption> lineTable();     // words.cpp
std::span<const mirlox::UseLine> useLineTable();       // words.cpp
std::span<const mirlox::ThingLine> thingLineTable();   // words.cpp
std::span<const mirlox::RoleRow> roleTable();          // roles.cpp

inline mirlox::PackageLook look() { return {captionTable(), itemNameTable(), roleTable(), "ep1", thingNameTable(), lineTable(), useLineTable(), thingLineTable()}; }

}  // namespace ep1
