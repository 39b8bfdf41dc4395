// What the window shows while the episode has no art: a caption for every scene, a name for every item.
#include "ep1.h"
#include "look.h"

namespace ep1 {
namespace {
using enum Obj;

// Rows are grouped by area and not sorted by frame: 1143 is followed by 210, and 594 by 235. A
// lookup must therefore not assume rising numbers, as a binary search would. In the two areas
// beyond the rope and by the canister, each frame with a stops rule has a caption, and the frames
// that only jump back, such as 284 or 418, have none. Nothing in this file checks that, so a new
// view needs its row added by hand. Views that replace each other after a step have a caption
// each, as 301 and 302 do.
constexpr mirlox::SceneCaption captions[] = {
    {1054, "Intro: the first words"       }, // intro
    {1072, "Intro: the second words"      },
    {1090, "Intro: the third words"       },
    {1109, "Intro: the fourth words"      },
    {1127, "Intro: the fifth words"       },
    {1143, "Intro: the last words"        },
    {210,  "The junction"                 }, // starting area
    {211,  "Paper close-up"               },
    {212,  "The first view"               },
    {219,  "The second view"              },
    {259,  "The jar"                      },
    {260,  "Paper by the jar"             },
    {262,  "The crowbar"                  },
    {593,  "The rope"                     },
    {594,  "Where the rope was"           },
    {235,  "The cockroach"                }, // cockroach area
    {1522, "The cockroach close up"       },
    {250,  "The cockroach junction"       },
    {258,  "The rope's place"             },
    {364,  "The cockroach runs off"       },
    {401,  "Down the pit: the whistle"    },
    {1703, "Paper by the whistle"         },
    {277,  "The canister place"           }, // canister area
    {1240, "The canister place, nearer"   },
    {292,  "On the way to the boards"     },
    {300,  "The boards"                   },
    {301,  "Boards to break"              },
    {302,  "The broken boards"            },
    {303,  "Past the boards"              },
    {341,  "The device with three sockets"},
    {356,  "The way to the catch"         },
    {264,  "The cockroach to catch"       },
    {265,  "After the catch"              },
    {574,  "The key socket"               },
    {580,  "The head socket"              },
    {588,  "The thread socket"            },
    {592,  "The ticket"                   },
    {403,  "Beyond the rope"              }, // area beyond the rope
    {404,  "The first crossing"           },
    {411,  "By the box"                   },
    {426,  "Further on"                   },
    {441,  "The talker's path"            },
    {266,  "The box"                      },
    {511,  "The head in the box"          },
    {267,  "The talker"                   },
    {456,  "The second path"              },
    {464,  "A creaking walk"              },
    {465,  "The valve crossing"           },
    {466,  "The four ways"                },
    {467,  "Along the wall"               },
    {468,  "Along the wall, further"      },
    {469,  "Near the spray"               },
    {470,  "The spray crossing"           },
    {477,  "A side look"                  },
    {492,  "Before the spray"             },
    {268,  "The spray's corner"           },
    {269,  "The insect spray"             },
    {500,  "The way to the water"         },
    {501,  "Nearer the water"             },
    {502,  "The water"                    },
    {504,  "The insects' way"             },
    {505,  "The insects"                  },
    {506,  "The insects up close"         },
    {507,  "The valve"                    },
    {544,  "The valve place"              },
    {554,  "The fitted valve"             },
    {508,  "The sprout"                   }, // sprout area
    {509,  "Watering place"               },
    {655,  "Watering place, other side"   },
    {510,  "The grown sprout"             },
    {527,  "Beside the sprout"            },
    {528,  "Further beside"               },
    {535,  "Far side"                     },
    {556,  "Up the sprout"                },
    {557,  "The whistle place"            },
    {633,  "The whistle place, other side"},
    {558,  "The way to the thread"        },
    {559,  "Nearer the thread"            },
    {565,  "The thread"                   },
    {573,  "Where the thread was"         },
    {673,  "Towards the guardian"         }, // guardian and fire area
    {681,  "The fish guardian"            },
    {682,  "The guardian's window"        },
    {693,  "The guardian's other window"  },
    {702,  "Past the guardian"            },
    {703,  "The teleport hall"            },
    {704,  "The teleport"                 },
    {705,  "After the teleport"           },
    {712,  "On to the fire"               },
    {720,  "Near the fire"                },
    {721,  "The fire junction"            },
    {722,  "The mask"                     },
    {723,  "Beside the mask"              },
    {724,  "The fire"                     },
    {725,  "The fire, nearer"             },
    {726,  "The fire dies down"           },
    {727,  "The coin"                     },
    {728,  "The canister"                 },
    {1732, "The ending"                   }, // ending
    {1745, "The ending goes on"           },
    {1903, "Ending: the first words"      },
    {1916, "Ending: the second words"     },
    {1929, "Ending: the third words"      },
    {1987, "Ending: the fourth words"     },
    {2000, "Ending: the fifth words"      },
    {2013, "Ending: the sixth words"      },
    {2026, "Ending: the seventh words"    },
    {2039, "Ending: the last words"       },
    {2285, "The end"                      },
};

// The keys are inventory slots, and the text is not unique: bankaInv and banka1Inv are both a jar,
// lomInv and lom1Inv both a crowbar. A name therefore cannot be used to find its slot. An item
// that changes has a slot for each state: filling the jar on frame 502 hides bankaInv and shows
// bankasvodoiInv, and the catch on 264 swaps bankaInv for tarakan1Inv. A new state needs its own
// slot and its own row here.
constexpr mirlox::ItemName itemNames[] = {
    {bankaInv,       "jar"                 },
    {banka1Inv,      "jar"                 },
    {tarakan1Inv,    "cockroach in the jar"},
    {lomInv,         "crowbar"             },
    {lom1Inv,        "crowbar"             },
    {doskiInv,       "boards"              },
    {verevkaInv,     "rope"                },
    {headInv,        "head"                },
    {nitkaInv,       "thread"              },
    {bugspreyInv,    "insect spray"        },
    {bankasvodoiInv, "jar of water"        },
    {ventilInv,      "valve"               },
    {keyInv,         "key"                 },
    {svistockInv,    "whistle"             },
    {kanistraInv,    "canister"            },
    {coinInv,        "coin"                },
    {ticketInv,      "ticket"              },
};

// What the props, characters and things a scene shows are called.
constexpr mirlox::ItemName thingNames[] = {
    {Symbol182_238, "train"                       },
    {dooooski,      "boards nailed over the way"  },
    {doskaonface,   "board over the talker's face"},
    {haand,         "hand"                        },
    {heaad,         "broken box"                  },
    {rostock,       "grown sprout"                },
    {spreyInvBtn,   "insect spray"                },
    {talk,          "talker"                      },
    {tarakananim,   "little cockroach"            },
    {tarakanbooy,   "cockroach"                   },
    {tartrigger,    "rustling grass"              },
    {yamaBtn,       "pit"                         },
    {veeentil,      "fitted valve"                },
    {tarakannBtn,   "cockroach"                   },
};

}  // namespace

// The names for objects in the scenes, kept apart from the inventory names; no object has a row in
// both tables. The two functions return the same type, so the compiler would not notice if a
// caller mixed them up. Here too the text is not unique, since tarakanbooy and tarakannBtn are
// both called cockroach.
std::span<const mirlox::ItemName> thingNameTable() { return thingNames; }

// The span only points at the table and copies nothing. That holds for the whole run, because the
// array is a constant at namespace scope; a table built inside the function would be gone when it
// returned. The rows come out in the order written above, grouped by area.
std::span<const mirlox::SceneCaption> captionTable() { return captions; }

// The span takes its length from the array, so a row added to the table reaches callers with no
// count to update.
std::span<const mirlox::ItemName> itemNameTable() { return itemNames; }

}  // namespace ep1
