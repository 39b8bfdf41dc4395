// Starting area: the key, the stone bird, the worm, the lift, the thread, the cloud and the bird's place.
#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The cloud goes with its rain.
void offerCloud(Ep2& e) {
    // Runs on each entry to 242. The flag is set by the ontuchaBtn242 pickup, so it tells a first
    // visit from a return after the cloud was taken. A plain offer rule names one object and one
    // flag, while here two objects depend on the same flag.
    if (!e.has(tuchasobrana)) {
        // Attaching ties the cloud to its pickup handler, which sets the flag and hides both
        // objects at the tap. The rain needs nothing in this branch, as it is not tappable here
        // and stays as the frame has it.
        e.attach(tuchaBtn);
    } else {
        // The pickup hides the cloud only at the moment of the tap; on a later entry the flag is
        // what remains, so the hiding is done again from it. Otherwise a cloud already in its slot
        // could show here a second time.
        e.hide(tuchaBtn);
        // The same pair is hidden in the pickup handler. If another object is ever tied to the
        // cloud, both places need it, or it would vanish at the tap and be back on the next visit.
        e.hide(dojd);
    }
}

// The bird comes out of its place with the thread still shown.
void threadInPlace(Ep2& e) {
    // Frame 1041 is where birdComesOut sends the timeline when the worm was placed last. The
    // thread was shown at 237, and the flag set by its use carries that over to this frame. There
    // is no branch for an unset flag: the thread is then left as the frame has it. The scene plays
    // on afterwards, up to 1048, which jumps to 260.
    if (e.has(nitkaused)) e.show(nitkaa);
}

// With both the thread and the worm in place the bird comes out, and the timeline goes on to `frame`.
template <int frame>
void birdComesOut(Ep2& e) {
    // Reads what is on display, not the flags, so each hotspot row must show its own item before
    // it calls this, and the call stands last. With the thread placed first, wormm is not shown,
    // the function returns and the view stays at 237; placing the worm then passes the test. It
    // also works across visits, because the entry rule of 237 shows both items again from
    // nitkaused and wormused.
    if (!e.shown(nitkaa) || !e.shown(wormm)) return;
    // Reached only with both items in place. From then on s3_222 leads to 260 instead of 237, so
    // the player no longer returns to the finished puzzle by that way. It is set before the jump
    // so that rules run at the target already find it.
    e.set(birdvishla);
    // The rows that call this end in `stays`, so this is the only jump they make. The frame is a
    // template argument because a call rule takes a function of the episode alone, and each row
    // needs its own target: 260 when the thread completes the pair, 1041 when the worm does. The
    // second way reaches 260 as well, after the stretch 1041-1048.
    e.playFrom(frame);
}

//   frame  on entry                                                                                                                                                        then
constexpr SceneRule scenes[] = {
    {198,  {},                                                                                                                                                              stops        },
    {199,  {offer(keyBtn, key)},                                                                                                                                            stops        },
    {200,  {},                                                                                                                                                              stops        },
    {201,  {},                                                                                                                                                              stops        },
    {202,  {offer(StoneBirdBtn202, StoneBird)},                                                                                                                             stops        },
    {203,  {offer(wormBtn, worm)},                                                                                                                                          stops        },
    {204,  {},                                                                                                                                                              stops        },
    {211,  {},                                                                                                                                                              stops        },
    {218,  {},                                                                                                                                                              playFrom(204)},
    {219,  {},                                                                                                                                                              stops        },
    {220,  {showWhileHeld(handBtn220, handInv)},                                                                                                                            stops        },
    {221,  {},                                                                                                                                                              stops        },
    {222,  {},                                                                                                                                                              stops        },
    {229,  {},                                                                                                                                                              stops        },
    {236,  {},                                                                                                                                                              playFrom(222)},
    {237,  {showWhileHeld(wormmBtn, wormInv), showWhileHeld(nitkaaBtn, nitkaInv), showWhile(nitkaa, nitkaused), showWhile(wormm, wormused), showWhile(birdh237, wormused)}, stops        },
    {238,  {},                                                                                                                                                              stops        },
    {239,  {showWhileHeld(StoneBirdBtn, StoneBirdInv)},                                                                                                                     stops        },
    {240,  {offer(nitkaBtn, nitkasobrana)},                                                                                                                                 stops        },
    {242,  {call(offerCloud)},                                                                                                                                              stops        },
    {250,  {},                                                                                                                                                              stops        },
    {257,  {},                                                                                                                                                              playFrom(222)},
    {258,  {},                                                                                                                                                              stops        },
    {260,  {offer(anotherbirdBtn, anotherbird)},                                                                                                                            stops        },
    {832,  {},                                                                                                                                                              playFrom(220)},
    {890,  {},                                                                                                                                                              playFrom(282)},
    {1041, {call(threadInPlace)},                                                                                                                                           playsOn      },
    {1048, {},                                                                                                                                                              playFrom(260)},
    {1072, {},                                                                                                                                                              playFrom(237)},
    {1275, {},                                                                                                                                                              stops        },
    {1276, {},                                                                                                                                                              stops        },
};
// Checked while compiling, for example that handBtn220 is on 220 and keyBtn on 199. Objects used
// inside offerCloud and threadInPlace are out of its reach, since those functions are not
// constexpr: that tuchaBtn and dojd are on 242, and nitkaa on 1041, must be kept by hand when
// frames change.
static_assert(liveOnTheirFrames(scenes), "a scene rule touches an object that is not on its frame");
// The jumping rows close stretches of the timeline. From 204 the play hotspot runs to the stop at
// 211; playing on from there reaches 218, which returns to 204. In the same way 222 runs to 229,
// then to 236 and back to 222. Without the row at 218 the timeline would run on into 219, another
// view. A target need not have a row here: 890 jumps to 282, which has none, and only has to be a
// frame that exists.
static_assert(jumpTargetsExist(scenes), "a scene rule jumps off the timeline");
// Everything a frame does on entry must therefore sit in one row, as at 237, where five effects
// rebuild the view: the two places to use an item depend on the slots, and the items already
// placed depend on their flags. Only this table is passed in, so a rule for the same frame in
// another area is not compared.
static_assert(oneRuleEachFrame(scenes), "two scene rules for one frame");

//   frame  hotspot      key      effects, in order                                                                           then
constexpr HotspotRule hotspots[] = {
    {198,  s198,         byName,  {},                                                                                         playFrom(201)                        },
    {198,  s2_198,       byName,  {},                                                                                         playFrom(200)                        },
    {200,  s200,         byName,  {},                                                                                         playFrom(199)                        },
    {200,  s2_200,       byName,  {},                                                                                         playFrom(198)                        },
    {199,  s199,         byName,  {},                                                                                         playFrom(200)                        },
    {201,  s201,         byName,  {},                                                                                         playFrom(202)                        },
    {201,  s2_201,       byName,  {},                                                                                         playFrom(204)                        },
    {201,  s3_201,       byName,  {},                                                                                         playFrom(198)                        },
    {201,  s4_201,       byName,  {},                                                                                         playFrom(203)                        },
    {202,  s202,         byName,  {},                                                                                         playFrom(201)                        },
    {203,  s203,         byName,  {},                                                                                         playFrom(258)                        },
    {204,  s204,         byName,  {},                                                                                         playFrom(201)                        },
    {204,  s2_204,       byName,  {},                                                                                         play                                 },
    {204,  s3_204,       byName,  {},                                                                                         playFrom(221)                        },
    {211,  s211,         byName,  {},                                                                                         play                                 },
    {211,  s2_211,       byName,  {},                                                                                         {playFromIf(liftopen, 282, 219)}     },
    {219,  s219,         byName,  {},                                                                                         playFrom(210)                        },
    {219,  s2_219,       byName,  {},                                                                                         playFrom(220)                        },
    {220,  handBtn220,   byName,  {set(liftopen), hide(handInv), hide(handBtn220)},                                           playFrom(853)                        },
    {220,  s220,         byName,  {},                                                                                         playFrom(219)                        },
    {220,  s2_220,       byName,  {},                                                                                         playFrom(783)                        },
    {221,  s221,         byName,  {},                                                                                         playFrom(204)                        },
    {221,  s2_221,       byName,  {},                                                                                         playFrom(222)                        },
    {221,  s3_221,       byName,  {},                                                                                         playFrom(1275)                       },
    {221,  s4_221,       byName,  {},                                                                                         playFrom(1276)                       },
    {222,  s222,         byName,  {},                                                                                         playFrom(221)                        },
    {222,  s2_222,       byName,  {},                                                                                         play                                 },
    {222,  s3_222,       byName,  {},                                                                                         {playFromIf(birdvishla, 260, 237)}   },
    {222,  s4_222,       byName,  {},                                                                                         playFrom(243)                        },
    {229,  s229,         byName,  {},                                                                                         play                                 },
    {229,  s2_229,       byName,  {},                                                                                         playFrom(238)                        },
    {237,  nitkaaBtn,    byFrame, {useItem(nitkaused, nitkaInv, nitkaaBtn), show(nitkaa), call(birdComesOut<260>)},           stays                                },
    {237,  wormmBtn,     byFrame, {useItem(wormused, wormInv, wormmBtn), show(wormm), show(birdh), call(birdComesOut<1041>)}, stays                                },
    {237,  s237,         byName,  {},                                                                                         playFrom(222)                        },
    {237,  birdh237,     byName,  {},                                                                                         playFrom(1049)                       },
    {238,  s238,         byName,  {},                                                                                         playFrom(229)                        },
    {238,  s2_238,       byName,  {},                                                                                         {playFromIf(stonebirdused, 240, 239)}},
    {238,  s3_238,       byName,  {},                                                                                         playFrom(242)                        },
    {238,  s4_238,       byName,  {},                                                                                         playFrom(464)                        },
    {239,  StoneBirdBtn, byFrame, {set(stonebirdused), hide(StoneBirdInv), cue(shorhsound)},                                  playFrom(240)                        },
    {239,  s239,         byName,  {},                                                                                         playFrom(238)                        },
    {240,  s240,         byName,  {},                                                                                         playFrom(238)                        },
    {242,  s242,         byName,  {},                                                                                         playFrom(238)                        },
    {250,  s250,         byName,  {},                                                                                         play                                 },
    {250,  s2_250,       byName,  {},                                                                                         playFrom(258)                        },
    {250,  s3_250,       byName,  {},                                                                                         playFrom(261)                        },
    {258,  s258,         byName,  {},                                                                                         playFrom(203)                        },
    {258,  s2_258,       byName,  {},                                                                                         playFrom(250)                        },
    {260,  s260,         byName,  {},                                                                                         playFrom(222)                        },
    {1275, s1275,        byName,  {},                                                                                         playFrom(221)                        },
    {1276, s1276,        byName,  {},                                                                                         playFrom(221)                        },
    {783,  s783,         byName,  {},                                                                                         playFrom(220)                        },
    {853,  s853,         byName,  {},                                                                                         playFrom(282)                        },
    {1041, s1041,        byName,  {},                                                                                         playFrom(260)                        },
    {1049, s1049,        byName,  {},                                                                                         playFrom(237)                        },
};
// Each tappable object must be on the frame its row names, so a copied row with the wrong frame
// stops the build. A use row also has to undo what made it available: at 220 handBtn220 shows
// while handInv is held, and its row sets liftopen, then hides both the slot and the button, so
// the hand cannot be used there twice.
static_assert(liveOnTheirFrames(hotspots), "a rule wires an object that is not on its frame");
// In a conditional jump the first frame is for a set flag: s2_211 leads to 219 until the hand sets
// liftopen, then straight to 282. The two targets of birdComesOut are inside a function that is
// not constexpr, so this check cannot read them, and 260 and 1041 must be kept right by hand. Four
// stretches also have a skip on their first frame with the same target as the scene rule that ends
// them: 783 and 832 go to 220, 853 and 890 to 282, 1041 and 1048 to 260, 1049 and 1072 to 237.
// Change both together.
static_assert(jumpTargetsExist(hotspots), "a rule jumps off the timeline");
// A frame may have many rows as long as their objects differ, as the four at 238 do. To make one
// object lead to different places, use a conditional jump in a single row: s2_238 goes to 239
// while the stone bird is unused and to 240, where the thread is offered, once stonebirdused is
// set.
static_assert(oneCaseEachClick(hotspots), "two rows answer the same click");

}  // namespace

// The intro's last scene and its skips jump to 198, the first row of both tables, so that frame
// must keep a stop and its ways out. Both arrays have static storage and outlive the returned
// area.
mirlox::rules::Area startingArea() { return {"starting area", scenes, hotspots}; }

}  // namespace ep2
