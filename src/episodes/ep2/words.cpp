// The episode's words beyond the names: a line of story for each stop of the intro, and what using each
// item did.
#include "ep2.h"
#include "look.h"

namespace ep2 {
namespace {
using enum Obj;

constexpr mirlox::SceneCaption lines[] = {
    {1122, "Night falls over the hill with the old tower."       },
    {1141, "In the moonlight, a stone bird keeps watch."         },
    {1153, "Deep in its hole, a real bird is hiding."            },
    {1220, "Among the ruins stands a lift that goes nowhere yet."},
    {1252, "Morning comes. Time to find the way home."           },
};

constexpr mirlox::UseLine uses[] = {
    {handInv,            0, "The hand fits the lock like a glove."     },
    {nitkaInv,           0, "You tie the thread to the twig."          },
    {wormInv,            0, "The bird peeks out for the worm."         },
    {StoneBirdInv,       0, "The stone bird sits on its pedestal."     },
    {keyInv,             0, "The padlock springs open."                },
    {heaaadInv,          0, "You set the head on the mound."           },
    {tuchaInv,           0, "The cloud rains on the dry patch."        },
    {seedInv,            0, "You plant the seed."                      },
    {eyeInv,             0, "The scanner looks at the eye. Beep!"      },
    {anotherbirdInv,     0, "The bird settles into its nest."          },
    {birdflyInv,         0, "The bird-fly buzzes off."                 },
    {coinInv,            0, "The coin drops in with a clink."          },
    {flyInv,             0, "The fly goes where it is needed."         },
    {svistockInv,        0, "You blow the whistle. Wheee!"             },
    {bankagreenInv,      0, "The green liquid melts the thorns away."  },
    {bankaInv,           0, "You fill the jar at the tap."             },
    {fuelInv,            0, "You pour in the fuel."                    },
    {lomInv,             0, "Crack! The crowbar does its work."        },
    {matchesInv,         0, "You strike a match. Light!"               },
    {ticketInv,          0, "The ticket is taken."                     },
    {telejkawithrockInv, 0, "The cart with the rock presses the plate."},
    {telejkaInv,         0, "You set the cart on its way."             },
    {zontikInv,          0, "You open the umbrella."                   },
};

}  // namespace

std::span<const mirlox::SceneCaption> lineTable() { return lines; }

std::span<const mirlox::UseLine> useLineTable() { return uses; }
// No target has a line of its own yet: a tap that changes nothing is turned down plainly.
std::span<const mirlox::ThingLine> thingLineTable() { return {}; }

}  // namespace ep2
