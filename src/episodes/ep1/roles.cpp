// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep1.h"
#include "look.h"

namespace ep1 {
namespace {
using enum Obj;

using mirlox::Role;

// Objects not listed here are ways to other views, or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {bankaBtn,            0,    Role::Item,   bankaInv      },
    {lomBtn2,             0,    Role::Item,   lomInv        },
    {verevkaBtn,          0,    Role::Item,   verevkaInv    },
    {svistockBtn,         0,    Role::Item,   svistockInv   },
    {doskiBtn,            0,    Role::Item,   doskiInv      },
    {keyBtn,              267,  Role::Item,   keyInv        },
    {ticketBtn,           0,    Role::Item,   ticketInv     },
    {HeadBtn,             0,    Role::Item,   headInv       },
    {bugspreyBtn,         0,    Role::Item,   bugspreyInv   },
    {ventilBtn,           0,    Role::Item,   ventilInv     },
    {nitkaBtn,            565,  Role::Item,   nitkaInv      },
    {coinBtn,             0,    Role::Item,   coinInv       },
    {kanistraBtn,         0,    Role::Item,   kanistraInv   },
    {bankaaaaBtn,         235,  Role::Target, tarakan1Inv   },
    {bankaaaaBtn,         1514, Role::Target, tarakan1Inv   },
    {bankaaaaBtn,         1522, Role::Target, tarakan1Inv   },
    {bankaaaaBtn,         264,  Role::Target, bankaInv      },
    {bankaaaaBtn,         502,  Role::Target, bankaInv      },
    {bankaaaaBtn,         509,  Role::Target, bankasvodoiInv},
    {bankaaaaBtn,         655,  Role::Target, bankasvodoiInv},
    {verBtn,              0,    Role::Target, verevkaInv    },
    {kanistraaBtn,        0,    Role::Target, kanistraInv   },
    {lomBtn,              0,    Role::Target, lomInv        },
    {keyBtn,              574,  Role::Target, keyInv        },
    {headBtn,             0,    Role::Target, headInv       },
    {nitkaBtn,            588,  Role::Target, nitkaInv      },
    {doskaaBtn,           0,    Role::Target, doskiInv      },
    {spreyBtn,            0,    Role::Target, bugspreyInv   },
    {VentilBtn,           0,    Role::Target, ventilInv     },
    {svistocksvistockBtn, 0,    Role::Target, svistockInv   },
    {tickettBtn,          0,    Role::Target, ticketInv     },
    {maskaBtn,            0,    Role::Target, coinInv       },
};

}  // namespace

std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep1
