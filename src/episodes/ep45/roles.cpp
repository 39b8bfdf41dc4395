// What each tappable object is to the player, for the window: a way to another view, an item to pick up,
// or a spot to use an item on; with the item's slot where there is one.
#include "ep45.h"
#include "episode_runtime/role_table.h"

namespace ep45 {
namespace {
using enum Obj;

using RoleRow = mirlox::RoleRow<Obj, Role>;

// Objects not listed here are ways to other views, or props and slots as names.def places them.
constexpr RoleRow rows[] = {
    {bumagasparolemBtn,  53,  Role::pickup, bumagasparolemInv},
    {fuelBtn,            56,  Role::pickup, kanistraInv      },
    {paswordhandBtn,     59,  Role::pickup, rukabezparolyaInv},
    {zavodnoikluchBtn,   114, Role::pickup, zavodnoikluchInv },
    {podushkaBtn,        115, Role::pickup, podushkaInv      },
    {baloonBtn,          122, Role::pickup, sharikgolovaInv  },
    {toporrBtn,          126, Role::pickup, toporInv         },
    {protivogazBtn,      129, Role::pickup, protivogazInv    },
    {pulttBtn,           135, Role::pickup, pultInv          },
    {smellymeatBtn142,   142, Role::pickup, smellymeatInv    },
    {foodBtn,            148, Role::pickup, edaforkyesInv    },
    {konservniynojBtn,   155, Role::pickup, konservniynojInv },
    {kluchzubastiyBtn,   159, Role::pickup, kluchzubastiyInv },
    {rukapyatBtn,        177, Role::pickup, rukasparolemInv  },
    {btn2Btn,            179, Role::pickup, knopkatwoInv     },
    {koshak,             183, Role::pickup, koshaksteplomInv },
    {pticaskranomBtn,    185, Role::pickup, pticaskranomInv  },
    {lopataBtn,          189, Role::pickup, lopataInv        },
    {fariBtn,            192, Role::pickup, fariInv          },
    {palkaBtn,           210, Role::pickup, palkaInv         },
    {zvezdaBtn,          446, Role::pickup, zvezdaInv        },
    {pillsBtn,           450, Role::pickup, pillsInv         },
    {medBtn,             457, Role::pickup, medInv           },
    {medBtn,             476, Role::pickup, medInv           },
    {skotchBtn,          499, Role::pickup, skotchInv        },
    {plakatBtn,          506, Role::pickup, plakatInv        },
    {sotaBtn,            624, Role::pickup, sotaInv          },
    {hatBtn,             625, Role::pickup, hatInv           },
    {pencilBtn,          664, Role::pickup, pencilInv        },
    {osinoegnezdoBtn667, 667, Role::pickup, osinoegnezdoInv  },
    {probkaBtn,          671, Role::pickup, probkaInv        },
    {budilnikBtn675,     675, Role::pickup, budilnikInv      },
    {ukazatelBtn,        681, Role::pickup, ukazatelInv      },
    {korobkaBtn,         682, Role::pickup, korobkaInv       },
    {nojniciBtn682,      682, Role::pickup, nojniciInv       },
    {lomBtn,             688, Role::pickup, lomInv           },
    {chelustBtn,         691, Role::pickup, chelustInv       },
    {nojniciBtn,         696, Role::pickup, nojniciInv       },
    {tarakaniyusBtn,     700, Role::pickup, tarakaniyusInv   },
    {amuletBtn,          702, Role::pickup, amuletInv        },
    {kojaBtn,            706, Role::pickup, kojaInv          },
    {tazikBtn,           712, Role::pickup, tazikInv         },
    {tazikslunoiBtn,     716, Role::pickup, tazikslunoiInv   },
    {lunavolduBtn,       827, Role::pickup, lunaInv          },
    {pticaskranomBtn,    59,  Role::use,    pticaskranomInv  },
    {pultBtn,            144, Role::use,    pultInv          },
    {btn2Btn,            146, Role::use,    knopkatwoInv     },
    {btn2Btn,            145, Role::use,    knopkatwoInv     },
    {btn2Btn,            147, Role::use,    knopkatwoInv     },
    {btn2Btn,            148, Role::use,    knopkatwoInv     },
    {btn2Btn,            51,  Role::use,    knopkatwoInv     },
    {smellymeatBtn149,   149, Role::use,    smellymeatInv    },
    {zavodnoyclyuchBtn,  58,  Role::use,    zavodnoikluchInv },
    {lopataBtn,          120, Role::use,    lopataInv        },
    {fariBtn,            193, Role::use,    fariInv          },
    {fariBtn,            617, Role::use,    fariInv          },
    {toporBtn,           124, Role::use,    toporInv         },
    {sharikgolovaBtn,    132, Role::use,    sharikgolovaInv  },
    {toplivoBtn,         896, Role::use,    kanistraInv      },
    {keyBtn,             153, Role::use,    kluchzubastiyInv },
    {parolBtn,           176, Role::use,    bumagasparolemInv},
    {rukabezparolyaBtn,  178, Role::use,    rukabezparolyaInv},
    {handBtn,            110, Role::use,    rukasparolemInv  },
    {podushkaInvBtn,     113, Role::use,    podushkaInv      },
    {kotBtn,             184, Role::use,    koshaksteplomInv },
    {protivogazBtn,      137, Role::use,    protivogazInv    },
    {edaforkyesBtn,      156, Role::use,    edaforkyesInv    },
    {konservniynojBtn,   158, Role::use,    konservniynojInv },
    {palkaBtn,           445, Role::use,    palkaInv         },
    {starBtn,            451, Role::use,    zvezdaInv        },
    {starBtn,            452, Role::use,    zvezdaInv        },
    {tazikslunoiBtn,     475, Role::use,    tazikslunoiInv   },
    {tazikBtn,           714, Role::use,    tazikInv         },
    {hatBtn,             480, Role::use,    hatInv           },
    {skotchBtn,          684, Role::use,    skotchInv        },
    {medBtn,             498, Role::use,    medInv           },
    {zakritieglazaBtn,   638, Role::use,    pillsInv         },
    {ukazatellBtn,       669, Role::use,    ukazatelInv      },
    {korobkaBtn674,      674, Role::use,    korobkaInv       },
    {nojniciBtn,         705, Role::use,    nojniciInv       },
    {lunaBtn,            709, Role::use,    lunaInv          },
    {tarakaniyusBtn,     715, Role::use,    tarakaniyusInv   },
    {budilnikBtn,        689, Role::use,    budilnikInv      },
    {sotaBtn,            623, Role::use,    sotaInv          },
    {probkaBtn666,       666, Role::use,    probkaInv        },
    {osinoegnezdoBtn622, 622, Role::use,    osinoegnezdoInv  },
    {chelustBtn,         627, Role::use,    chelustInv       },
    {pencilBtn,          680, Role::use,    pencilInv        },
    {plakatBtn,          693, Role::use,    plakatInv        },
    {lomBtn,             698, Role::use,    lomInv           },
    {kojaBtn701,         701, Role::use,    kojaInv          },
};

// A row is keyed by the object together with the frame, because neither is enough alone. One
// object can change its role between frames: palkaBtn is a pickup on 210 and a use on 445. One
// frame can hold several rows: 682 has the pickups korobkaBtn and nojniciBtn682, and 59 has both a
// pickup and a use. No pair of object and frame is listed twice; keep it so when adding a row, or
// one pair would have two answers. This is a constant at namespace scope, so static initialisers
// in other source files must not count on it being built before they run.
const mirlox::RoleTable<Obj, Role> table{packageNames, rows};

}  // namespace

// The frame must be the one on which the object is being shown, since it can decide the answer:
// the rows make fariBtn a pickup on 192 but a use on 193 and 617, so a stale frame would turn
// picking up into using. An object that keeps its role over several frames still needs a row for
// each, as btn2Btn has for its use on 51, 145, 146, 147 and 148, beside its pickup on 179. The
// call takes nothing but object and frame, so whether the player holds the item, or has used it
// already, is for the caller to settle.
Role roleOf(Obj object, int frame) { return table.roleOf(object, frame); }

// The answer names the item's slot, not the object tapped, and the two names need not be alike:
// toplivoBtn on 896 goes with kanistraInv, and zakritieglazaBtn on 638 with pillsInv. Pickup and
// use meet in this value: fuelBtn on 56 gives the same kanistraInv that toplivoBtn later asks for.
// Several pickups can lead to one slot, as medBtn does on 457 and 476, so an item cannot be traced
// back to a single place. The result is optional because some objects have no slot; check it
// before reading it. The use lines in words.cpp are listed under these same slot names.
std::optional<Obj> itemOf(Obj object, int frame) { return table.itemOf(object, frame); }

}  // namespace ep45
