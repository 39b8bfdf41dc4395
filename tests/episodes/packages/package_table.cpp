// The four packages as their shared tests see them.
#include "package_table.h"

#include "episodes/ep1/ep1.h"
#include "episodes/ep1/look.h"
#include "episodes/ep1/walkthrough.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep2/look.h"
#include "episodes/ep2/walkthrough.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep3/look.h"
#include "episodes/ep3/walkthrough.h"
#include "episodes/ep45/ep45.h"
#include "episodes/ep45/look.h"
#include "episodes/ep45/walkthrough.h"

namespace mirlox {
namespace {

// A package's own walkthrough, by the plain ids of its names.
template <class Step>
std::vector<PlayStep> stepsOf(const std::vector<Step>& walkthrough) {
    std::vector<PlayStep> steps;
    for (const Step& s : walkthrough) steps.push_back({id(s.tap), s.rest});
    return steps;
}

// The plays of episodes 1 and 2 offer other taps than a walk in on some scenes: the intro's skip stays wired
// through its stops, a pickup just taken is not offered again, hotspots come in another order.
std::vector<Play> ep1Plays() {
    return {
        {"", 2285, stepsOf(ep1::walkthrough()), false}
    };
}
std::vector<Play> ep2Plays() {
    return {
        {"", 1574, stepsOf(ep2::walkthrough()), false}
    };
}
std::vector<Play> ep3Plays() {
    return {
        {"", 2551, stepsOf(ep3::walkthrough())}
    };
}
std::vector<Play> ep45Plays() {
    return {
        {"ep4", 1815, stepsOf(ep45::ep4Walkthrough())},
        {"ep5", 1388, stepsOf(ep45::ep5Walkthrough())}
    };
}

}  // namespace

std::vector<Package> packages() {
    std::vector<Package> all;
    {
        using enum ep1::Obj;
        using enum ep1::Flag;
        all.push_back({
            .name = "np1",
            .content = ep1::content,
            .look = ep1::look,
            .part = "",
            .slotsOnlyFrame = 2,
            .plays = ep1Plays,
            .savedPart = "",
            .store = "mirlox1",
            .savedSize = 54,
            .saved = {{banka, {0}},
                      {lom1, {4}},
                      {feed1, {19}},
                      {verevkavzyal, {22}},
                      {rostook, {25}},
                      {kanistraispol, {36}},
                      {bankaInv, {37}},
                      {tarakan1Inv, {39}},
                      {lom1Inv, {41}},
                      {bankasvodoiInv, {47}},
                      {kanistraInv, {51}},
                      {ticketInv, {53}}},
            .pickups = 6,
            .itemsPickedUp = 6,
            .stopScenes = 92 + 16, // the play areas' scenes, and the stops of the intro and the ending
            .captions = {{1262, false}},
            .targets = 16,
            .pickupsInCases = 7, // the rope, whistle, head, thread, ticket, coin and canister
            .roles = {{id(s2_210), 210, Role::Hotspot},     {id(talk), 267, Role::Prop}},
        });
    }
    {
        using enum ep2::Obj;
        using enum ep2::Flag;
        all.push_back({
            .name = "np2",
            .content = ep2::content,
            .look = ep2::look,
            .part = "",
            .slotsOnlyFrame = 2,
            .plays = ep2Plays,
            .savedPart = "",
            .store = "mirlox2",
            .savedSize = 98,
            .saved = {{banka, {0}},
                      {matches, {1}},
                      {svistock1, {16}},
                      {stonebirdused, {28}},
                      {seedheadviroslo, {36}},
                      {telejkawithrockonfloor, {46}},
                      {liftopen, {53}},
                      {generatornakormlen, {59}},
                      {birdvishla, {72}},
                      {bankaInv, {73}},
                      {coinInv, {79, 92}},
                      {StoneBirdInv, {83}},
                      {anotherbirdInv, {86}},
                      {birdflyInv, {91, 95}},
                      {bankagreenInv, {93}},
                      {telejkawithrockInv, {97}}},
            .pickups = 22 + 1, // and the tap counter of the achievement button
            .itemsPickedUp = 22,
            .stopScenes = 112 + 5, // the six areas' scenes and the intro's stops
            .captions = {{1261, false}      },
            .targets = 21,
            .pickupsInCases = 0,
 // the targets that leave their item held
            .roles = {{id(svistockBtn), 428, Role::Target, id(svistockInv)},
                      {id(lomBtn), 441, Role::Target, id(lomInv)},
                      {id(ticketBtn), 461, Role::Target, id(ticketInv)},
                      {id(s2_198), 198, Role::Hotspot},
                      {id(dojd), 242, Role::Prop}    },
        });
    }
    {
        using enum ep3::Obj;
        using enum ep3::Flag;
        all.push_back({
            .name = "np3",
            .content = ep3::content,
            .look = ep3::look,
            .part = "",
            .slotsOnlyFrame = 40,
            .plays = ep3Plays,
            .savedPart = "",
            .store = "mirlox3",
            .savedSize = 94,
            .saved = {{pepper, {0}},
                      {smile, {3}},
                      {birdhead, {11}},
                      {babochka, {21}},
                      {svistock, {35}},
                      {pepperUsed, {36}},
                      {tarakanssobachkoisieden, {45}},
                      {gorshokPolit, {49}},
                      {zelyesvareno, {61}},
                      {babochkaomnonom, {67}},
                      {perchatkiInv, {68}},
                      {golovavodnayaInv, {79}},
                      {babochkaInv, {85}},
                      {sklyankafullInv, {92}},
                      {svistockInv, {93}}},
            .pickups = 23,
            .itemsPickedUp = 23,
            .stopScenes = 124, // with the end, 2551, whose stop is the package's finish frame
            .captions = {{2551, true}     },
            .targets = 24,
            .pickupsInCases = 0,
            .waysThatTakeAnItem = {{id(s2_343), 343, Role::Hotspot, -1}                 },
            .roles = {{id(svistockBtn), 309, Role::Target},
                      {id(svistockBtn), 936, Role::Item},
                      {id(sklyankaBtn), 528, Role::Target, id(sklyankafullInv)},
                      {id(gorshokBtn), 311, Role::Hotspot},
                      {id(bankaBtn391), 391, Role::Prop}},
        });
    }
    {
        using enum ep45::Obj;
        using enum ep45::Flag;
        all.push_back({
            .name = "np4",
            .content = ep45::content,
            .look = ep45::look,
            .part = "ep4",
            .slotsOnlyFrame = 2,
            .plays = ep45Plays,
            .savedPart = "ep5",
            .store = "mirlox4ep5",
            .savedSize = 172,
 // the two names listed twice are written at both of their positions
            .saved = {{pepper, {0}},
                      {pult, {1}},
                      {lunavoldu, {57}},
                      {pepperUsed, {58}},
                      {night, {104}},
                      {pticuvzyal, {124}},
                      {pultInv, {125}},
                      {kanistraInv, {129, 146}},
                      {palkaInv, {145, 149}},
                      {lomInv, {147}},
                      {amuletInv, {170}},
                      {tarakaniyusInv, {171}}},
            .pickups = 44,
            .itemsPickedUp = 44,
            .stopScenes =
                91 + 119, // the scenes of the two episodes but their end frames, which stop by themselves
            .captions = {{1815, true}, {1388, true},        {1519, false}},
            .targets = 47, // every item used, the star, button two and the headlights on several scenes
            .pickupsInCases = 0,
            .roles = {{id(s2_201), 201, Role::Hotspot},
                      {id(kotBtn), 182, Role::Hotspot}, // a way to the cat, not its use
                      {id(kotBtn), 184, Role::Target},
                      {id(stoit), 695, Role::Prop}},
        });
    }
    return all;
}

}  // namespace mirlox
