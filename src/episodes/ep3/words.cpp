// The episode's words beyond the names: a line of story for each stop of the intro and the ending, what
// the note says, and what using each item did.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

constexpr mirlox::SceneCaption lines[] = {
    {1463, "At dusk, a small island rises from the sea."       }, // intro
    {1477, "A sealed gate stands shut in the night."           },
    {1518, "Steps lead down to the shore. Let's look around."  },
    {937,  "\"Fire and water sleep in stone. Wake them both.\""}, // the note
    {1637, "The pool lights up from below."                    }, // ending
    {1704, "In the cave, the flowers open one by one."         },
    {2160, "The gate swings open to the sea."                  },
    {2176, "The sun rises over the island. Well done!"         },
};

constexpr mirlox::UseLine uses[] = {
    {perchatkiInv,     0, "With the gloves on, you can grab it."  },
    {pepperInv,        0, "A pinch of pepper. Atchoo!"            },
    {fireHeadInv,      0, "The fire head glows in its place."     },
    {rastnlstnicaInv,  0, "You set up the ladder."                },
    {smilInv,          0, "The sad face smiles again."            },
    {coinInv,          0, "The coin drops in with a clink."       },
    {musicvinylInv,    0, "The record plays a merry tune."        },
    {kostInv,          0, "You hand over the bone."               },
    {birdheaddInv,     0, "The bird's head goes back in place."   },
    {richagInv,        0, "You fit the lever."                    },
    {keyInv,           0, "The key turns with a click."           },
    {golovavodnayaInv, 0, "The water head fills its niche."       },
    {plugInv,          0, "You push the plug in."                 },
    {lomInv,           0, "Crack! The crowbar does its work."     },
    {bankaInv,         0, "The claw closes around the jar."       },
    {rakushkaInv,      0, "You give the shell."                   },
    {zubInv,           0, "You give the tooth."                   },
    {lampochkaInv,     0, "The light bulb lights up."             },
    {sachokInv,        0, "Swish! The net catches something."     },
    {babochkaInv,      0, "The butterfly flutters off."           },
    {fakelInv,         0, "The torch lights the way."             },
    {svetlyakInv,      0, "The firefly glows in the dark."        },
    {toplivoInv,       0, "The wilted flower drinks and perks up."},
    {sklyankaInv,      0, "You fill the vial."                    },
    {sklyankafullInv,  0, "You pour out the vial."                },
    {svistockInv,      0, "You blow the whistle. Wheee!"          },
};

}  // namespace

std::span<const mirlox::SceneCaption> lineTable() { return lines; }

std::span<const mirlox::UseLine> useLineTable() { return uses; }
// No target has a line of its own yet: a tap that changes nothing is turned down plainly.
std::span<const mirlox::ThingLine> thingLineTable() { return {}; }

}  // namespace ep3
