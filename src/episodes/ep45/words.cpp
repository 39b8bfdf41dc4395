// The episodes' words beyond the names: a line of story for each stop of the intro and the ending and for a
// few key scenes, what using each item did, and what each use target says when no rule acts. Episode 4's are
// written from its story, docs/story/ep4.md, episode 5's from docs/story/ep5.md.
#include "ep45.h"
#include "look.h"

namespace ep45 {
namespace {
using enum Obj;

// The rows do not run in number order: 1498 is followed by 6, and 193 stands before 151. They
// follow the two stories instead, episode 4 first, so a search of this table must not count on
// sorted numbers. One table serves both episodes and a row does not say which it belongs to, so a
// number may stand here once only. Each of the 26 is different now, and a new row has to keep
// that. The array takes its length from its rows, so a row can be added or dropped without
// changing a count anywhere.
constexpr mirlox::SceneCaption lines[] = {
    {1454, "A little robot rolls along the night road, far from home."             }, // episode 4's intro
    {1472, "Oops! It tumbles into the scrapyard and rolls into a field."           },
    {1498, "You find it there, its eyes smashed. A new friend, in need of help."   },
    {6,    "The robot cannot see a thing. Somewhere here are new eyes for it."     }, // episode 4's key scenes
    {193,  "The robot waits by its hole in the field, its eyes smashed."           },
    {151,  "A cold little bird sits by the dying fire, right in the way."          },
    {153,  "Headlights, locked in the stone palm! The lock has teeth."             },
    {93,   "Someone lived here. Perhaps a toothy key is kept inside."              },
    {112,  "A nest with a cold egg. Something here needs warmth."                  },
    {137,  "What a smell! Nobody could breathe in here without help."              },
    {146,  "The device hums awake. Its buttons change what it shows."              },
    {159,  "The toothy key! Now for the lock in the stone palm."                   },
    {192,  "Headlights: just the size of a robot's eyes."                          },
    {1815, "The robot blinks, and sees. Its new eyes light up the night."          }, // episode 4's ending
    {194,  "Your friend the little robot wants to go home, through the old portal."}, // episode 5
    {620,  "The stone wall has no door at all, only an empty post beside it."      },
    {218,  "The portal sleeps. Moon and whisker wake it, the old tales say."       },
    {479,  "A head frozen in the ice, shivering too hard to let anyone by."        },
    {619,  "A grumpy man guards his porch and the lane beyond it."                 },
    {456,  "The star shines, and the way over the hill lies open."                 },
    {707,  "The portal's arch, and over it an empty socket shaped like the moon."  },
    {810,  "The portal hums awake. Now it wants something alive to touch it."      },
    {826,  "Together you step through the portal."                                 }, // ending
    {1216, "Flying high over the snowy hills."                                     },
    {1237, "Below, the lights of a village twinkle."                               },
    {1306, "Friends by the fire, safe and warm. The end."                          },
};

// Each row is keyed by the item used, not by what it is used on, and no item has two rows. The
// second value is 0 throughout, while the target table below puts numbers there to tell two texts
// for one target apart: fariBtn has one line under 193 and another under 617. These lines tell
// what has just happened, while the target lines tell what is still lacking, so the two should
// agree: fariInv makes the robot see, and both fariBtn lines say that it cannot. The names come
// from Obj through the using enum above, so a misspelt one does not compile.
constexpr mirlox::UseLine uses[] = {
    {pticaskranomInv,   0, "The bird with a tap hops onto its perch and sings."             },
    {pultInv,           0, "Click! The device hums awake."                                  },
    {knopkatwoInv,      0, "The second button clicks into place."                           },
    {smellymeatInv,     0, "Phew! The meat goes in the trough. Something crawls out to eat."},
    {zavodnoikluchInv,  0, "You wind the clock door: tick, tick, tick... it swings open."   },
    {lopataInv,         0, "You dig and dig: the robot is out of the earth."                },
    {fariInv,           0, "The headlights click in: the robot blinks, and sees!"           },
    {toporInv,          0, "Chop! The axe cuts the log in two."                             },
    {sharikgolovaInv,   0, "The balloon head sits on the scarecrow's neck. It smiles."      },
    {kanistraInv,       0, "You pour the fuel on the embers: the fire blazes up!"           },
    {kluchzubastiyInv,  0, "The toothy key bites into the lock: the palm opens."            },
    {bumagasparolemInv, 0, "You type the password. The stone hand opens!"                   },
    {rukabezparolyaInv, 0, "The metal hand fits the stone wrist."                           },
    {rukasparolemInv,   0, "The scanner reads the hand. Beep!"                              },
    {podushkaInv,       0, "The pillow in the basket, a nudge: the key drops in softly."    },
    {koshaksteplomInv,  0, "The warm cat curls up around the egg. Crack!"                   },
    {protivogazInv,     0, "With the gas mask on, you can breathe."                         },
    {edaforkyesInv,     0, "You fill the cat's bowl. The cat forgets the tin."              },
    {konservniynojInv,  0, "You open the tin: something glints inside."                     },
    {palkaInv,          0, "You poke with the stick."                                       },
    {zvezdaInv,         0, "The star fits its socket."                                      },
    {tazikslunoiInv,    0, "The basin holds the moon."                                      },
    {tazikInv,          0, "You set down the basin."                                        },
    {hatInv,            0, "You hand over the hat."                                         },
    {skotchInv,         0, "You tape it up."                                                },
    {medInv,            0, "A drop of honey. Sweet!"                                        },
    {pillsInv,          0, "The pills work: eyes wide open!"                                },
    {ukazatelInv,       0, "The pointer shows the way."                                     },
    {korobkaInv,        0, "You stand the box on the spot."                                 },
    {nojniciInv,        0, "Snip! The scissors cut."                                        },
    {lunaInv,           0, "The moon fits its socket."                                      },
    {tarakaniyusInv,    0, "You use the cockroach's whisker."                               },
    {budilnikInv,       0, "Rrring! The alarm clock goes off."                              },
    {sotaInv,           0, "You give the honeycomb."                                        },
    {probkaInv,         0, "You plug the hole with the cork."                               },
    {osinoegnezdoInv,   0, "You hang the wasp nest on the branch."                          },
    {chelustInv,        0, "You give back the jaw."                                         },
    {pencilInv,         0, "You draw with the pencil."                                      },
    {plakatInv,         0, "You put up the poster."                                         },
    {lomInv,            0, "Crack! The crowbar does its work."                              },
    {kojaInv,           0, "You stretch the leather over the drum."                         },
};

// The use targets of episode 4, then of episode 5, from their stories.
constexpr mirlox::ThingLine thingLines[] = {
    {pticaskranomBtn,    59,  "An empty perch on a dry post. Its bird is missing."                },
    {pultBtn,            0,   "The device sleeps. Its receiver waits for a signal."               },
    {btn2Btn,            0,   "A hole where the second button should be."                         },
    {smellymeatBtn149,   0,   "An empty trough. Something in the scrap heap growls."              },
    {zavodnoyclyuchBtn,  0,   "The clock door has run down. It wants a winding key."              },
    {lopataBtn,          120, "Fresh, soft earth, heaped high. Something is under it."            },
    {fariBtn,            193, "The robot turns its empty eyes towards you. It cannot see."        },
    {fariBtn,            617, "Two dark, empty sockets where its eyes should shine."              },
    {toporBtn,           124, "A trunk fallen right across the path. Far too heavy to move."      },
    {sharikgolovaBtn,    0,   "The scarecrow has no head. It stands there, glum."                 },
    {toplivoBtn,         0,   "The fire has nearly gone out. The little bird shivers."            },
    {keyBtn,             0,   "A lock with a toothy mouth. It wants a key just as toothy."        },
    {parolBtn,           0,   "A keypad in the stone palm. You do not know the password."         },
    {rukabezparolyaBtn,  0,   "A stone wrist without a hand."                                     },
    {handBtn,            0,   "The scanner blinks red. It wants a hand it knows."                 },
    {podushkaInvBtn,     0,   "A hard basket under the high shelf. Whatever falls in would break."},
    {kotBtn,             184, "The egg is cold. Nobody keeps it warm."                            },
    {protivogazBtn,      137, "Phew! The smell is too strong to go one step further."             },
    {edaforkyesBtn,      0,   "An empty bowl. The hungry cat will not let you near the tin."      },
    {konservniynojBtn,   158, "A tin, shut tight. Your fingers are no tin-opener."                },
    {palkaBtn,           445, "The star dangles from a high branch, far beyond your fingers."     }, // episode 5
    {starBtn,            0,   "The top of the pole is empty. Something bright belongs up here."   },
    {tazikslunoiBtn,     475, "The water is black and still. No moon shines in it tonight."       },
    {tazikBtn,           714, "The moon shines in the ice hole. Your hands cannot hold it."       },
    {hatBtn,             480, "The head in the ice shivers: \"So c-cold... my poor ears...\""     },
    {skotchBtn,          684, "The caterpillar munches on. Nothing gets past it."                 },
    {medBtn,             498, "Bees hum deep inside the bark. They keep their comb to themselves."},
    {zakritieglazaBtn,   0,   "Two eyes stare out of the hollow and never blink."                 },
    {ukazatellBtn,       0,   "A bare post. Nobody knows which way it should point."              },
    {korobkaBtn674,      0,   "The ledge is high above. You cannot reach it from here."           },
    {nojniciBtn,         705, "The vines are tough and tangled. Fingers will not part them."      },
    {lunaBtn,            0,   "A round socket, dark and empty, the size of a full moon."          },
    {tarakaniyusBtn,     715, "The portal's heart lies still. It waits for something alive."      },
    {budilnikBtn,        0,   "The old man snores on. Only a great noise would wake him."         },
    {sotaBtn,            623, "Something in the kennel grumbles with hunger."                     },
    {probkaBtn666,       0,   "Wasps buzz in and out of a hole in the nest."                      },
    {osinoegnezdoBtn622, 0,   "A bare branch, right over the man's hat."                          },
    {chelustBtn,         627, "The man mumbles through his gums. Not a word comes out clear."     },
    {pencilBtn,          680, "A blank white wall, smooth as paper."                              },
    {plakatBtn,          693, "The notice wall is bare. Something should hang here."              },
    {lomBtn,             698, "The boards are nailed fast over the door."                         },
    {kojaBtn701,         0,   "The drum is torn. It will not sound like this."                    },
};

}  // namespace

// The three tables sit in the unnamed namespace, so other source files can reach them only through
// these functions. The span carries the address and the row count of the array and copies no row.
// The array is constexpr at namespace scope and lives as long as the program, so a caller may keep
// the span for as long as it likes. The rows are const and are never changed at run time, so
// repeated calls give the same view. A table built inside the function would break this, as the
// span would outlast its rows.
std::span<const mirlox::SceneCaption> lineTable() { return lines; }

// An item and its target need not share a name, so neither table can be derived from the other:
// kanistraInv has its line here, while the dying fire it feeds is toplivoBtn in the target table.
// The ending of a name is no sure guide either, since podushkaInvBtn is a target. When a puzzle
// changes, look through both tables by hand. The row count comes with the span, so a caller should
// loop over the span and not over a fixed number of rows.
std::span<const mirlox::UseLine> useLineTable() { return uses; }
// A target tapped with nothing to use on it says what it is and why it matters, in the story's voice.
std::span<const mirlox::ThingLine> thingLineTable() { return thingLines; }

}  // namespace ep45
