#pragma once
// The game's own look without art: the palette and the type sizes. What each role looks like and how it takes
// taps stands in role_looks.h.
#include <cstdint>

namespace mirlox {

struct Colour {
    std::uint8_t r, g, b, a = 255;
};

namespace palette {
constexpr Colour stage{244, 241, 234};  // the design's own ground
constexpr Colour ink{42, 45, 58};       // text on light ground
constexpr Colour paper{255, 255, 255};
constexpr Colour frame{58, 63, 88};
constexpr Colour shadow{0, 0, 0, 40};
constexpr Colour button{61, 111, 182};
constexpr Colour buttonOver{90, 139, 209};
constexpr Colour buttonDown{44, 83, 144};
constexpr Colour onButton{255, 255, 255};
// The hotspot key's kinds and the walkthrough's mark: told apart by every eye, colour-blind ones too (each
// pair 40 or more apart in CIELAB under each kind of colour blindness), and 3:1 against the plain grounds and
// the paper rim they are drawn with (tests/frontend/key_colours_test.cpp checks both).
constexpr Colour hotspot{225, 54, 12};  // ways: vermilion, a solid frame
constexpr Colour item{145, 37, 164};    // items: plum, a round token
constexpr Colour slot{138, 143, 168};
constexpr Colour target{44, 128, 110};  // places to use an item: teal, a dashed frame
constexpr Colour hint{119, 0, 252};     // the walkthrough's mark: violet, a pulsing ring
constexpr Colour prop{217, 212, 199};
constexpr Colour mark{200, 69, 60};
constexpr Colour finished{46, 140, 87};   // the finished mark
constexpr Colour locked{96, 100, 118};    // the closed mark
constexpr Colour shade{20, 22, 32, 120};  // behind an overlay
constexpr Colour unavailable{196, 198, 206};
constexpr Colour onUnavailable{128, 131, 145};
constexpr Colour focus{255, 176, 0};
constexpr Colour backdrops[] = {
    {214, 226, 214},
    {220, 214, 232},
    {232, 222, 205},
    {205, 222, 232},
    {232, 210, 210},
    {222, 230, 200}
};
}  // namespace palette

// Sizes in design units; a design unit is as many pixels as the object's scale makes it.
namespace typeSize {
constexpr double title = 30, caption = 14, label = 10, text = 11, prop = 8;
}
constexpr double minTapUnits = 22;  // 44 pixels at the default window, where the design is doubled

}  // namespace mirlox
