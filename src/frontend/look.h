#pragma once
// The game's own look without art: the roles objects can carry, the palette and the type sizes.
//
// An object's `role` says what it is to the player, and the front end draws it by that role:
//   "button"     a control: a filled plate with its label; the default for a state button
//   "card"       an episode card: a white face with its caption as a title along the top
//   "panel"      an overlay or a framed area: a raised plate with its caption as a title
//   "hotspot"    a way somewhere on a scene: an outlined area labelled with where it leads (its caption)
//   "item"       something to pick up: a gold token with the item's name
//   "slot"       an inventory slot: a box in the strip with the held item's name
//   "target"     a place to use an item on: a dashed green outline with its caption
//   "prop"       a scene prop: a small tag with its caption
//   "caption"    a scene's or screen's heading: large text
//   "title"      the game's title: the largest text
//   "text"       body text; the default for a text field
//   "backdrop"   an area's background: its bounds filled with a soft colour chosen by its caption
//   "indicator"  loading or progress: a thin bar with a moving highlight and its caption beside it
//   "mark"       a badge: "finished" a green disc with a tick, "locked" a grey disc with a lock (each with
//   its
//                caption beside it), any other caption in a red badge, a switch's cross if none
//   "shade"      an overlay's dimmed backdrop over the whole window, taking the taps beside its panel
//   "unavailable" a control that does nothing now (a link that is not set): a greyed plate with its label
//   "hint"       the walkthrough's next step: a ring that pulses around what it marks, its words below
//   "advice"     a quiet line of advice (how to speed up a long animation): small muted text, centred on its
//   box
// An object without a role is drawn as a button when it takes taps, as a prop when it has a caption, and
// otherwise only through its children.
#include <cstdint>
#include <string_view>

namespace mirlox {

enum class Role {
    None,
    Button,
    Card,
    Panel,
    Hotspot,
    Item,
    Slot,
    Target,
    Prop,
    Caption,
    Title,
    Text,
    Backdrop,
    Indicator,
    Mark,
    Shade,
    Unavailable,
    Hint,
    Advice
};

Role roleNamed(std::string_view name);  // Role::None for an empty or unknown name
std::string_view roleWord(Role role);   // the word roleNamed() takes; empty for Role::None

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
constexpr Colour hotspot{224, 122, 46};
constexpr Colour item{242, 193, 78};
constexpr Colour slot{138, 143, 168};
constexpr Colour target{46, 158, 107};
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
