// What the window shows of the episode's words: a title for every scene, named as the place it shows (an intro or
// ending stop by what happens), and a name for every item and thing, written from docs/story/ep3.md.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

// A title depends on the frame alone, so a scene that changes with progress gets a new title by
// having a second frame: 309 is the hungry dog, 310 the dog with its bone. In the arrival and the
// bone and pot tables, the frames that stop have a title here, while those that just play on, such
// as 174, 207 or 729, have none; give a new stop its row. Rows are grouped by area in the order of
// the story, so the numbers jump about, as from 192 to 936 and back to 200.
constexpr mirlox::SceneCaption captions[] = {
    {1463, "An island at dusk"            }, // intro
    {1477, "The sealed gate at night"     },
    {1518, "Steps down to the shore"      },
    {171,  "The shore below the steps"    }, // arrival, gloves and whistle
    {172,  "The crossing on the sand"     },
    {173,  "The side way into the dunes"  },
    {175,  "The dune path"                },
    {182,  "By the tide pools"            },
    {190,  "The flat rock"                },
    {191,  "The junction of four ways"    },
    {192,  "The low walls"                },
    {936,  "The old stump"                },
    {937,  "The note on the post"         },
    {200,  "The hill path"                }, // the head
    {257,  "The big stone head"           },
    {258,  "Face to face with the head"   },
    {259,  "On the head's plinth"         },
    {296,  "The foot of the plinth"       },
    {230,  "The garden gate"              }, // pepper
    {253,  "The stream crossing"          },
    {254,  "The pepper patch"             },
    {255,  "The prickly bush"             },
    {256,  "The picked bush"              },
    {262,  "The upper terrace"            }, // ladder
    {269,  "Below the vine wall"          },
    {277,  "The foot of the vine wall"    },
    {260,  "The old machine"              }, // coin
    {261,  "The machine's slot"           },
    {291,  "The machine's tray"           },
    {286,  "The sad face's wall"          }, // smiley
    {287,  "The sad face"                 },
    {288,  "The smiling face"             },
    {215,  "The courtyard gate"           }, // record
    {245,  "The bandstand"                },
    {289,  "The record player"            },
    {290,  "The record spinning"          },
    {292,  "By the record player"         },
    {297,  "By the playing record"        },
    {278,  "The thorny passage"           }, // fire head and ladder use
    {279,  "The burnt passage"            },
    {281,  "The junction by the wall"     },
    {282,  "The high wall"                },
    {283,  "The ladder on the wall"       },
    {284,  "The foot of the high wall"    },
    {295,  "Beyond the wall"              },
    {285,  "The stone shelf"              }, // lever
    {293,  "The socket by the chasm"      },
    {294,  "Down into the chasm"          },
    {298,  "The lever's socket"           },
    {299,  "The ledge path"               },
    {307,  "The wall with the shelf"      },
    {318,  "The bridge to the tower"      },
    {326,  "The tower door"               }, // key
    {327,  "The tower's lock"             },
    {328,  "The water head's pedestal"    },
    {333,  "Inside the tower"             },
    {308,  "The way to the dog's yard"    }, // bone and whistle use
    {309,  "The hungry dog"               },
    {310,  "The dog with its bone"        },
    {311,  "The pot on the terrace"       }, // pot
    {332,  "The dry pot"                  },
    {335,  "The ledge above the pot"      },
    {336,  "The box on the ledge"         },
    {312,  "The headless stone bird"      }, // bird's head
    {313,  "The stone bird"               },
    {314,  "The path to the pump house"   }, // lever pickup
    {315,  "Before the pump house"        },
    {316,  "Inside the pump house"        },
    {329,  "The humming machine"          },
    {330,  "The way up to the gate"       }, // the two heads
    {331,  "The gate of fire and water"   },
    {337,  "The blue socket"              },
    {338,  "The water head in place"      },
    {339,  "The red socket"               },
    {340,  "The fire head in place"       },
    {341,  "The gate opened"              },
    {342,  "Through the gate"             },
    {343,  "The steps down into the caves"},
    {344,  "The cave hall"                }, // second area entry
    {528,  "The dark pool"                },
    {351,  "The first fork"               }, // paths
    {394,  "The crystal tunnel"           },
    {395,  "The second fork"              },
    {402,  "The third fork"               },
    {417,  "The fourth fork"              },
    {432,  "The end of the tunnel"        },
    {366,  "The end of the passage"       }, // crowbar and jar
    {389,  "The ledge in the rock"        },
    {390,  "On the rock ledge"            },
    {391,  "The claw's pool"              }, // claw
    {392,  "The great claw"               },
    {393,  "The claw with the jar"        },
    {381,  "The frog's pad"               }, // frog
    {520,  "The frog"                     },
    {524,  "The sleeping frog"            },
    {516,  "Behind the frog"              }, // net and fuel
    {517,  "The floor behind the frog"    },
    {518,  "The glass jar's nook"         },
    {527,  "The glowing jar"              },
    {519,  "The wilted flower"            }, // flower
    {530,  "The flower in bloom"          },
    {512,  "The dark lamp"                }, // butterfly
    {513,  "The butterfly by the lamp"    },
    {514,  "The lamp's socket"            },
    {515,  "The lamp alight"              },
    {521,  "The torch on the wall"        }, // torch and firefly
    {522,  "The tunnel past the torch"    },
    {523,  "The firefly's crack"          },
    {440,  "The cold cauldron"            }, // fire and potion
    {443,  "Into the cauldron"            },
    {444,  "Beside the cauldron"          },
    {445,  "The fire under the cauldron"  },
    {525,  "The firewood"                 },
    {531,  "The potion"                   },
    {938,  "Behind the cauldron"          },
    {939,  "The drawings on the wall"     },
    {457,  "The stone jaw"                }, // tooth
    {497,  "The opened jaw"               },
    {498,  "The way to the jaw"           },
    {499,  "The tooth in the jaw"         },
    {1637, "The pool lights up"           }, // ending
    {1704, "The flowers open"             },
    {2160, "The gate opens to the sea"    },
    {2176, "Sunrise over the island"      },
    {2551, "The end"                      },
};

// Keys here are the held objects, the Inv names, and a held item is called the same in whatever
// scene it is carried. The rows therefore leave out the frame that the table of things below
// writes in full. An item that changes its state is a separate object with a row of its own:
// sklyankaInv is the vial and sklyankafullInv the full vial. Mind the spelling, since
// golovavodnayaInv is all lower case before its ending, while the button for the same item is
// golovaVodnayaBtn. Names are in lower case and without an article, unlike the scene titles.
constexpr mirlox::ItemName itemNames[] = {
    {perchatkiInv,     "gloves"      },
    {pepperInv,        "pepper"      },
    {fireHeadInv,      "fire head"   },
    {rastnlstnicaInv,  "ladder"      },
    {smilInv,          "smiley"      },
    {coinInv,          "coin"        },
    {musicvinylInv,    "music record"},
    {kostInv,          "bone"        },
    {birdheaddInv,     "bird's head" },
    {richagInv,        "lever"       },
    {keyInv,           "key"         },
    {golovavodnayaInv, "water head"  },
    {plugInv,          "plug"        },
    {lomInv,           "crowbar"     },
    {bankaInv,         "jar"         },
    {rakushkaInv,      "shell"       },
    {sachokInv,        "net"         },
    {babochkaInv,      "butterfly"   },
    {sklyankaInv,      "vial"        },
    {zubInv,           "tooth"       },
    {toplivoInv,       "fuel"        },
    {svetlyakInv,      "firefly"     },
    {fakelInv,         "torch"       },
    {lampochkaInv,     "light bulb"  },
    {sklyankafullInv,  "full vial"   },
    {svistockInv,      "whistle"     },
};

// What the props, characters and things a scene shows are called.
constexpr mirlox::ItemName thingNames[] = {
    {bankaBtn391,      "jar",                 0  },
    {headd,            "big stone head",      0  },
    {lstnca,           "vine ladder",         0  },
    {ognnayagolova,    "fire head",           0  },
    {rakushkaBtn391,   "shell",               0  },
    {richagBtn293,     "lever in its socket", 0  },
    {smill,            "smiling face",        0  },
    {vodnayagolova,    "water head",          0  },
    {perchatkiBtn,     "prickly bush",        255}, // the use targets, each named as the thing it is
    {pepperBtn,        "stone head's nose",   258},
    {fireHeadBtn,      "thorny brambles",     278},
    {fireHeadBtn,      "red socket",          339},
    {rastnlstnicaBtn,  "high wall",           284},
    {smileBtn,         "sad face",            0  },
    {coinBtn,          "coin slot",           261},
    {VinylBtn,         "record player",       0  },
    {kostBtn,          "hungry dog",          309},
    {svistockBtn,      "old post",            309},
    {svistockBtn,      "old post",            310},
    {birdheaddBtn,     "headless stone bird", 312},
    {richagBtn,        "empty socket",        298},
    {keyBtn,           "keyhole",             327},
    {golovaVodnayaBtn, "dry pot",             332},
    {golovaVodnayaBtn, "blue socket",         337},
    {plugBtn,          "empty wall socket",   316},
    {lomBtn,           "stone jaw",           457},
    {bankaBtn,         "great claw",          0  },
    {zubBtn,           "bubbling cauldron",   443},
    {rakushkaBtn,      "bubbling cauldron",   443},
    {lampochkaBtn,     "empty lamp",          514},
    {sachokBtn,        "butterfly",           513},
    {babochkaBtn,      "glass jar",           518},
    {faklBtn,          "firewood",            525},
    {svetlyakBtn,      "big frog",            520},
    {kanistraBtn,      "wilted flower",       0  },
    {sklyankaBtn,      "potion",              531},
    {sklyankaBtn,      "dark pool",           528},
    {pepperBtn,        "red pepper",          255}, // ways that come back to their own scene
    {babochkaBtn,      "butterfly's wings",   513},
    {s457,             "jaw's teeth",         0  },
};

}  // namespace

// A thing has to be looked up by object and frame together, because a use target is named after
// what it stands for in that scene. golovaVodnayaBtn is the dry pot on 332 and the blue socket on
// 337; by object alone, the socket would be called a pot. The frame also keeps a target's name
// away from the scene where the same button is a pickup: plugBtn is the wall socket on 316 but the
// plug itself on 336. Rows with 0 belong to objects that appear once in the table. An object with
// one name on two frames needs two rows, as svistockBtn has.
std::span<const mirlox::ItemName> thingNameTable() { return thingNames; }

// The caller gets a read-only view of the static array, which stays valid for the whole run and
// follows the array's length when rows are added. Since the rows are not sorted by frame, a search
// has to walk through them; a binary search would go wrong at the start, where 1518 is followed by
// 171. It must also expect to find nothing, because frames that playback merely passes through,
// such as 189 and 222, have no row.
std::span<const mirlox::SceneCaption> captionTable() { return captions; }

// This has the same return type as thingNameTable, so the compiler will not notice if the two are
// exchanged. Use this one for what the player carries and the other for what a scene shows:
// kostInv gives the bone here, while kostBtn on 309 gives the hungry dog there. A new item that
// can be both carried and used needs a row in each table, one under its Inv object and one under
// its button.
std::span<const mirlox::ItemName> itemNameTable() { return itemNames; }

}  // namespace ep3
