// The episode's words beyond the names: a line of story for each stop of the intro and the ending and for a
// few key scenes, what the note says, what using each item did, and what each use target says when no rule
// acts. They are written from the episode's story, docs/story/ep3.md.
#include "ep3.h"
#include "look.h"

namespace ep3 {
namespace {
using enum Obj;

// Rows here are keyed by frame alone, while the next two tables need an item or a target as well.
// They follow the story, intro first and ending last, not the frame numbers: 937 stands between
// 171 and 257, and 939 between 440 and 1637. A search that counts on rising numbers would
// therefore miss rows. No frame has two rows, so a frame never has two lines competing for it. 309
// and 311 have a row each because the yard reads differently with the dog hungry and with the dog
// at play.
constexpr mirlox::SceneCaption lines[] = {
    {1463, "At dusk, a small island rises from the sea."                          }, // intro
    {1477, "A sealed gate stands shut in the night."                              },
    {1518, "Steps lead down to the shore. Let's look around."                     },
    {171,  "The island is asleep, and its way out to the open sea is shut."       }, // the shore
    {937,  "\"Fire and water sleep in stone. Wake them both.\""                   }, // the note
    {257,  "A big stone head dozes on its plinth. Something glows inside it."     }, // the garden
    {279,  "The thorns have burnt to ash. The fire head is still warm."           }, // the ruins
    {309,  "The dog lets nobody past its yard. It looks very hungry."             }, // the dog's yard
    {311,  "With the dog at play, the terraces behind its yard are free."         },
    {331,  "Two empty sockets, one ringed in blue, one in red: water and fire."   }, // the gate
    {344,  "Deep under the island lies a pool, dark and still. It ought to shine."}, // the caves
    {381,  "A big frog sits on its pad, watching for butterflies."                },
    {440,  "An old cauldron, cold for years. The island's potion was brewed here."},
    {939,  "Old drawings: a cauldron, a shining pool, a gate open to the sea."    },
    {1637, "The pool lights up from below."                                       }, // ending
    {1704, "In the cave, the flowers open one by one."                            },
    {2160, "The gate swings open to the sea."                                     },
    {2176, "The sun rises over the island. Well done!"                            },
};

// Each row is an item, a frame and the line for that use. Frame 0 ties the line to no single
// frame, which is enough for an item with one use. Three items have two uses and so two rows:
// fireHeadInv, golovavodnayaInv and babochkaInv. For example, the fire head used on 278 burns the
// brambles, while its use at the red socket on 339 is covered by the 0 row. The row with a frame
// stands before the 0 row of the same item; keep it so, because a search that takes the first fit
// would otherwise stop at 0.
constexpr mirlox::UseLine uses[] = {
    {perchatkiInv,     0,   "With the gloves on, you pick the red pepper. Not a single prick!" },
    {pepperInv,        0,   "A pinch of pepper... ATCHOO! Out tumbles a little fire head."     },
    {fireHeadInv,      278, "The fire head breathes on the brambles, and they burn away."      },
    {fireHeadInv,      0,   "The fire head settles into the red socket and glows."             },
    {rastnlstnicaInv,  0,   "You lean the vine ladder against the wall."                       },
    {smilInv,          0,   "The sad face smiles again, and a coin drops from the panel."      },
    {coinInv,          0,   "The coin drops in with a clink, and the tray slides open."        },
    {musicvinylInv,    0,   "The record plays a merry tune."                                   },
    {kostInv,          0,   "The dog snatches the bone and settles down to gnaw."              },
    {birdheaddInv,     0,   "The bird's head goes back in place, and a key drops at its feet." },
    {richagInv,        0,   "You fit the lever and pull: the bridge comes down to the tower."  },
    {keyInv,           0,   "The key turns with a click, and the tower door swings open."      },
    {golovavodnayaInv, 332, "The water head sprinkles the pot until its earth is dark and wet."},
    {golovavodnayaInv, 0,   "The water head settles into the blue socket."                     },
    {plugInv,          0,   "You push the plug in, and the old machine hums."                  },
    {lomInv,           0,   "Crack! The crowbar prises the stone jaw open."                    },
    {bankaInv,         0,   "The claw lets go of the shell and grabs the jar."                 },
    {rakushkaInv,      0,   "The shell sinks into the bubbling cauldron."                      },
    {zubInv,           0,   "The tooth sinks into the bubbling cauldron."                      },
    {lampochkaInv,     0,   "The light bulb fits, and the lamp shines."                        },
    {sachokInv,        0,   "Swish! The net catches the butterfly."                            },
    {babochkaInv,      381, "Snap! The frog gulps the butterfly down."                         },
    {babochkaInv,      0,   "The butterfly flutters into the jar, and its glow shows the fuel."},
    {fakelInv,         0,   "The torch sets the firewood crackling."                           },
    {svetlyakInv,      0,   "The frog gulps the firefly, yawns, and falls fast asleep."        },
    {toplivoInv,       0,   "The wilted flower drinks and opens wide."                         },
    {sklyankaInv,      0,   "You fill the vial with the glowing potion."                       },
    {sklyankafullInv,  0,   "You pour the potion into the dark pool."                          },
    {svistockInv,      0,   "You leave the whistle with your friend, who stays with the dog."  },
};

// A target tapped with nothing to use on it says what it is and why it matters, in the story's voice.
constexpr mirlox::ThingLine thingLines[] = {
    {perchatkiBtn,     255, "One red pepper, deep among sharp prickles."                      },
    {pepperBtn,        258, "A huge stone nose. Something warm glows deep inside the head."   },
    {fireHeadBtn,      278, "Thorny brambles choke the passage. They look as dry as tinder."  },
    {fireHeadBtn,      339, "A socket ringed in red, cold and empty."                         },
    {rastnlstnicaBtn,  284, "The wall is high and smooth. Not a crack to hold on to."         },
    {smileBtn,         0,   "The face in the panel looks so sad. It has lost its smile."      },
    {coinBtn,          261, "A coin slot, worn shiny by a thousand coins."                    },
    {VinylBtn,         0,   "An old record player, with no record on it."                     },
    {kostBtn,          309, "The dog growls, and its tummy rumbles louder still."             },
    {svistockBtn,      309, "An old post, worn smooth. A friend could find you here."         },
    {svistockBtn,      310, "An old post, worn smooth. A friend could find you here."         },
    {birdheaddBtn,     312, "A stone bird on its pillar, without a head."                     },
    {richagBtn,        298, "An empty socket. Something long and iron once fitted here."      },
    {keyBtn,           327, "The tower door is locked fast."                                  },
    {golovaVodnayaBtn, 332, "The pot is bone dry. Nothing will grow in it like this."         },
    {golovaVodnayaBtn, 337, "A socket ringed in blue, dry and empty."                         },
    {plugBtn,          316, "An empty socket in the wall. The machine beside it is silent."   },
    {lomBtn,           457, "The stone jaw is shut fast on something white. Fingers won't do."},
    {bankaBtn,         0,   "The claw holds the shell tight. It will not let go for nothing." },
    {zubBtn,           443, "The cauldron bubbles, waiting for what goes into the potion."    },
    {rakushkaBtn,      443, "The cauldron bubbles, waiting for what goes into the potion."    },
    {lampochkaBtn,     514, "The lamp is dark. Its bulb is gone."                             },
    {sachokBtn,        513, "The butterfly dances round the light, just out of reach."        },
    {babochkaBtn,      518, "An empty glass jar. It would make a fine lantern."               },
    {faklBtn,          525, "Dry firewood under the cauldron, waiting for a flame."           },
    {svetlyakBtn,      520, "The frog blinks at you and licks its lips."                      },
    {kanistraBtn,      0,   "A wilted flower droops over its pot. It is thirsty."             },
    {sklyankaBtn,      531, "A purple potion shimmers in the cauldron."                       },
    {sklyankaBtn,      528, "The pool is dark and still. It ought to shine."                  },
};

}  // namespace

// The array has internal linkage, so this function is the way to it from outside. The span points
// at the constexpr array itself, which has static storage, so it stays valid for the whole run and
// nobody has to free it. Its length comes from the array type, so a new row needs no count changed
// here.
std::span<const mirlox::SceneCaption> lineTable() { return lines; }

// The span keeps the row order of the array, and with it the rule that a row for one frame comes
// before the 0 row of the same item. The keys are the items in hand, not the targets: sklyankaInv
// and sklyankafullInv each have a line of their own, although both uses belong to the one target
// sklyankaBtn.
std::span<const mirlox::UseLine> useLineTable() { return uses; }
// The keys are targets, so one target can need a line for each place it stands: fireHeadBtn speaks
// of brambles on 278 and of the red socket on 339, and sklyankaBtn of the cauldron on 531 and the
// pool on 528. A target with frame 0 has no second row. On 443 zubBtn and rakushkaBtn carry the
// same text, so the cauldron says the same whichever of the two is tapped; change both together,
// as well as the twin svistockBtn rows for 309 and 310.
std::span<const mirlox::ThingLine> thingLineTable() { return thingLines; }

}  // namespace ep3
