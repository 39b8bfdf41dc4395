// The frog on 381 and its ways, the net and the fuel beyond 516, the flower, the butterfly by the lamp.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// Until the firefly is in the frog, the frog takes a butterfly held on the way to 516: each time earns
// "ep3frog", reported after the jump.
void pastTheFrog(Ep3& e) {
    // The row of s381 ends in stays, so both branches have to jump themselves. The test asks
    // whether babochkaInv is shown, not whether babochka is set, because the flag stays set after
    // the frog has eaten. Testing the flag would send a player with empty hands through 618 again.
    if (e.shown(babochkaInv) && !e.has(svetlyakvlyaguhe)) {
        // The inventory object is hidden but the babochka flag is left alone. Flag set, object
        // hidden and babochkavbanke clear is the state from which butterflyBack and toTheFrog know
        // that the frog owes a butterfly. Clearing the flag here would cut off both ways of
        // getting it back.
        e.hide(babochkaInv);
        // The run from 618 ends on 660, whose scene rule jumps to 516, so this branch arrives
        // where the other one does, only later and without the butterfly.
        e.playFrom(618);
        e.achieve(ep3frog);
    } else {
        // Taken with no butterfly in hand, and also with one in hand once svetlyakvlyaguhe is set.
        // In that second case babochkaInv stays shown, which is what lets 518 show babochkaBtn for
        // the jar.
        e.playFrom(516);
    }
}

// A butterfly caught and not yet in the jar comes back from the frog on the way to 366.
void butterflyBack(Ep3& e) {
    // The second half keeps a butterfly already used on 518 from turning up in the inventory
    // again. There is no test for one still in hand; show is simply called for it as well. No jump
    // is made here, because the row of s2_381 ends in play and moves the timeline itself.
    if (e.has(babochka) && !e.has(babochkavbanke)) e.show(babochkaInv);
}

// On the way to 520 the frog gives back a butterfly it has taken, unless it holds the firefly.
void toTheFrog(Ep3& e) {
    // The row of s3_381 ends in stays, so each of the three branches jumps. After the frog has
    // taken a butterfly, babochka is set, babochkavbanke is clear and babochkaInv is hidden, which
    // picks 1214; the scene rule on 1239 shows babochkaInv and 1272 leads to 520. On the next
    // visit the object is shown, so the last branch goes straight to 520.
    if (e.has(svetlyakvlyaguhe))
        e.playFrom(524);
    else if (e.has(babochka) && !e.has(babochkavbanke) && !e.shown(babochkaInv))
        e.playFrom(1214);
    else
        e.playFrom(520);
}

//   frame  on entry                                                                then
constexpr SceneRule scenes[] = {
    {39,   {},                                                                      playFrom(513) },
    {381,  {},                                                                      stops         },
    {512,  {},                                                                      stops         },
    {513,  {showWhileHeld(sachokBtn, sachokInv), hideWhile(babochkaBtn, babochka)}, stops         },
    {514,  {showWhileHeld(lampochkaBtn, lampochkaInv)},                             stops         },
    {515,  {},                                                                      stops         },
    {516,  {},                                                                      stops         },
    {517,  {offer(lampochkaBtn, lampochka)},                                        stops         },
    {518,  {offer(sachokBtn, sachok), showWhileHeld(babochkaBtn, babochkaInv)},     stops         },
    {519,  {showWhileHeld(kanistraBtn, toplivoInv)},                                stops         },
    {520,  {showWhileHeld(svetlyakBtn, svetlyakInv)},                               stops         },
    {524,  {},                                                                      stops         },
    {527,  {offer(toplivoBtn, toplivo)},                                            stops         },
    {530,  {offer(sklyankaBtn, sklyanka)},                                          stops         },
    {594,  {},                                                                      playFrom(1028)},
    {601,  {},                                                                      playFrom(524) },
    {617,  {},                                                                      playFrom(513) },
    {660,  {},                                                                      playFrom(516) },
    {1062, {},                                                                      playFrom(595) },
    {1239, {show(babochkaInv)},                                                     playsOn       },
    {1272, {},                                                                      playFrom(520) },
};
// 513 and 518 share two buttons in opposite roles. On 518 sachokBtn is offered for taking the net
// and babochkaBtn follows the held butterfly; on 513 sachokBtn follows the held net and
// babochkaBtn is the butterfly still free, hidden once babochka is set.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// Some jumps chain through several rows. The firefly used on 520 starts at 581, 594 sends the run
// to 1028, 1062 sends it back to 595, and 601 ends it on 524. Changing one link breaks the whole
// scene.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// 1239 is the one row here that plays on: it gives the butterfly back in the middle of the run
// from 1214 to 1272. With stops there the player would be stuck, since no hotspot in this file is
// wired on 1239.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

// s2_516 jumps to the frame already shown: the timeline plays on into 517.
//   frame  hotspot     key      effects, in order                                                                then
constexpr HotspotRule hotspots[] = {
    {381, s381,         byName,  {call(pastTheFrog)},                                                             stays                                 },
    {381, s2_381,       byName,  {call(butterflyBack)},                                                           play                                  },
    {381, s3_381,       byName,  {call(toTheFrog)},                                                               stays                                 },
    {520, svetlyakBtn,  byFrame, {useItem(svetlyakvlyaguhe, svetlyakInv, svetlyakBtn)},                           playFrom(581)                         },
    {520, s520,         byName,  {},                                                                              playFrom(381)                         },
    {524, s524,         byName,  {},                                                                              playFrom(381)                         },
    {516, s516,         byName,  {},                                                                              playFrom(381)                         },
    {516, s2_516,       byName,  {},                                                                              playFrom(516)                         },
    {516, s3_516,       byName,  {},                                                                              {playFromIf(babochkavbanke, 527, 518)}},
    {517, s517,         byName,  {},                                                                              playFrom(516)                         },
    {518, babochkaBtn,  byFrame, {useItem(babochkavbanke, babochkaInv, babochkaBtn)},                             playFrom(527)                         },
    {518, s518,         byName,  {},                                                                              playFrom(516)                         },
    {527, s527,         byName,  {},                                                                              playFrom(516)                         },
    {519, kanistraBtn,  byFrame, {useItem(cvetockpopil, toplivoInv, kanistraBtn)},                                playFrom(530)                         },
    {519, s519,         byName,  {},                                                                              playFrom(366)                         },
    {530, s530,         byName,  {},                                                                              playFrom(366)                         },
    {512, s512,         byName,  {},                                                                              playFrom(514)                         },
    {512, s2_512,       byName,  {},                                                                              playFrom(417)                         },
    {513, babochkaBtn,  byFrame, {},                                                                              playFrom(5)                           },
    {513, sachokBtn,    byFrame, {useItem(babochka, sachokInv, sachokBtn), show(babochkaInv), hide(babochkaBtn)}, playFrom(607)                         },
    {513, s513,         byName,  {},                                                                              playFrom(417)                         },
    {514, lampochkaBtn, byFrame, {useItem(lampochkaUsed, lampochkaInv, lampochkaBtn)},                            playFrom(515)                         },
    {514, s514,         byName,  {},                                                                              playFrom(512)                         },
    {515, s515,         byName,  {},                                                                              playFrom(513)                         },
};
// What babochkaBtn does depends on the frame. On 513 a click without the net changes no state and
// plays from 5 to 39, which returns to 513; on 518 the click puts the butterfly in the jar and
// goes to 527.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// s3_516 leads to 518 until babochkavbanke is set, then to 527. The lamp bulb's way runs from 517,
// where it is taken, to 514, where using it leads to 515, and from there s515 goes on to 513.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// The sachokBtn row does all that a catch needs: it sets babochka, shows babochkaInv and hides
// babochkaBtn at the click. When 617 brings the timeline back to 513, hideWhile keeps the button
// away because the flag is now set.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// This area depends on flags and objects of others: the firefly used on 520 is offered on 523 in
// fire_and_potion.cpp, and the vial offered on 530 is used there on 531. A change to either item
// has to cover both files.
mirlox::rules::Area frogAndButterflyArea() { return {"frog and butterfly", scenes, hotspots}; }

}  // namespace ep3
