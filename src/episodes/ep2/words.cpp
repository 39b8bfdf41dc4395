// The episode's words beyond the names: a line of story for each stop of the intro and for a few key scenes,
// what using each item did, and what each use target says when no rule acts. They are written from the
// episode's story, docs/story/ep2.md.
#include "ep2.h"
#include "look.h"

namespace ep2 {
namespace {
using enum Obj;

// Rows follow the story and not the frame numbers: 1252 is followed by 198, and 277 stands before
// 271. A lookup has to go through the rows, since a binary search by frame would miss some. Pick
// frames where playback rests, so that there is time to read the line; 277 and 271, for instance,
// both stop in the tree area's scene rules.
constexpr mirlox::SceneCaption lines[] = {
    {1122, "Night falls over the hill with the old tower."                      }, // intro
    {1141, "In the moonlight, a stone bird keeps watch."                        },
    {1153, "Deep in its hole, a real bird is hiding."                           },
    {1220, "Among the ruins stands a lift that goes nowhere yet."               },
    {1252, "Morning comes. Under the tower, a train still runs home."           },
    {198,  "The station is under the tower. The lift is the way down."          }, // the hilltop
    {220,  "The lock is shaped like a hand. Only a hand will open it."          },
    {280,  "The statue's stone hand, high up: just the shape for the lock."     }, // the station
    {451,  "Ice blocks the way. A flame would melt it."                         },
    {277,  "The cat will not budge. A hungry cat wants something to chase."     }, // the garden
    {271,  "The old professor has grown dry, and keeps his eye to himself."     },
    {439,  "The generator runs the lamps and the coin slot, when it has fuel."  }, // under the tower
    {410,  "The cat-spider guards the way to the ticket hall. It chases fliers."},
    {449,  "Tickets at the window, the gate beyond: the train home is waiting." },
    {1574, "Home at last, by the train under the tower."                        }, // ending
};

// The key is the held item, the Inv object, together with a frame; 0 names no frame in particular.
// anotherbirdInv needs two rows because the bird is used in two places: on 278 it goes to the cat,
// elsewhere to the figure's head. The row for 278 stands first, so a search that takes the first
// match gives the cat's line there and the nest line on other frames. Keep a row with a frame
// ahead of the row with 0 for the same item.
constexpr mirlox::UseLine uses[] = {
    {handInv,            0,   "The hand fits the lock like a glove."                             },
    {nitkaInv,           0,   "You tie the thread to the twig."                                  },
    {wormInv,            0,   "The bird peeks out for the worm."                                 },
    {StoneBirdInv,       0,   "The stone bird sits on its pedestal."                             },
    {keyInv,             0,   "The padlock springs open."                                        },
    {heaaadInv,          0,   "You set the head on the mound. Something begins to grow."         },
    {tuchaInv,           0,   "The cloud rains on the professor. He drinks, and grows tall."     },
    {seedInv,            0,   "You plant the seed."                                              },
    {eyeInv,             0,   "The scanner looks at the eye. Beep!"                              },
    {anotherbirdInv,     278, "The cat chases the bird round and round, then curls up for a nap."},
    {anotherbirdInv,     0,   "The bird settles into the nest on the figure's head."             },
    {birdflyInv,         0,   "The bird-fly buzzes off, and the cat-spider chases it away."      },
    {coinInv,            0,   "Clink! The door with the slot swings open."                       },
    {flyInv,             0,   "The fly lands on the figure's body."                              },
    {svistockInv,        0,   "You blow the whistle. Wheee! The cockroach scuttles off."         },
    {bankagreenInv,      0,   "The green liquid withers the thorns away."                        },
    {bankaInv,           0,   "You fill the jar at the tap."                                     },
    {fuelInv,            0,   "You pour in the fuel. The generator hums, and the lamps light up."},
    {lomInv,             0,   "Crack! The fuel box springs open."                                },
    {matchesInv,         0,   "You strike a match, and the frost melts away."                    },
    {ticketInv,          0,   "The gate takes your ticket. The train home is waiting!"           },
    {telejkawithrockInv, 0,   "The cart with the rock presses the plate."                        },
    {telejkaInv,         0,   "You roll the cart up to the rock and heave the rock aboard."      },
    {zontikInv,          0,   "You open the umbrella and walk dry through the rain."             },
};

// Here the key is the target, not the item. The cat on 278 is anotherbirdBtn and the figure's head
// is anotherbirddBtn, so the two places where the bird is used are told apart by object. A frame
// is needed where the same button also serves as a pickup: zontikBtn is offered on 170 and
// telejkaBtn on 488, and the frames 494 and 487 keep the lines about the rain and the rock away
// from those scenes.
constexpr mirlox::ThingLine thingLines[] = {
    {handBtn220,         0,   "A lock in the shape of a hand. It wants a hand to fit."     },
    {nitkaaBtn,          0,   "A bare twig by the hole. Something could hang from it."     },
    {wormmBtn,           0,   "The bird keeps to its hole. It would come out for food."    },
    {StoneBirdBtn,       0,   "An empty pedestal. Something made of stone sat here once."  },
    {keeeyBtn,           0,   "A stout padlock on the garden gate."                        },
    {heaadBtn,           0,   "A bare mound of fresh earth, waiting for something."        },
    {tuchaaBtn,          0,   "The professor's roots are dry as dust."                     },
    {seed1Btn,           0,   "The professor's bed, dug and empty."                        },
    {eyeeBtn,            0,   "The scanner blinks. It wants to see an eye."                },
    {anotherbirdBtn,     278, "The cat licks its lips. It is hungry, and it will not move."},
    {birdflyBtn,         410, "The cat-spider waits for something to chase."               },
    {coinBtn,            411, "A coin slot, its lamp lit."                                 },
    {anotherbirddBtn,    0,   "The figure's head is bare. A bird would sit well on it."    },
    {flyBtn,             445, "The figure's body is bare. Something small could land here."},
    {svistockBtn,        428, "The big cockroach sits in the door and will not budge."     },
    {bankagreen1Btn,     0,   "Thorny sprouts, far too sharp to reach through."            },
    {banka1Btn,          0,   "The tap drips green. You would need something to hold it."  },
    {fuelBtn,            439, "The generator's fuel cap. The tank is empty."               },
    {lomBtn,             441, "The fuel box is shut tight. It needs prying."               },
    {matchesBtn,         452, "Hard frost. Only a flame would melt it."                    },
    {ticketBtn,          461, "The gate opens for a ticket, and for nobody without one."   },
    {telejkawithrockBtn, 0,   "A pressure plate. It wants something heavy."                },
    {telejkaBtn,         487, "The rock is far too heavy to carry. Rails lead up to it."   },
    {zontikBtn,          494, "Rain, rain and more rain. You would be soaked."             },
};

}  // namespace

// The span does not own the rows; it points into an array with static storage duration, so callers
// may keep it for the whole run. Its length comes from the array type, so a new row needs no count
// changed here.
std::span<const mirlox::SceneCaption> lineTable() { return lines; }

// Row order is part of what callers receive: sorting or regrouping the table could put the general
// line for anotherbirdInv ahead of the one for 278.
std::span<const mirlox::UseLine> useLineTable() { return uses; }
// Look these rows up with the target's Btn object; an Inv object belongs in the table returned
// just above and finds no row here.
std::span<const mirlox::ThingLine> thingLineTable() { return thingLines; }

}  // namespace ep2
