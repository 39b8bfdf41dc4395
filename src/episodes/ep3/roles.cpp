// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

using Role = mirlox::ObjectRole;

// Objects not listed here are ways to other views (the pepper and the butterfly themselves, the claw, the
// pot and the ladder on 311 among them), or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {perchatkiBtn,     190, Role::pickup, perchatkiInv    },
    {perchatkiBtn,     255, Role::use,    perchatkiInv    },
    {pepperBtn,        258, Role::use,    pepperInv       },
    {fireHeadBtn,      259, Role::pickup, fireHeadInv     },
    {fireHeadBtn,      278, Role::use,    fireHeadInv     },
    {fireHeadBtn,      339, Role::use,    fireHeadInv     },
    {rastnlstnicaBtn,  277, Role::pickup, rastnlstnicaInv },
    {rastnlstnicaBtn,  284, Role::use,    rastnlstnicaInv },
    {smilBtn,          0,   Role::pickup, smilInv         },
    {smileBtn,         0,   Role::use,    smilInv         },
    {coinBtn,          288, Role::pickup, coinInv         },
    {coinBtn,          261, Role::use,    coinInv         },
    {musicvinylBtn,    0,   Role::pickup, musicvinylInv   },
    {VinylBtn,         0,   Role::use,    musicvinylInv   },
    {kostBtn,          296, Role::pickup, kostInv         },
    {kostBtn,          309, Role::use,    kostInv         },
    {birdheaddBtn,     285, Role::pickup, birdheaddInv    },
    {birdheaddBtn,     312, Role::use,    birdheaddInv    },
    {richagBtn,        316, Role::pickup, richagInv       },
    {richagBtn,        298, Role::use,    richagInv       },
    {keyBtn,           313, Role::pickup, keyInv          },
    {keyBtn,           327, Role::use,    keyInv          },
    {golovavodnayaBtn, 0,   Role::pickup, golovavodnayaInv},
    {golovaVodnayaBtn, 0,   Role::use,    golovavodnayaInv},
    {plugBtn,          336, Role::pickup, plugInv         },
    {plugBtn,          316, Role::use,    plugInv         },
    {svistockBtn,      936, Role::pickup, svistockInv     },
    {svistockBtn,      309, Role::use,    svistockInv     },
    {svistockBtn,      310, Role::use,    svistockInv     },
    {lomBtn,           390, Role::pickup, lomInv          },
    {lomBtn,           457, Role::use,    lomInv          },
    {bankaBtn390,      0,   Role::pickup, bankaInv        },
    {bankaBtn,         0,   Role::use,    bankaInv        },
    {rakushkaBtn,      393, Role::pickup, rakushkaInv     },
    {rakushkaBtn,      443, Role::use,    rakushkaInv     },
    {zubBtn,           499, Role::pickup, zubInv          },
    {zubBtn,           443, Role::use,    zubInv          },
    {lampochkaBtn,     517, Role::pickup, lampochkaInv    },
    {lampochkaBtn,     514, Role::use,    lampochkaInv    },
    {sachokBtn,        518, Role::pickup, sachokInv       },
    {sachokBtn,        513, Role::use,    sachokInv       },
    {babochkaBtn,      518, Role::use,    babochkaInv     },
    {faklBtn,          521, Role::pickup, fakelInv        },
    {faklBtn,          525, Role::use,    fakelInv        },
    {svetlyakBtn,      523, Role::pickup, svetlyakInv     },
    {svetlyakBtn,      520, Role::use,    svetlyakInv     },
    {toplivoBtn,       0,   Role::pickup, toplivoInv      },
    {kanistraBtn,      0,   Role::use,    toplivoInv      },
    {sklyankaBtn,      530, Role::pickup, sklyankaInv     },
    {sklyankaBtn,      531, Role::use,    sklyankaInv     },
    {sklyankaBtn,      528, Role::use,    sklyankafullInv },
};

}  // namespace

std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep3
