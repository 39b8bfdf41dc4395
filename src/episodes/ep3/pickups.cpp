// The 23 pickup handlers, attached by the scene rules of the scenes that offer the items.
#include "ep3.h"

namespace ep3 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// The tooth stays on its button while the jaw's animation plays from 500; 511 brings the player back to 499.
//   handler                  button            effects, in order
constexpr PickupRule handlers[] = {
    {"onperchatkiBtn190",     perchatkiBtn,     {set(perchatki), show(perchatkiInv), hide(perchatkiBtn), cue(shorhsound)}                },
    {"onfireHeadBtn259",      fireHeadBtn,      {set(fireHead), show(fireHeadInv), hide(fireHeadBtn), cue(shorhsound)}                   },
    {"onrastnlstnicaBtn277",  rastnlstnicaBtn,  {set(rastnlstnica), show(rastnlstnicaInv), hide(rastnlstnicaBtn), cue(shorhsound)}       },
    {"onsmilBtn285",          smilBtn,          {set(smil), show(smilInv), hide(smilBtn), cue(shorhsound)}                               },
    {"onbirdheaddBtn285",     birdheaddBtn,     {set(birdhead), show(birdheaddInv), hide(birdheaddBtn), cue(shorhsound)}                 },
    {"oncoinBtn288",          coinBtn,          {set(coin), show(coinInv), hide(coinBtn), cue(shorhsound)}                               },
    {"onmusicvinylBtn291",    musicvinylBtn,    {set(musicvinyl), show(musicvinylInv), hide(musicvinylBtn), cue(shorhsound)}             },
    {"onkostBtn296",          kostBtn,          {set(kost), show(kostInv), hide(kostBtn), cue(shorhsound)}                               },
    {"onkeyBtn313",           keyBtn,           {set(key), show(keyInv), hide(keyBtn), cue(shorhsound)}                                  },
    {"onrichagBtn316",        richagBtn,        {set(richag), show(richagInv), hide(richagBtn), cue(shorhsound)}                         },
    {"ongolovavodnayaBtn328", golovavodnayaBtn, {set(golovavodnaya), show(golovavodnayaInv), hide(golovavodnayaBtn), cue(shorhsound)}    },
    {"onplugBtn336",          plugBtn,          {set(plug), show(plugInv), hide(plugBtn), cue(shorhsound)}                               },
    {"onlomBtn390",           lomBtn,           {set(lom), show(lomInv), hide(lomBtn), cue(shorhsound)}                                  },
    {"onbankaBtn390",         bankaBtn390,      {set(banka), show(bankaInv), hide(bankaBtn390), cue(shorhsound)}                         },
    {"onrakushkaBtn393",      rakushkaBtn,      {set(rakushka), show(rakushkaInv), hide(rakushkaBtn), cue(shorhsound)}                   },
    {"onzubBtn499",           zubBtn,           {set(zub), show(zubInv), cue(shorhsound), jumpTo(500)}                                   },
    {"onlampochkaBtn517",     lampochkaBtn,     {set(lampochka), show(lampochkaInv), hide(lampochkaBtn), cue(shorhsound)}                },
    {"onsachokBtn518",        sachokBtn,        {set(sachok), show(sachokInv), hide(sachokBtn), cue(shorhsound)}                         },
    {"onfaklBtn521",          faklBtn,          {set(fakel), show(fakelInv), hide(faklBtn), cue(shorhsound)}                             },
    {"onsvetlyakBtn523",      svetlyakBtn,      {set(svetlyak), show(svetlyakInv), hide(svetlyakBtn), cue(shorhsound), achieve(ep3sleep)}},
    {"ontoplivoBtn527",       toplivoBtn,       {set(toplivo), show(toplivoInv), hide(toplivoBtn), cue(shorhsound)}                      },
    {"onsklyankaBtn530",      sklyankaBtn,      {set(sklyanka), show(sklyankaInv), hide(sklyankaBtn), cue(shorhsound)}                   },
    {"onsvistockBtn936",      svistockBtn,      {set(svistock), show(svistockInv), hide(svistockBtn), cue(shorhsound)}                   },
};
// A new item needs its row, this count and an offer() in the scene where it lies. The usual row
// sets the taken flag, shows the slot, hides the button and plays the sound. Both the flag and the
// hide are needed: offer() runs on entry, so without the hide the button would stay until the
// scene is entered again, and without the flag that next entry would wire it once more. The flag's
// name can differ from the button's, as fakel for faklBtn.
static_assert(std::size(handlers) == 23, "23 items are taken by a pickup button");
// Only the tooth's row has a jump. Its jumpTo(500) stands last, after set(zub) and show(zubInv),
// so the item already counts as taken when the animation starts and still does when 511 brings the
// player back to 499. The other rows leave the player in the scene where the item was found.
static_assert(jumpTargetsExist(handlers), "a pickup jumps off the timeline");

}  // namespace

// The span owns nothing; it points at the handlers table, which lasts for the whole run, so
// content() can pass it on freely. Its length comes from the array, so no size has to be kept in
// step here. Turning the table into a local, non-static array would leave the span dangling.
std::span<const PickupRule> pickups() { return handlers; }

}  // namespace ep3
