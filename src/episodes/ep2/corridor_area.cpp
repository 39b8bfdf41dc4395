// Corridor area: the top of the lift, the chain of views, the fly, the coin slot, the figure and the
// bird-fly, the cat-spider, the five ways of 413 with the whistle, the jar and the achievement button.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum Counter;
using enum mirlox::Cue;

// The coin slot opens once the generator is fed; its target then shows while the coin is held, and is left
// as placed otherwise.
void coinSlot(Ep2& e) {
    // This runs on each entry to 411, so the slot is worked out afresh from current state. The
    // flag is set far from here, by the fuelBtn row on 439 in the generator area. Until then the
    // visitor can still arrive, because s291 picks 411 by coinispolzovana alone.
    if (!e.has(generatornakormlen)) {
        e.hide(light411);
        // The target is hidden here even if the coin is already held: clicking coinBtn on 411 sets
        // coinispolzovana and hides coinInv, which would spend the coin before the generator is
        // fed.
        e.hide(coinBtn);
        return;
    }
    // Holding the coin is read from the visible inventory picture, with no separate flag. The
    // coinBtn row hides coinInv as it spends the coin, so this test fails from then on. There is
    // deliberately no else branch: with coinInv hidden, coinBtn keeps whatever visibility it
    // already had.
    if (e.shown(coinInv)) e.show(coinBtn);
    // The light depends on the generator alone, so it comes on whether or not the coin is held.
    e.show(light411);
}

// The figure with the bird on its head and the fly on its body gives the bird-fly.
bool figureComplete(const Ep2& e) { return e.has(ptichkalegit) && e.has(muchalegit); }

// The s349 row ends in stays because this effect does the jump itself. The choice needs two flags,
// while playFromIf in these tables is given one. With only ptichkalegit set the result is 412,
// where headBtn and BodyBtn lead on to 444 and 445; once muchalegit is set as well, the same click
// goes straight to 446.
void toTheFigure(Ep2& e) { e.playFrom(figureComplete(e) ? 446 : 412); }

// Called by the light412 row on 412, where light412 shows while generatornakormlen holds. The fed
// generator is therefore a condition of this route to 446, though it is not tested here; the route
// through s349 does not ask for it.
void figureLamp(Ep2& e) {
    // With either part lacking, nothing happens and the view stays on 412. This matters after
    // placing the second part: s444 and s445 return to 412 without testing the pair, so this click
    // is what carries a finished figure from there to 446.
    if (figureComplete(e)) e.playFrom(446);
}

// The achievement button counts taps from 0 on each visit.
void achievementButton(Ep2& e) {
    // The count is cleared before the button is attached, so a new visit starts from zero. Leaving
    // by s423 to 413 and coming back by s2_413 runs this again, and taps from two visits do not
    // add up.
    e.setCount(achinum, 0);
    // achibtn has no row in the hotspot table, so this call is its only link to the area. Removing
    // it would leave 423 with s423 as its one wired hotspot.
    e.attach(achibtn);
}

//   frame  on entry                                                                            then
constexpr SceneRule scenes[] = {
    {282,  {},                                                                                  stops        },
    {283,  {offer(lomBtn, lom)},                                                                stops        },
    {284,  {},                                                                                  stops        },
    {291,  {},                                                                                  stops        },
    {298,  {},                                                                                  playFrom(284)},
    {305,  {},                                                                                  stops        },
    {312,  {},                                                                                  playFrom(284)},
    {320,  {},                                                                                  playFrom(305)},
    {327,  {},                                                                                  stops        },
    {334,  {},                                                                                  stops        },
    {341,  {},                                                                                  playFrom(327)},
    {349,  {},                                                                                  stops        },
    {356,  {},                                                                                  playFrom(334)},
    {357,  {},                                                                                  stops        },
    {364,  {},                                                                                  stops        },
    {371,  {},                                                                                  playFrom(357)},
    {379,  {},                                                                                  stops        },
    {386,  {},                                                                                  playFrom(364)},
    {394,  {},                                                                                  stops        },
    {401,  {},                                                                                  playFrom(379)},
    {408,  {},                                                                                  stops        },
    {409,  {offer(flyBtn, flysobrana)},                                                         stops        },
    {410,  {showWhileHeld(birdflyBtn, birdflyInv)},                                             stops        },
    {411,  {call(coinSlot)},                                                                    stops        },
    {412,  {showWhile(light412, generatornakormlen)},                                           stops        },
    {413,  {},                                                                                  stops        },
    {421,  {},                                                                                  playFrom(379)},
    {422,  {},                                                                                  stops        },
    {423,  {call(achievementButton)},                                                           stops        },
    {425,  {},                                                                                  stops        },
    {426,  {offer(svistockBtn, svistock1)},                                                     stops        },
    {427,  {offer(bankaBtn, bankasobrana)},                                                     stops        },
    {443,  {offer(birddBtn, birddsobrana)},                                                     stops        },
    {444,  {showWhile(birdhead, ptichkalegit), showWhileHeld(anotherbirddBtn, anotherbirdInv)}, stops        },
    {445,  {showWhile(flybody, muchalegit), showWhileHeld(flyBtn, flyInv)},                     stops        },
    {446,  {offer(birdflyBtn, birdflylegit)},                                                   stops        },
    {447,  {},                                                                                  stops        },
    {852,  {},                                                                                  playFrom(283)},
    {1277, {},                                                                                  stops        },
};
// The table is constexpr, so a misplaced object breaks the build and not the game. The check
// cannot see into coinSlot or achievementButton, which are ordinary functions that constant
// evaluation cannot run: when changing the objects they touch, compare them with frames 411 and
// 423 by hand.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Rows that jump end a stretch of film, and rows that stop hold a view. For example, s2_291 plays
// on from 291, meets no rule until 298, and is sent back to 284. Dropping the 298 row would let
// the film run on into 305, the next stop. This check only proves that a target exists, not that
// it is the right view.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// All entry work for a frame has to share one row. Frame 444 shows the pattern: birdhead follows
// ptichkalegit and anotherbirddBtn follows anotherbirdInv, both in one effects list. The check
// sees this table alone, so it does not compare frames with those of the other areas.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// s357 jumps to the frame already shown: the timeline plays on to 364.
//   frame  hotspot         key      effects, in order                                                                 then
constexpr HotspotRule hotspots[] = {
    {282,  s282,            byName,  {},                                                                               playFrom(833)                          },
    {283,  s283,            byName,  {},                                                                               playFrom(284)                          },
    {284,  s284,            byName,  {},                                                                               playFrom(283)                          },
    {284,  s2_284,          byName,  {},                                                                               play                                   },
    {284,  s3_284,          byName,  {},                                                                               playFrom(299)                          },
    {833,  s833,            byName,  {},                                                                               playFrom(283)                          },
    {291,  s291,            byName,  {},                                                                               {playFromIf(coinispolzovana, 443, 411)}},
    {291,  s2_291,          byName,  {},                                                                               play                                   },
    {305,  s305,            byName,  {},                                                                               playFrom(409)                          },
    {305,  s2_305,          byName,  {},                                                                               play                                   },
    {305,  s3_305,          byName,  {},                                                                               playFrom(321)                          },
    {327,  s327,            byName,  {},                                                                               {playFromIf(kotopaukuschel, 447, 410)} },
    {327,  s2_327,          byName,  {},                                                                               playFrom(313)                          },
    {327,  s3_327,          byName,  {},                                                                               play                                   },
    {334,  s334,            byName,  {},                                                                               playFrom(357)                          },
    {334,  s2_334,          byName,  {},                                                                               play                                   },
    {334,  s3_334,          byName,  {},                                                                               playFrom(342)                          },
    {349,  s349,            byName,  {call(toTheFigure)},                                                              stays                                  },
    {349,  s2_349,          byName,  {},                                                                               play                                   },
    {357,  s357,            byName,  {},                                                                               playFrom(357)                          },
    {357,  s2_357,          byName,  {},                                                                               playFrom(334)                          },
    {364,  s364,            byName,  {},                                                                               playFrom(372)                          },
    {364,  s2_364,          byName,  {},                                                                               playFrom(365)                          },
    {379,  s379,            byName,  {},                                                                               play                                   },
    {379,  s2_379,          byName,  {},                                                                               playFrom(402)                          },
    {379,  s3_379,          byName,  {},                                                                               playFrom(387)                          },
    {394,  s394,            byName,  {},                                                                               playFrom(395)                          },
    {394,  s2_394,          byName,  {},                                                                               playFrom(424)                          },
    {408,  s408,            byName,  {},                                                                               playFrom(414)                          },
    {408,  s2_408,          byName,  {},                                                                               playFrom(413)                          },
    {409,  s409,            byName,  {},                                                                               playFrom(305)                          },
    {410,  birdflyBtn,      byFrame, {set(kotopaukuschel), hide(birdflyInv), hide(birdflyBtn)},                        playFrom(447)                          },
    {410,  s410,            byName,  {},                                                                               playFrom(327)                          },
    {411,  coinBtn,         byFrame, {set(coinispolzovana), hide(coinInv), hide(coinBtn)},                             playFrom(443)                          },
    {411,  s411,            byName,  {},                                                                               playFrom(291)                          },
    {412,  s412,            byName,  {},                                                                               playFrom(349)                          },
    {412,  headBtn,         byFrame, {},                                                                               playFrom(444)                          },
    {412,  BodyBtn,         byFrame, {},                                                                               playFrom(445)                          },
    {412,  light412,        byName,  {call(figureLamp)},                                                               stays                                  },
    {413,  s413,            byName,  {},                                                                               playFrom(408)                          },
    {413,  s2_413,          byName,  {},                                                                               playFrom(423)                          },
    {413,  s3_413,          byName,  {},                                                                               playFrom(422)                          },
    {413,  s4_413,          byName,  {},                                                                               playFrom(427)                          },
    {413,  s5_413,          byName,  {},                                                                               playFrom(425)                          },
    {422,  s422,            byName,  {},                                                                               playFrom(413)                          },
    {422,  s2_422,          byName,  {},                                                                               playFrom(1277)                         },
    {1277, s1277,           byName,  {},                                                                               playFrom(422)                          },
    {423,  s423,            byName,  {},                                                                               playFrom(413)                          },
    {425,  s425,            byName,  {},                                                                               playFrom(413)                          },
    {425,  s2_425,          byName,  {},                                                                               playFrom(426)                          },
    {426,  s426,            byName,  {},                                                                               playFrom(425)                          },
    {427,  s427,            byName,  {},                                                                               playFrom(413)                          },
    {443,  s443,            byName,  {},                                                                               playFrom(291)                          },
    {444,  anotherbirddBtn, byFrame, {set(ptichkalegit), hide(anotherbirdInv), hide(anotherbirddBtn), show(birdhead)}, stays                                  },
    {444,  s444,            byName,  {},                                                                               playFrom(412)                          },
    {445,  flyBtn,          byFrame, {set(muchalegit), hide(flyInv), hide(flyBtn), show(flybody)},                     stays                                  },
    {445,  s445,            byName,  {},                                                                               playFrom(412)                          },
    {446,  s446,            byName,  {},                                                                               playFrom(349)                          },
    {447,  s447,            byName,  {},                                                                               playFrom(327)                          },
    {447,  s2_447,          byName,  {},                                                                               playFrom(449)                          },
};
// An object used on several frames has different roles in each: flyBtn is offered for pickup on
// 409 but places the fly on 445, where its row is keyed byFrame. The sNNN hotspots carry their
// frame in the name and are keyed byName. Keep the frame column in step with the scene table when
// moving such an object.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// playFromIf takes the first frame when the flag is set and the second otherwise: s327 opens 410
// until kotopaukuschel is set, then 447. Both must exist. Targets may lie in another area, as
// s2_394 does with 424, or inside a film: s282 starts 833, which runs to 852 and on to 283, while
// s833 cuts it short. The frames 446 and 412 inside toTheFigure and figureLamp are beyond this
// check.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A click whose result depends on state needs one row that decides, through playFromIf or a called
// function, and not two rows for the same frame and hotspot. That is why s291 and s349 each have a
// single row.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The initialiser is positional: name, scene rules, hotspot rules. Both tables have static
// storage, so they stay valid after the return however Area holds them; tables local to this
// function would not give that guarantee.
mirlox::rules::Area corridorArea() { return {"corridor area", scenes, hotspots}; }

}  // namespace ep2
