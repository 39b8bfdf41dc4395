#pragma once
// How each role is drawn and tapped: one row per role of roles.def, in its order, asked by the layout, the
// drawing and the front ends.
#include <cstddef>
#include <iterator>

#include "look.h"
#include "platform/display/role.h"

namespace mirlox {

// Where a shape's label may go, best first.
enum class LabelSpots {
    onIt,      // centred on it, else below, above, right or left of it
    bodyText,  // where it is written, at its box's top left
    heading,   // centred along its top
    title,     // a plate's title: along the top inside it, a line lower, else above it
    corners,   // a backdrop's name: its top left corner inside, else its top right
    badge,     // on it; a progress mark's word goes beside its disc (below, above, right or left)
    beside,    // right of it, else above, below or left
    quiet,     // centred along its top, else below it
    around,    // below, above, right or left, leaving what it marks free
};

struct RoleLook {
    Role role;
    // false: the role has no look of its own, and the object is drawn as what it is (a state button as a
    // button, a text field as text, a tappable object as a button, one with a caption as a prop), or else
    // only through its children
    bool ownLook = true;
    double labelSize = typeSize::label;  // its label's type size, in design units
    bool bold = false;                   // headings and controls
    LabelSpots labels = LabelSpots::onIt;
    bool wraps = false;         // body text, broken into lines within its box
    bool readAtLength = false;  // sentences (story, the how-to, the hint's words): larger for a finger
    bool platedLabel = false;   // its words stand on a plate of their own: they read over any picture
    bool raised = false;        // a raised plate: hides the labels under it; an overlay's shade lies under it
    bool keepsPicture = false;  // a control: the hotspot key leaves its picture, it is no thing of a scene
    bool namedByPointer = false;   // its picture says its name where the pointer rests or touched it
    bool movesWithClock = false;   // drawn anew every tick while it shows
    Colour tint = palette::frame;  // its plate's border, its area, its ring or its outline
    Colour ink = palette::ink;     // its label
};

// Each row names what its role has beyond the defaults above.
// clang-format off
inline constexpr RoleLook roleLooks[] = {
    {.role = Role::None, .ownLook = false},
    {.role = Role::Button, .bold = true, .keepsPicture = true,
     .tint = palette::button, .ink = palette::onButton},
    {.role = Role::Card, .bold = true, .labels = LabelSpots::title, .raised = true, .keepsPicture = true},
    // a panel's own words are a sentence: a story line, what a pickup or a use did, a card's note, a banner
    {.role = Role::Panel, .bold = true, .labels = LabelSpots::title, .readAtLength = true, .raised = true},
    {.role = Role::Hotspot, .namedByPointer = true, .tint = palette::hotspot},
    {.role = Role::Item, .namedByPointer = true, .tint = palette::item, .ink = palette::paper},
    {.role = Role::Slot, .namedByPointer = true, .tint = palette::slot},
    {.role = Role::Target, .namedByPointer = true, .tint = palette::target},
    {.role = Role::Prop, .labelSize = typeSize::prop, .namedByPointer = true, .tint = palette::prop},
    {.role = Role::Caption, .labelSize = typeSize::caption, .bold = true, .labels = LabelSpots::heading,
     .platedLabel = true},
    {.role = Role::Title, .labelSize = typeSize::title, .bold = true, .labels = LabelSpots::heading},
    {.role = Role::Text, .labelSize = typeSize::text, .labels = LabelSpots::bodyText, .wraps = true,
     .readAtLength = true},
    {.role = Role::Backdrop, .labelSize = typeSize::prop, .labels = LabelSpots::corners,
     .ink = palette::frame},
    {.role = Role::Indicator, .labelSize = typeSize::prop, .labels = LabelSpots::beside, .platedLabel = true,
     .movesWithClock = true, .tint = palette::prop},
    {.role = Role::Mark, .bold = true, .labels = LabelSpots::badge,
     .tint = palette::mark, .ink = palette::paper},
    {.role = Role::Shade, .tint = palette::shade},
    {.role = Role::Unavailable, .bold = true, .tint = palette::unavailable, .ink = palette::onUnavailable},
    {.role = Role::Hint, .labelSize = typeSize::prop, .labels = LabelSpots::around, .readAtLength = true,
     .movesWithClock = true, .tint = palette::hint},
    {.role = Role::Advice, .labelSize = typeSize::prop, .labels = LabelSpots::quiet, .platedLabel = true,
     .ink = palette::frame},
    {.role = Role::Achievement, .ownLook = false},
    {.role = Role::Animation, .ownLook = false},
    {.role = Role::Decoration, .ownLook = false},
};
// clang-format on

namespace roleLookCheck {
constexpr bool inRolesOrder() {
    for (std::size_t i = 0; i < roleCount && i < std::size(roleLooks); ++i)
        if (roleLooks[i].role != allRoles[i]) return false;
    return true;
}
}  // namespace roleLookCheck
static_assert(std::size(roleLooks) == roleCount,
              "every role of roles.def needs its row in roleLooks (frontend/role_looks.h), and only one");
static_assert(roleLookCheck::inRolesOrder(), "the rows of roleLooks follow the order of roles.def");

constexpr const RoleLook& lookOf(Role role) { return roleLooks[static_cast<std::size_t>(role)]; }

}  // namespace mirlox
