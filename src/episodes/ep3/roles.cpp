// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

using mirlox::Role;

// Objects not listed here are ways to other views (the pepper and the butterfly themselves, the claw, the
// pot and the ladder on 311 among them), or props and slots as names.def places them.
constexpr mirlox::RoleRow rows[] = {
    {perchatkiBtn,     190, Role::Item,   perchatkiInv    },
    {perchatkiBtn,     255, Role::Target, perchatkiInv    },
    {pepperBtn,        258, Role::Target, pepperInv       },
    {fireHeadBtn,      259, Role::Item,   fireHeadInv     },
    {fireHeadBtn,      278, Role::Target, fireHeadInv     },
    {fireHeadBtn,      339, Role::Target, fireHeadInv     },
    {rastnlstnicaBtn,  277, Role::Item,   rastnlstnicaInv },
    {rastnlstnicaBtn,  284, Role::Target, rastnlstnicaInv },
    {smilBtn,          0,   Role::Item,   smilInv         },
    {smileBtn,         0,   Role::Target, smilInv         },
    {coinBtn,          288, Role::Item,   coinInv         },
    {coinBtn,          261, Role::Target, coinInv         },
    {musicvinylBtn,    0,   Role::Item,   musicvinylInv   },
    {VinylBtn,         0,   Role::Target, musicvinylInv   },
    {kostBtn,          296, Role::Item,   kostInv         },
    {kostBtn,          309, Role::Target, kostInv         },
    {birdheaddBtn,     285, Role::Item,   birdheaddInv    },
    {birdheaddBtn,     312, Role::Target, birdheaddInv    },
    {richagBtn,        316, Role::Item,   richagInv       },
    {richagBtn,        298, Role::Target, richagInv       },
    {keyBtn,           313, Role::Item,   keyInv          },
    {keyBtn,           327, Role::Target, keyInv          },
    {golovavodnayaBtn, 0,   Role::Item,   golovavodnayaInv},
    {golovaVodnayaBtn, 0,   Role::Target, golovavodnayaInv},
    {plugBtn,          336, Role::Item,   plugInv         },
    {plugBtn,          316, Role::Target, plugInv         },
    {svistockBtn,      936, Role::Item,   svistockInv     },
    {svistockBtn,      309, Role::Target, svistockInv     },
    {svistockBtn,      310, Role::Target, svistockInv     },
    {lomBtn,           390, Role::Item,   lomInv          },
    {lomBtn,           457, Role::Target, lomInv          },
    {bankaBtn390,      0,   Role::Item,   bankaInv        },
    {bankaBtn,         0,   Role::Target, bankaInv        },
    {rakushkaBtn,      393, Role::Item,   rakushkaInv     },
    {rakushkaBtn,      443, Role::Target, rakushkaInv     },
    {zubBtn,           499, Role::Item,   zubInv          },
    {zubBtn,           443, Role::Target, zubInv          },
    {lampochkaBtn,     517, Role::Item,   lampochkaInv    },
    {lampochkaBtn,     514, Role::Target, lampochkaInv    },
    {sachokBtn,        518, Role::Item,   sachokInv       },
    {sachokBtn,        513, Role::Target, sachokInv       },
    {babochkaBtn,      518, Role::Target, babochkaInv     },
    {faklBtn,          521, Role::Item,   fakelInv        },
    {faklBtn,          525, Role::Target, fakelInv        },
    {svetlyakBtn,      523, Role::Item,   svetlyakInv     },
    {svetlyakBtn,      520, Role::Target, svetlyakInv     },
    {toplivoBtn,       0,   Role::Item,   toplivoInv      },
    {kanistraBtn,      0,   Role::Target, toplivoInv      },
    {sklyankaBtn,      530, Role::Item,   sklyankaInv     },
    {sklyankaBtn,      531, Role::Target, sklyankaInv     },
    {sklyankaBtn,      528, Role::Target, sklyankafullInv },
};

}  // namespace

std::span<const mirlox::RoleRow> roleTable() { return rows; }

}  // namespace ep3
