// A shell picture named by a misspelt key does not compile; the same line with the real key does.
#include "platform/display/picture_keys.h"

#ifndef MISSPELT
constexpr mirlox::PictureKey drawn = mirlox::PictureKey::stripCell;
#else
constexpr mirlox::PictureKey drawn = mirlox::PictureKey::stripCel;
#endif

static_assert(mirlox::manifestKey(drawn) == "strip cell");

int main() { return mirlox::artName(drawn).empty() ? 1 : 0; }
