// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep2.h"
#include "look.h"

namespace ep2 {
namespace {
using enum Obj;

using mirlox::Role;

// Objects not listed here are ways to other views, or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {keyBtn,             0,   Role::Item,   keyInv            },
    {StoneBirdBtn202,    0,   Role::Item,   StoneBirdInv      },
    {wormBtn,            0,   Role::Item,   wormInv           },
    {nitkaBtn,           0,   Role::Item,   nitkaInv          },
    {tuchaBtn,           0,   Role::Item,   tuchaInv          },
    {anotherbirdBtn,     260, Role::Item,   anotherbirdInv    },
    {HeaadBtn,           0,   Role::Item,   heaaadInv         },
    {seedBtn,            0,   Role::Item,   seedInv           },
    {eye1Btn,            0,   Role::Item,   eyeInv            },
    {handBtn281,         0,   Role::Item,   handInv           },
    {lomBtn,             283, Role::Item,   lomInv            },
    {zontikBtn,          170, Role::Item,   zontikInv         },
    {telejkaBtn,         488, Role::Item,   telejkaInv        },
    {flyBtn,             409, Role::Item,   flyInv            },
    {svistockBtn,        426, Role::Item,   svistockInv       },
    {bankaBtn,           0,   Role::Item,   bankaInv          },
    {coinBtn,            432, Role::Item,   coinInv           },
    {fuelBtn,            442, Role::Item,   fuelInv           },
    {birddBtn,           0,   Role::Item,   anotherbirdInv    },
    {birdflyBtn,         446, Role::Item,   birdflyInv        },
    {ticketBtn,          457, Role::Item,   ticketInv         },
    {matchesBtn,         495, Role::Item,   matchesInv        },
    {handBtn220,         0,   Role::Target, handInv           },
    {nitkaaBtn,          0,   Role::Target, nitkaInv          },
    {wormmBtn,           0,   Role::Target, wormInv           },
    {StoneBirdBtn,       0,   Role::Target, StoneBirdInv      },
    {keeeyBtn,           0,   Role::Target, keyInv            },
    {heaadBtn,           0,   Role::Target, heaaadInv         },
    {tuchaaBtn,          0,   Role::Target, tuchaInv          },
    {seed1Btn,           0,   Role::Target, seedInv           },
    {eyeeBtn,            0,   Role::Target, eyeInv            },
    {anotherbirdBtn,     278, Role::Target, anotherbirdInv    },
    {birdflyBtn,         410, Role::Target, birdflyInv        },
    {coinBtn,            411, Role::Target, coinInv           },
    {anotherbirddBtn,    0,   Role::Target, anotherbirdInv    },
    {flyBtn,             445, Role::Target, flyInv            },
    {svistockBtn,        428, Role::Target, svistockInv       },
    {bankagreen1Btn,     0,   Role::Target, bankagreenInv     },
    {banka1Btn,          0,   Role::Target, bankaInv          },
    {fuelBtn,            439, Role::Target, fuelInv           },
    {lomBtn,             441, Role::Target, lomInv            },
    {matchesBtn,         452, Role::Target, matchesInv        },
    {ticketBtn,          461, Role::Target, ticketInv         },
    {telejkawithrockBtn, 0,   Role::Target, telejkawithrockInv},
    {telejkaBtn,         487, Role::Target, telejkaInv        },
    {zontikBtn,          494, Role::Target, zontikInv         },
};

}  // namespace

// The second column is a frame, and 0 where the object has one role throughout. An object with two
// roles has a row for each, both with a frame: ticketBtn is an item at 457 and a target at 461,
// coinBtn an item at 432 and a target at 411. A new second use of an object listed with 0
// therefore needs frames on both rows. The slot of each item row is the one its pickup handler
// shows, so the two tables change together; anotherbirdInv serves two items and two targets. The
// span views static storage and stays valid throughout.
std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep2
