// What the window shows while the episode has no art: a caption for every scene, a name for every item.
#include "ep2.h"
#include "look.h"

namespace ep2 {
namespace {
using enum Obj;

// Captions are keyed by the frame on which the timeline rests. The last group shows the pattern:
// it has the ten frames that stop in the cart area, 463 to 496, while 486, 782, 990 and 1040,
// which jump on at once, have no row. A new stop therefore needs a new row here. The order follows
// the way through the areas, not the numbers: 200 comes before 199, and 170 follows 490. Each
// frame is listed once. The numbers belong to this episode alone: 211 is the lift here, while in
// ep1 it is a paper.
constexpr mirlox::SceneCaption captions[] = {
    {1122, "Intro: the first words"       }, // intro
    {1141, "Intro: the second words"      },
    {1153, "Intro: the third words"       },
    {1220, "Intro: the fourth words"      },
    {1252, "Intro: the last words"        },
    {198,  "The first scene"              }, // starting area
    {200,  "On the way to the key"        },
    {199,  "The key"                      },
    {201,  "The junction"                 },
    {202,  "The stone bird"               },
    {203,  "The worm"                     },
    {204,  "Before the lift"              },
    {211,  "The lift"                     },
    {219,  "Beside the lift"              },
    {220,  "The lift's lock"              },
    {221,  "The second junction"          },
    {1275, "A close look"                 },
    {1276, "Another close look"           },
    {222,  "The third junction"           },
    {229,  "On the way to the stone bird" },
    {237,  "The bird's place"             },
    {238,  "The crossroads"               },
    {239,  "The stone bird's place"       },
    {240,  "The thread"                   },
    {242,  "The cloud"                    },
    {250,  "Before the tree area"         },
    {258,  "Between the worm and the tree"},
    {260,  "The other bird"               },
    {261,  "The tree junction"            }, // tree area
    {262,  "Before the lock"              },
    {263,  "The lock"                     },
    {264,  "The head"                     },
    {265,  "The scanner junction"         },
    {266,  "The tree and the professor"   },
    {267,  "On the way to the tree"       },
    {268,  "The tree's place"             },
    {269,  "The tree grows"               },
    {270,  "The seed"                     },
    {271,  "The professor"                },
    {272,  "The seed bed"                 },
    {273,  "The eye"                      },
    {274,  "On the way to the scanner"    },
    {275,  "The eye scanner"              },
    {276,  "The cat"                      },
    {277,  "Nearer the cat"               },
    {278,  "The hungry cat"               },
    {279,  "Past the cat"                 },
    {490,  "On the way to the umbrella"   },
    {170,  "The umbrella"                 },
    {488,  "The cart"                     },
    {282,  "The top of the lift"          }, // corridor area
    {283,  "The crowbar"                  },
    {284,  "The corridor"                 },
    {291,  "The corridor: the slot door"  },
    {305,  "The corridor: the fly's door" },
    {327,  "The corridor: the cat-spider" },
    {334,  "The corridor, further"        },
    {349,  "The corridor: the figure"     },
    {357,  "The corridor bends"           },
    {364,  "The corridor, deeper"         },
    {379,  "The corridor's fork"          },
    {394,  "The way to the generator"     },
    {408,  "The way to the five doors"    },
    {409,  "The fly"                      },
    {410,  "The cat-spider"               },
    {411,  "The coin slot"                },
    {412,  "The figure"                   },
    {413,  "The five doors"               },
    {422,  "A side room"                  },
    {1277, "A side room, close up"        },
    {423,  "The button"                   },
    {425,  "On the way to the whistle"    },
    {426,  "The whistle"                  },
    {427,  "The jar"                      },
    {443,  "The second bird"              },
    {444,  "The figure's head"            },
    {445,  "The figure's body"            },
    {446,  "The bird-fly"                 },
    {447,  "Past the cat-spider"          },
    {424,  "The cockroach's shadow"       }, // generator area
    {428,  "The cockroach"                },
    {429,  "The door"                     },
    {430,  "On the way to the sprouts"    },
    {431,  "The sprouts"                  },
    {432,  "The coin"                     },
    {433,  "Behind the door"              },
    {434,  "The generator hall"           },
    {436,  "On the way to the tap"        },
    {437,  "The tap"                      },
    {438,  "Before the generator"         },
    {439,  "The generator"                },
    {440,  "Before the box"               },
    {441,  "The box"                      },
    {442,  "The fuel"                     },
    {449,  "The ticket hall"              }, // ticket area
    {456,  "On the way to the ticket"     },
    {457,  "The ticket"                   },
    {459,  "On the way to the gate"       },
    {458,  "Before the gate"              },
    {461,  "The gate"                     },
    {451,  "The frozen way"               },
    {452,  "The frost"                    },
    {453,  "A frozen corner"              },
    {455,  "The thawed way"               },
    {454,  "Below the hand"               },
    {280,  "The hand up high"             },
    {281,  "The hand"                     },
    {464,  "The cart junction"            }, // cart area
    {465,  "The rock's place"             },
    {478,  "Past the rock"                },
    {487,  "The rock"                     },
    {491,  "On the way to the frost"      },
    {493,  "On the way to the rain"       },
    {494,  "The rain"                     },
    {495,  "The matches"                  },
    {496,  "Where the rain was"           },
    {463,  "A look back"                  },
};

// Names belong to slots, so a thing that changes its state in the player's hands has one slot and
// one name for each state. The cart shows how: on 487 the cart area hides telejkaInv and shows
// telejkawithrockInv, and the name goes from "cart" to "cart with the rock". The jar has such a
// pair in bankaInv and bankagreenInv. The names are written in lower case without an article,
// unlike the captions, which stand as lines of their own. The slots are each listed once; a second
// row for one would leave its name open to doubt.
constexpr mirlox::ItemName itemNames[] = {
    {bankaInv,           "jar"               },
    {lomInv,             "crowbar"           },
    {nitkaInv,           "thread"            },
    {matchesInv,         "matches"           },
    {keyInv,             "key"               },
    {svistockInv,        "whistle"           },
    {coinInv,            "coin"              },
    {ticketInv,          "ticket"            },
    {zontikInv,          "umbrella"          },
    {eyeInv,             "eye"               },
    {StoneBirdInv,       "stone bird"        },
    {tuchaInv,           "cloud"             },
    {wormInv,            "worm"              },
    {anotherbirdInv,     "bird"              },
    {heaaadInv,          "head"              },
    {seedInv,            "seed"              },
    {handInv,            "hand"              },
    {flyInv,             "fly"               },
    {birdflyInv,         "bird-fly"          },
    {bankagreenInv,      "jar with liquid"   },
    {fuelInv,            "fuel"              },
    {telejkaInv,         "cart"              },
    {telejkawithrockInv, "cart with the rock"},
};

// What the props, characters and things a scene shows are called.
constexpr mirlox::ItemName thingNames[] = {
    {birdh,       "bird peeking out"  },
    {dojd,        "rain"              },
    {nitkaa,      "thread on the twig"},
    {seed1,       "planted seed"      },
    {seedheadBtn, "seed head"         },
    {wormm,       "worm"              },
};

}  // namespace

// A thing in the scene and the item in the slot are different objects, so their names are kept
// apart: nitkaa is "thread on the twig" here, while nitkaInv is "thread" among the items. wormm
// and wormInv happen to have the same name, and a change to one does not reach the other. This
// table has the same element type as itemNames, so returning the wrong one of the two would still
// compile.
std::span<const mirlox::ItemName> thingNameTable() { return thingNames; }

// The table is constexpr and has static storage, so the span stays valid however long a caller
// keeps it. Its length comes from the array, so a row can be added without changing a count
// anywhere in this file.
std::span<const mirlox::SceneCaption> captionTable() { return captions; }

// Returns the names for slots only. Props and characters come from thingNameTable, and a lookup
// that should cover both has to ask both tables, since no object is listed in each of them.
std::span<const mirlox::ItemName> itemNameTable() { return itemNames; }

}  // namespace ep2
