// What the window shows while the episode has no art: a caption for every scene, a name for every item.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

constexpr mirlox::SceneCaption captions[] = {
    {1463, "Intro: the first words"        }, // intro
    {1477, "Intro: the second words"       },
    {1518, "Intro: the last words"         },
    {171,  "Arrival"                       }, // arrival, gloves and whistle
    {172,  "The first crossing"            },
    {173,  "A look down the side way"      },
    {175,  "On the way to the gloves"      },
    {182,  "Before the gloves"             },
    {190,  "The gloves"                    },
    {191,  "The junction of four ways"     },
    {192,  "Between the junctions"         },
    {936,  "The whistle"                   },
    {937,  "Paper by the whistle"          },
    {200,  "The way to the head"           }, // the head
    {257,  "The head"                      },
    {258,  "The head's mouth"              },
    {259,  "The fire head"                 },
    {296,  "The bone"                      },
    {230,  "The way to the pepper"         }, // pepper
    {253,  "The pepper's crossing"         },
    {254,  "Before the pepper"             },
    {255,  "The pepper"                    },
    {256,  "Where the pepper was"          },
    {262,  "The way to the ladder"         }, // ladder
    {269,  "Below the ladder"              },
    {277,  "The ladder"                    },
    {260,  "The machine"                   }, // coin
    {261,  "The machine's slot"            },
    {291,  "The music record"              },
    {286,  "The sad face"                  }, // smiley
    {287,  "The sad face up close"         },
    {288,  "The coin"                      },
    {215,  "The way to the player"         }, // record
    {245,  "Before the player"             },
    {289,  "The record player"             },
    {290,  "The record playing"            },
    {292,  "By the record player"          },
    {297,  "By the playing record"         },
    {278,  "The fire head's socket"        }, // fire head and ladder use
    {279,  "Past the fire head"            },
    {281,  "The junction by the wall"      },
    {282,  "The wall"                      },
    {283,  "Over the wall"                 },
    {284,  "The ladder's place"            },
    {295,  "Beyond the wall"               },
    {285,  "The smiley and the bird's head"}, // lever
    {293,  "The lever's socket"            },
    {294,  "A look down from the socket"   },
    {298,  "The socket up close"           },
    {299,  "The way round the socket"      },
    {307,  "By the smiley"                 },
    {318,  "The opened way"                },
    {326,  "The locked door"               }, // key
    {327,  "The lock"                      },
    {328,  "The water head"                },
    {333,  "Behind the door"               },
    {308,  "The way to the dog"            }, // bone and whistle use
    {309,  "The hungry dog"                },
    {310,  "The dog with its bone"         },
    {311,  "The pot"                       }, // pot
    {332,  "The dry pot"                   },
    {335,  "Up the ladder from the pot"    },
    {336,  "The plug"                      },
    {312,  "The bird's socket"             }, // bird's head
    {313,  "The key"                       },
    {314,  "The way to the lever"          }, // lever pickup
    {315,  "Before the lever"              },
    {316,  "The lever"                     },
    {329,  "The plug in place"             },
    {330,  "The way to the heads"          }, // the two heads
    {331,  "The two sockets"               },
    {337,  "The water head's socket"       },
    {338,  "The water head in place"       },
    {339,  "The fire head's socket"        },
    {340,  "The fire head in place"        },
    {341,  "The opened gate"               },
    {342,  "Through the gate"              },
    {343,  "The way into the second area"  },
    {344,  "The second area"               }, // second area entry
    {528,  "The pool"                      },
    {351,  "The first fork"                }, // paths
    {394,  "On the path"                   },
    {395,  "The second fork"               },
    {402,  "The third fork"                },
    {417,  "The fourth fork"               },
    {432,  "The end of the path"           },
    {366,  "The end of the passage"        }, // crowbar and jar
    {389,  "The way to the crowbar"        },
    {390,  "The crowbar and the jar"       },
    {391,  "The claw"                      }, // claw
    {392,  "The claw up close"             },
    {393,  "The shell"                     },
    {381,  "The frog"                      }, // frog
    {520,  "The frog up close"             },
    {524,  "The sleeping frog"             },
    {516,  "Behind the frog"               }, // net and fuel
    {517,  "The light bulb"                },
    {518,  "The net"                       },
    {527,  "The fuel"                      },
    {519,  "The flower"                    }, // flower
    {530,  "The vial"                      },
    {512,  "The dark lamp"                 }, // butterfly
    {513,  "The butterfly"                 },
    {514,  "The lamp's socket"             },
    {515,  "The lamp alight"               },
    {521,  "The torch"                     }, // torch and firefly
    {522,  "Past the torch"                },
    {523,  "The firefly"                   },
    {440,  "The cold cauldron"             }, // fire and potion
    {443,  "Into the cauldron"             },
    {444,  "Beside the cauldron"           },
    {445,  "The fire under the cauldron"   },
    {525,  "The firewood"                  },
    {531,  "The potion"                    },
    {938,  "Behind the cauldron"           },
    {939,  "Behind the cauldron, nearer"   },
    {457,  "The jaw"                       }, // tooth
    {497,  "The opened jaw"                },
    {498,  "The way to the jaw"            },
    {499,  "The tooth"                     },
    {1637, "Ending: the first words"       }, // ending
    {1704, "Ending: the second words"      },
    {2160, "Ending: the third words"       },
    {2176, "Ending: the last words"        },
    {2551, "The end"                       },
};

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
    {bankaBtn391,    "jar"                },
    {headd,          "big stone head"     },
    {lstnca,         "ladder"             },
    {ognnayagolova,  "fire head"          },
    {rakushkaBtn391, "shell"              },
    {richagBtn293,   "lever in its socket"},
    {smill,          "smiling face"       },
    {vodnayagolova,  "water head"         },
};

}  // namespace

std::span<const mirlox::ItemName> thingNameTable() { return thingNames; }

std::span<const mirlox::SceneCaption> captionTable() { return captions; }

std::span<const mirlox::ItemName> itemNameTable() { return itemNames; }

}  // namespace ep3
