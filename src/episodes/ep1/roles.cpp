// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep1.h"
#include "look.h"

namespace ep1 {
namespace {
using enum Obj;

using Role = mirlox::ObjectRole;

// Objects not listed here are ways to other views, or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {bankaBtn,            0,    Role::pickup, bankaInv      },
    {lomBtn2,             0,    Role::pickup, lomInv        },
    {verevkaBtn,          0,    Role::pickup, verevkaInv    },
    {svistockBtn,         0,    Role::pickup, svistockInv   },
    {doskiBtn,            0,    Role::pickup, doskiInv      },
    {keyBtn,              267,  Role::pickup, keyInv        },
    {ticketBtn,           0,    Role::pickup, ticketInv     },
    {HeadBtn,             0,    Role::pickup, headInv       },
    {bugspreyBtn,         0,    Role::pickup, bugspreyInv   },
    {ventilBtn,           0,    Role::pickup, ventilInv     },
    {nitkaBtn,            565,  Role::pickup, nitkaInv      },
    {coinBtn,             0,    Role::pickup, coinInv       },
    {kanistraBtn,         0,    Role::pickup, kanistraInv   },
    {bankaaaaBtn,         235,  Role::use,    tarakan1Inv   },
    {bankaaaaBtn,         1514, Role::use,    tarakan1Inv   },
    {bankaaaaBtn,         1522, Role::use,    tarakan1Inv   },
    {bankaaaaBtn,         264,  Role::use,    bankaInv      },
    {bankaaaaBtn,         502,  Role::use,    bankaInv      },
    {bankaaaaBtn,         509,  Role::use,    bankasvodoiInv},
    {bankaaaaBtn,         655,  Role::use,    bankasvodoiInv},
    {verBtn,              0,    Role::use,    verevkaInv    },
    {kanistraaBtn,        0,    Role::use,    kanistraInv   },
    {lomBtn,              0,    Role::use,    lomInv        },
    {keyBtn,              574,  Role::use,    keyInv        },
    {headBtn,             0,    Role::use,    headInv       },
    {nitkaBtn,            588,  Role::use,    nitkaInv      },
    {doskaaBtn,           0,    Role::use,    doskiInv      },
    {spreyBtn,            0,    Role::use,    bugspreyInv   },
    {VentilBtn,           0,    Role::use,    ventilInv     },
    {svistocksvistockBtn, 0,    Role::use,    svistockInv   },
    {tickettBtn,          0,    Role::use,    ticketInv     },
    {maskaBtn,            0,    Role::use,    coinInv       },
};

}  // namespace

std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep1
