// The episode's words beyond the names: a line of story for each stop of the intro and the ending, what
// each paper says, and what using each item did.
#include "ep1.h"
#include "look.h"

namespace ep1 {
namespace {
using enum Obj;

constexpr mirlox::SceneCaption lines[] = {
    {1054, "A little flying machine hums over the green hills."     }, // intro
    {1072, "Cough, cough! The engine splutters."                    },
    {1090, "Down it goes, faster and faster..."                     },
    {1109, "Bump! A soft landing in the grass, more or less."       },
    {1127, "The tank is empty. Not a drop of fuel left."            },
    {1143, "Someone in the bushes is watching you."                 },
    {211,  "\"Fuel? Ask the guardian down below. Bring a ticket.\"" }, // papers
    {260,  "\"Cockroaches love a quiet jar. Feed them first.\""     },
    {1703, "\"Whistle by the post and the train will come.\""       },
    {267,  "The talker tries to speak, but a board covers its face."}, // the talker
    {1732, "Glug, glug: the tank is full again."                    }, // ending
    {1745, "The engine wakes with a happy purr."                    },
    {1903, "The cockroach waves a tiny goodbye."                    },
    {1916, "The talker comes running to see you off."               },
    {1929, "The fish guardian waves from its booth."                },
    {1987, "Wait! The cockroach climbs aboard after all."           },
    {2000, "Everyone waves from the machine."                       },
    {2013, "Up, up and away!"                                       },
    {2026, "Over the hills the two friends fly."                    },
    {2039, "Far away, a new adventure is waiting."                  },
};

constexpr mirlox::UseLine uses[] = {
    {tarakan1Inv,    0,   "The cockroach hops out and tucks in."    },
    {bankaInv,       264, "The jar waits by the burrow."            },
    {bankaInv,       502, "You fill the jar at the spring."         },
    {bankasvodoiInv, 0,   "You water the bed. Something stirs."     },
    {verevkaInv,     0,   "The rope hangs from the hook."           },
    {kanistraInv,    0,   "You pour the fuel into the tank."        },
    {lomInv,         0,   "Crack! The crowbar does its work."       },
    {lom1Inv,        0,   "Crack! The crowbar does its work."       },
    {keyInv,         0,   "The key turns with a click."             },
    {headInv,        0,   "The head fits its socket."               },
    {nitkaInv,       0,   "The thread goes into its socket."        },
    {doskiInv,       0,   "You fit the board to the talker's mouth."},
    {bugspreyInv,    0,   "Pssst! The spray clears the way."        },
    {ventilInv,      0,   "You screw the valve onto its stem."      },
    {svistockInv,    0,   "You blow the whistle. Wheee!"            },
    {ticketInv,      0,   "The guardian takes your ticket."         },
    {coinInv,        0,   "The coin drops in with a clink."         },
};

}  // namespace

std::span<const mirlox::SceneCaption> lineTable() { return lines; }

std::span<const mirlox::UseLine> useLineTable() { return uses; }

}  // namespace ep1
