// The episode's words beyond the names: a line of story for each stop of the intro and the ending and for a
// few key scenes, what each paper says, what using each item did, and what each use target says when no rule
// acts. They are written from the episode's story, docs/story/ep1.md.
#include "ep1.h"
#include "look.h"

namespace ep1 {
namespace {
using enum Obj;

// Each row ties a line to the frame it belongs to, so a scene moved on the timeline needs its
// number changed here as well as in its area's rules: 212, for example, is also a stop in the
// starting area, and 508 one in the sprout area. The rows follow the story and are not sorted:
// 1143 is followed by 212, and 1703 stands between 260 and 403. A search that expects rising
// frames would miss some. No frame appears twice. The escaped quotes are part of the text and mark
// what a paper says.
constexpr mirlox::SceneCaption lines[] = {
    {1054, "A little flying machine hums over the green hills."                }, // intro
    {1072, "Cough, cough! The engine splutters."                               },
    {1090, "Down it goes, faster and faster..."                                },
    {1109, "Bump! A landing in an old yard, more or less soft."                },
    {1127, "The tank is empty. Not a drop of fuel left."                       },
    {1143, "Someone in the bushes watches you, then scuttles off. You follow." },
    {212,  "No fuel, no flight home. Somebody here must know where to find it."}, // the meadow
    {277,  "The flying machine waits, its tank bone dry."                      }, // the landing site
    {341,  "The old ticket machine wants a key, a head and a thread."          },
    {211,  "\"Fuel? Under the hills. The fish at the gate wants a ticket.\""   }, // papers
    {260,  "\"A lost little cockroach will hop into any jar.\""                },
    {1703, "\"Whistle by a post, and a friend will come.\""                    },
    {403,  "The ticket machine's key and head are somewhere on these cliffs."  }, // the cliffs
    {508,  "High on the rocks above, a thread flutters on a dead branch."      },
    {681,  "No ticket, no way through: the fish is firm about it."             },
    {721,  "Somewhere down here is the iron mask that gives fuel for a coin."  },
    {724,  "A coin glints in the heart of the fire. Far too hot to reach."     },
    {1732, "Glug, glug: the tank is full again."                               }, // ending
    {1745, "The engine wakes with a happy purr."                               },
    {1903, "The cockroaches come to wave goodbye."                             },
    {1916, "The talker comes running to see you off, talking all the way."     },
    {1929, "Even the fish guardian comes up to wave, in his bowl."             },
    {1987, "Wait! The cockroach climbs aboard after all."                      },
    {2000, "Everyone waves as the engine roars."                               },
    {2013, "Up, up and away!"                                                  },
    {2026, "Over the hills the two friends fly."                               },
    {2039, "Far away, a new adventure is waiting."                             },
};

// The key is the slot together with the number beside it. bankaInv needs this because the jar does
// different things: on 264 it catches the cockroach and on 502 it is filled, and it has no row
// with 0. bugspreyInv is the one slot with both a 0 row and a row for a frame, 725. Its 0 row
// comes first, so the order of the rows alone does not put the more exact line ahead. lomInv and
// lom1Inv are separate slots with the same words; a new wording has to go into both rows.
constexpr mirlox::UseLine uses[] = {
    {tarakan1Inv,    0,   "The cockroach hops out and tucks in."                            },
    {bankaInv,       264, "The little cockroach hops straight into the jar."                },
    {bankaInv,       502, "You fill the jar at the spring."                                 },
    {bankasvodoiInv, 0,   "You water the bed. Something stirs."                             },
    {verevkaInv,     0,   "You tie the rope to the hook and swing across."                  },
    {kanistraInv,    0,   "You pour the fuel into the tank."                                },
    {lomInv,         0,   "Crack! The crowbar does its work."                               },
    {lom1Inv,        0,   "Crack! The crowbar does its work."                               },
    {keyInv,         0,   "The key turns with a click."                                     },
    {headInv,        0,   "The head fits its socket."                                       },
    {nitkaInv,       0,   "The thread goes into its socket."                                },
    {doskiInv,       0,   "A board over his mouth: at last he is quiet, and opens his hand."},
    {bugspreyInv,    0,   "Pssst! The spray clears the way."                                },
    {bugspreyInv,    725, "Pssst! The cold mist beats the flames down low."                 },
    {ventilInv,      0,   "You fit the wheel and turn it: the sluice gate rises."           },
    {svistockInv,    0,   "You blow the whistle. Wheee!"                                    },
    {ticketInv,      0,   "The fish takes your ticket, and the barrier rises."              },
    {coinInv,        0,   "Clink! The mask rumbles and opens its mouth."                    },
};

// A target tapped with nothing to use on it says what it is and why it matters, in the story's voice.
constexpr mirlox::ThingLine thingLines[] = {
    {bankaaaaBtn,         235,  "The cockroach's bowl, licked clean."                      },
    {bankaaaaBtn,         1522, "The cockroach's bowl, licked clean."                      },
    {bankaaaaBtn,         264,  "Something small rustles deep in the burrow."              },
    {bankaaaaBtn,         502,  "Cold, clear water bubbles up between the stones."         },
    {bankaaaaBtn,         509,  "A little sprout droops in the dry earth. It is thirsty."  },
    {bankaaaaBtn,         655,  "A little sprout droops in the dry earth. It is thirsty."  },
    {verBtn,              0,    "An iron hook, driven deep into the rock. It would hold."  },
    {kanistraaBtn,        0,    "The fuel tank. Not a drop left in it."                    },
    {lomBtn,              266,  "The crate is nailed shut. Something heavy shifts inside." },
    {lomBtn,              301,  "The boards are nailed fast. Fingers will not shift them." },
    {keyBtn,              574,  "A keyhole, and no key in it."                             },
    {headBtn,             0,    "An empty neck: the machine has lost its head."            },
    {nitkaBtn,            588,  "An empty spindle. Without a thread, no ticket."           },
    {doskaaBtn,           0,    "The talker does not even stop for breath."                },
    {spreyBtn,            506,  "The insects buzz and swirl. There is no way through them."},
    {spreyBtn,            725,  "The fire is too strong to get close."                     },
    {VentilBtn,           0,    "A bare stem. The sluice has lost its wheel."              },
    {svistocksvistockBtn, 557,  "An old post, worn smooth. Far below, something listens."  },
    {svistocksvistockBtn, 633,  "An old post, worn smooth. Far below, something listens."  },
    {svistocksvistockBtn, 724,  "An old post, warm from the fire."                         },
    {svistocksvistockBtn, 725,  "An old post, warm from the fire."                         },
    {svistocksvistockBtn, 726,  "An old post, warm from the embers."                       },
    {tickettBtn,          0,    "The fish taps the glass: tickets only."                   },
    {maskaBtn,            0,    "An iron mask with a slot in its chin. It hums, waiting."  },
};

}  // namespace

// The span covers a table with static storage, so a caller may keep it. The rows are constexpr and
// reached through const, so they cannot be changed at run time.
std::span<const mirlox::SceneCaption> lineTable() { return lines; }

// The lines tell of a use that worked, so they have to agree with the effects in the area tables.
// The line for bankasvodoiInv, for example, goes with the watering rows on 509 and 655 of the
// sprout area, which empty the jar and set rostook.
std::span<const mirlox::UseLine> useLineTable() { return uses; }
// One use target can stand for different things, so the frame picks the words: bankaaaaBtn is a
// bowl on 235, a burrow on 264, a spring on 502 and the sprout on 509. Where two frames show the
// same thing the text is repeated, as on 509 and 655 or 557 and 633, and both rows should change
// together. In the sprout area these targets follow a held slot: without bankasvodoiInv,
// bankaaaaBtn is not put up on 509, which is when its line about the thirsty sprout fits.
std::span<const mirlox::ThingLine> thingLineTable() { return thingLines; }

}  // namespace ep1
