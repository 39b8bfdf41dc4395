// The twenty-two pickup handlers, attached by the scenes that offer their items, and the achievement
// button's tap counter at 423. None goes through the click dispatcher, so no click sound follows them.
#include <algorithm>

#include "ep2.h"

namespace ep2 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum Counter;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// onachi423: taps past the tenth count alike, since the report comes at the tenth only.
void onachi423(Ep2& e) {
    // The cap sits one above the reporting value, so the counter can move past it: a stored 9
    // gives 10, 10 gives 11, and 11 gives 12, which is cut back to 11. A cap of 10 would leave the
    // counter resting on the reporting value, and each further tap would report again.
    int taps = std::min(e.count(achinum) + 1, 11);
    e.setCount(achinum, taps);
    // The test is for equality, so only the tap that takes the counter from 9 to 10 reports; the
    // next one stores 11 and stays silent.
    if (taps == 10) e.achieve(ep2button);
}

// Each pickup row sets the item's flag, shows its slot, hides the tapped object and plays the cue.
// The flag has to be the one the scene's entry rule tests: 199 offers keyBtn against key, and
// onkeyBtn199 sets key. Two rows share the slot anotherbirdInv but keep separate flags,
// anotherbird and birddsobrana, so taking one does not mark the other as taken.
constexpr PickupRule handlers[] = {
    {"onkeyBtn199",         keyBtn,          {set(key), show(keyInv), hide(keyBtn), cue(shorhsound)}                         },
    {"onStoneBirdBtn202",   StoneBirdBtn202, {set(StoneBird), show(StoneBirdInv), hide(StoneBirdBtn202), cue(shorhsound)}    },
    {"onwormBtn203",        wormBtn,         {set(worm), show(wormInv), hide(wormBtn), cue(shorhsound)}                      },
    {"onnitkaBtn240",       nitkaBtn,        {set(nitkasobrana), show(nitkaInv), hide(nitkaBtn), cue(shorhsound)}            },
    {"ontuchaBtn242",       tuchaBtn,        {set(tuchasobrana), show(tuchaInv), hide(tuchaBtn), hide(dojd), cue(shorhsound)}},
    {"onanotherbirdBtn260", anotherbirdBtn,  {set(anotherbird), show(anotherbirdInv), hide(anotherbirdBtn), cue(shorhsound)} },
    {"onHeaadBtn264",       HeaadBtn,        {set(heaaad), show(heaaadInv), hide(HeaadBtn), cue(shorhsound)}                 },
    {"onseedBtn270",        seedBtn,         {set(seed), show(seedInv), hide(seedBtn), cue(shorhsound)}                      },
    {"oneye1Btn273",        eye1Btn,         {set(eyee), show(eyeInv), hide(eye1Btn), cue(shorhsound)}                       },
    {"onhandBtn281",        handBtn281,      {set(hand), show(handInv), hide(handBtn281), cue(shorhsound)}                   },
    {"onlomBtn283",         lomBtn,          {set(lom), show(lomInv), hide(lomBtn), cue(shorhsound)}                         },
    {"onzontikBtn170",      zontikBtn,       {set(zontik), show(zontikInv), hide(zontikBtn), cue(shorhsound)}                },
    {"ontelejkaBtn488",     telejkaBtn,      {set(telejka), show(telejkaInv), hide(telejkaBtn), cue(shorhsound)}             },
    {"onflyBtn409",         flyBtn,          {set(flysobrana), show(flyInv), hide(flyBtn), cue(shorhsound)}                  },
    {"onsvistockBtn426",    svistockBtn,     {set(svistock1), show(svistockInv), hide(svistockBtn), cue(shorhsound)}         },
    {"onbankaBtn427",       bankaBtn,        {set(bankasobrana), show(bankaInv), hide(bankaBtn), cue(shorhsound)}            },
    {"oncoinBtn432",        coinBtn,         {set(coin), show(coinInv), hide(coinBtn), cue(shorhsound)}                      },
    {"onfuelBtn442",        fuelBtn,         {set(fuelsobrano), show(fuelInv), hide(fuelBtn), cue(shorhsound)}               },
    {"onbirddBtn443",       birddBtn,        {set(birddsobrana), show(anotherbirdInv), hide(birddBtn), cue(shorhsound)}      },
    {"onbirdflyBtn446",     birdflyBtn,      {set(birdflylegit), show(birdflyInv), hide(birdflyBtn), cue(shorhsound)}        },
    {"onticketBtn457",      ticketBtn,       {set(ticketvzyat), show(ticketInv), hide(ticketBtn), cue(shorhsound)}           },
    {"onmatchesBtn495",     matchesBtn,      {set(matches), show(matchesInv), hide(matchesBtn), cue(shorhsound)}             },
    {"onachi423",           achibtn,         {call(onachi423)}                                                               },
};
// Adding or removing a row stops the build until this number is changed too. Only the number of
// rows is compared, so a wrong flag or slot inside a row passes.
static_assert(std::size(handlers) == 22 + 1, "twenty-two pickups and the tap counter");

}  // namespace

// The span views the constexpr array, which has static storage, so it stays valid for the whole
// run.
std::span<const PickupRule> pickups() { return handlers; }

}  // namespace ep2
