#pragma once
// A whole play of episode 1 in a valid order: each tap and the scene where the timeline comes to rest.
#include <vector>

#include "episodes/ep1/ep1.h"

namespace ep1 {

struct Step {
    ep1::Obj tap;
    int rest;
    int waitAfter = 0;  // ticks the player stands on the scene afterwards
};

inline std::vector<Step> walkthrough() {
    using enum ep1::Obj;
    // clang-format off
    return {
        // the intro's dialogue
        {s1054, 1072}, {s1072, 1090}, {s1090, 1109}, {s1109, 1127}, {s1127, 1143}, {s1143, 212},
        // the jar, the crowbar and the rope
        {s3_212, 259}, {bankaBtn, 259}, {s259, 212}, {s2_212, 219}, {s3_219, 262}, {lomBtn2, 262}, {s262, 219},
        {s219, 210}, {s5_210, 593}, {verevkaBtn, 593}, {s593, 210},
        // the boards, and the cockroach caught in the jar
        {s4_210, 277}, {s2_277, 292}, {s3_292, 300}, {s300, 301}, {lomBtn, 302}, {doskiBtn, 302},
        {s2_302, 303}, {s3_303, 341}, {s2_341, 356}, {s2_356, 264}, {bankaaaaBtn, 265},
        // back to its place, released into the pit: the whistle
        {s265, 356}, {s356, 341}, {s341, 303}, {s2_303, 302}, {s302, 300}, {s2_300, 292}, {s292, 277},
        {s277, 210}, {s3_210, 235}, {bankaaaaBtn, 401}, {svistockBtn, 401}, {s401, 235},
        // the rope used, and beyond it: the head, the boards on the talker's face, the key
        {s235, 250}, {s3_250, 258}, {verBtn, 403}, {s403, 404}, {s2_404, 411}, {s3_411, 266}, {lomBtn, 511},
        {HeadBtn, 511}, {s511, 411}, {s2_411, 426}, {s2_426, 441}, {s2_441, 267}, {doskaaBtn, 267},
        {keyBtn, 267}, {s267, 441}, {s441, 426}, {s426, 411}, {s411, 404},
        // the spray, the water, the insects and the valve
        {s3_404, 456}, {s2_456, 464}, {s464, 465}, {s2_465, 466}, {s4_466, 467}, {s2_467, 468}, {s2_468, 469},
        {s2_469, 470}, {s2_470, 492}, {s3_492, 268}, {s2_268, 269}, {bugspreyBtn, 269}, {s269, 492},
        {s492, 470}, {s470, 469}, {s469, 468}, {s468, 467}, {s467, 466}, {s3_466, 500}, {s2_500, 501},
        {s2_501, 502}, {bankaaaaBtn, 502}, {s502, 500}, {s500, 466}, {s2_466, 504}, {s2_504, 505}, {s505, 506},
        {spreyBtn, 507}, {ventilBtn, 507}, {s507, 504}, {s504, 466}, {s466, 465}, {s3_465, 544},
        {VentilBtn, 554},
        // the sprout watered, the whistle, the thread and the way back from it
        {s2_554, 508}, {s2_508, 509}, {bankaaaaBtn, 510}, {s510, 508}, {s3_508, 556}, {s556, 557},
        {svistocksvistockBtn, 558}, {s2_558, 559}, {s2_559, 565}, {nitkaBtn, 565}, {s559, 558}, {s558, 556},
        {s2_556, 508}, {s508, 554}, {s554, 465},
        // back to the device: key, head, thread, and the ticket
        {s465, 464}, {s2_464, 456}, {s456, 404}, {s404, 403}, {s2_403, 250}, {s2_250, 235}, {s2_235, 210},
        {s4_210, 277}, {s2_277, 292}, {s3_292, 300}, {s300, 302}, {s2_302, 303}, {s3_303, 341}, {s3_341, 574},
        {keyBtn, 580}, {headBtn, 588}, {nitkaBtn, 592}, {ticketBtn, 592}, {s592, 341},
        // to the fish guardian, where the train passes while the player waits
        {s341, 303}, {s2_303, 302}, {s302, 300}, {s2_300, 292}, {s292, 277}, {s277, 210}, {s3_210, 235},
        {s235, 250}, {s250, 673}, {s2_673, 681, 200}, {s2_681, 682}, {tickettBtn, 702},
        // the teleports and the fire: spray, whistle, coin, mask, canister
        {s2_702, 703}, {s2_703, 704}, {s2_704, 705}, {s705, 712}, {s2_712, 720}, {s720, 721}, {s2_721, 724},
        {s2_724, 725}, {spreyBtn, 726}, {svistocksvistockBtn, 727}, {coinBtn, 727}, {s727, 721}, {s3_721, 722},
        {maskaBtn, 728}, {kanistraBtn, 728},
        // back to the canister place by the teleport's side way, and the ending
        {s728, 721}, {s721, 720}, {s2_720, 712}, {s712, 705}, {s2_705, 292}, {s292, 277}, {kanistraaBtn, 1732},
        {s1732, 1745}, {s1745, 1903}, {s1903, 1916}, {s1916, 1929}, {s1929, 1987}, {s1987, 2000},
        {s2000, 2013}, {s2013, 2026}, {s2026, 2039}, {s2039, 2285},
    };
    // clang-format on
}

}  // namespace ep1
