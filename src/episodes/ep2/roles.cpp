// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep2.h"
#include "look.h"

namespace ep2 {
namespace {
using enum Obj;

using Role = mirlox::ObjectRole;

// Objects not listed here are ways to other views, or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {keyBtn,             0,   Role::pickup, keyInv            },
    {StoneBirdBtn202,    0,   Role::pickup, StoneBirdInv      },
    {wormBtn,            0,   Role::pickup, wormInv           },
    {nitkaBtn,           0,   Role::pickup, nitkaInv          },
    {tuchaBtn,           0,   Role::pickup, tuchaInv          },
    {anotherbirdBtn,     260, Role::pickup, anotherbirdInv    },
    {HeaadBtn,           0,   Role::pickup, heaaadInv         },
    {seedBtn,            0,   Role::pickup, seedInv           },
    {eye1Btn,            0,   Role::pickup, eyeInv            },
    {handBtn281,         0,   Role::pickup, handInv           },
    {lomBtn,             283, Role::pickup, lomInv            },
    {zontikBtn,          170, Role::pickup, zontikInv         },
    {telejkaBtn,         488, Role::pickup, telejkaInv        },
    {flyBtn,             409, Role::pickup, flyInv            },
    {svistockBtn,        426, Role::pickup, svistockInv       },
    {bankaBtn,           0,   Role::pickup, bankaInv          },
    {coinBtn,            432, Role::pickup, coinInv           },
    {fuelBtn,            442, Role::pickup, fuelInv           },
    {birddBtn,           0,   Role::pickup, anotherbirdInv    },
    {birdflyBtn,         446, Role::pickup, birdflyInv        },
    {ticketBtn,          457, Role::pickup, ticketInv         },
    {matchesBtn,         495, Role::pickup, matchesInv        },
    {handBtn220,         0,   Role::use,    handInv           },
    {nitkaaBtn,          0,   Role::use,    nitkaInv          },
    {wormmBtn,           0,   Role::use,    wormInv           },
    {StoneBirdBtn,       0,   Role::use,    StoneBirdInv      },
    {keeeyBtn,           0,   Role::use,    keyInv            },
    {heaadBtn,           0,   Role::use,    heaaadInv         },
    {tuchaaBtn,          0,   Role::use,    tuchaInv          },
    {seed1Btn,           0,   Role::use,    seedInv           },
    {eyeeBtn,            0,   Role::use,    eyeInv            },
    {anotherbirdBtn,     278, Role::use,    anotherbirdInv    },
    {birdflyBtn,         410, Role::use,    birdflyInv        },
    {coinBtn,            411, Role::use,    coinInv           },
    {anotherbirddBtn,    0,   Role::use,    anotherbirdInv    },
    {flyBtn,             445, Role::use,    flyInv            },
    {svistockBtn,        428, Role::use,    svistockInv       },
    {bankagreen1Btn,     0,   Role::use,    bankagreenInv     },
    {banka1Btn,          0,   Role::use,    bankaInv          },
    {fuelBtn,            439, Role::use,    fuelInv           },
    {lomBtn,             441, Role::use,    lomInv            },
    {matchesBtn,         452, Role::use,    matchesInv        },
    {ticketBtn,          461, Role::use,    ticketInv         },
    {telejkawithrockBtn, 0,   Role::use,    telejkawithrockInv},
    {telejkaBtn,         487, Role::use,    telejkaInv        },
    {zontikBtn,          494, Role::use,    zontikInv         },
};

}  // namespace

std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep2
