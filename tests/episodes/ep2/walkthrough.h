#pragma once
// A whole play of episode 2 in a valid order: each tap and the scene where the timeline comes to rest.
#include <vector>

#include "episodes/ep2/ep2.h"

namespace ep2 {

struct Step {
    ep2::Obj tap;
    int rest;
};

inline std::vector<Step> walkthrough() {
    using enum ep2::Obj;
    // clang-format off
    return {
        // the intro's stops
        {s1122, 1141}, {s1141, 1153}, {s1153, 1220}, {s1220, 1252}, {s1252, 198},
        // the key, the stone bird and the worm
        {s2_198, 200}, {s200, 199}, {keyBtn, 199}, {s199, 200}, {s2_200, 198}, {s198, 201}, {s201, 202},
        {StoneBirdBtn202, 202}, {s202, 201}, {s4_201, 203}, {wormBtn, 203}, {s203, 258}, {s2_258, 250},
        // the stone bird placed for the thread, the cloud
        {s250, 222}, {s2_222, 229}, {s2_229, 238}, {s2_238, 239}, {StoneBirdBtn, 240}, {nitkaBtn, 240},
        {s240, 238}, {s3_238, 242}, {tuchaBtn, 242}, {s242, 238}, {s238, 229}, {s229, 222},
        // the worm first, the bird's head, then the thread: the bird comes out
        {s3_222, 237}, {wormmBtn, 237}, {s237, 222}, {s3_222, 237}, {birdh237, 237}, {nitkaaBtn, 260},
        {anotherbirdBtn, 260}, {s260, 222},
        // the close-ups off 221
        {s222, 221}, {s3_221, 1275}, {s1275, 221}, {s4_221, 1276}, {s1276, 221}, {s2_221, 222},
        // the tree area: the lock and the head, the tree and its seed, the professor and the eye
        {s4_222, 250}, {s3_250, 261}, {s261, 262}, {s2_262, 263}, {keeeyBtn, 264}, {HeaadBtn, 264},
        {s264, 262}, {s262, 261}, {s3_261, 265}, {s2_265, 266}, {s2_266, 267}, {s2_267, 268}, {heaadBtn, 269},
        {s269, 270}, {seedBtn, 270}, {s270, 266}, {s3_266, 271}, {s2_271, 272}, {seed1Btn, 272}, {s272, 271},
        {tuchaaBtn, 273}, {eye1Btn, 273}, {s273, 266}, {s266, 265},
        // the scanner, the cat fed with the bird, the umbrella and the cart
        {s3_265, 274}, {s2_274, 275}, {eyeeBtn, 275}, {s275, 276}, {s2_276, 277}, {s2_277, 278},
        {anotherbirdBtn, 279}, {s2_279, 490}, {s490, 170}, {zontikBtn, 170}, {s170, 490}, {s2_490, 279},
        {s279, 276}, {s276, 265}, {s265, 261}, {s4_261, 488}, {telejkaBtn, 488}, {s488, 261}, {s2_261, 250},
        // to the cart area: 463 and back, the rock on the cart and in its place
        {s250, 222}, {s2_222, 229}, {s2_229, 238}, {s4_238, 464}, {s3_464, 463}, {s3_464, 464},
        {s2_464, 487}, {rockBtn, 487}, {telejkaBtn, 487}, {s487, 464}, {s464, 465}, {telejkawithrockBtn, 478},
        {s478, 464},
        // the umbrella in the rain, the matches on the frost, the hand
        {s5_464, 493}, {s2_493, 494}, {zontikBtn, 495}, {matchesBtn, 495}, {s495, 496}, {s496, 464},
        {s464, 478}, {s2_478, 491}, {s491, 451}, {s3_451, 453}, {s453, 451}, {s2_451, 452}, {matchesBtn, 455},
        {s3_455, 454}, {s2_454, 280}, {s2_280, 281}, {handBtn281, 281}, {s281, 454}, {s454, 455},
        // back to the lift, opened with the hand
        {s2_455, 491}, {s2_491, 478}, {s478, 464}, {s4_464, 238}, {s238, 229}, {s229, 222}, {s222, 221},
        {s221, 204}, {s2_204, 211}, {s2_211, 219}, {s2_219, 220}, {s2_220, 220}, {handBtn220, 282},
        // the corridor: the crowbar, the fly, the five doors with the jar, the whistle and the button
        {s282, 283}, {lomBtn, 283}, {s283, 284}, {s3_284, 305}, {s305, 409}, {flyBtn, 409}, {s409, 305},
        {s3_305, 327}, {s3_327, 334}, {s334, 357}, {s357, 364}, {s364, 379}, {s2_379, 408}, {s2_408, 413},
        {s4_413, 427}, {bankaBtn, 427}, {s427, 413}, {s5_413, 425}, {s2_425, 426}, {svistockBtn, 426},
        {s426, 425}, {s425, 413}, {s2_413, 423}, {achibtn, 423}, {achibtn, 423}, {achibtn, 423},
        {achibtn, 423}, {achibtn, 423}, {achibtn, 423}, {achibtn, 423}, {achibtn, 423}, {achibtn, 423},
        {achibtn, 423}, {s423, 413}, {s3_413, 422}, {s2_422, 1277}, {s1277, 422}, {s422, 413}, {s413, 408},
        {s408, 379}, {s3_379, 394}, {s2_394, 424},
        // the generator area: the whistle, the jar filled, the box, the fuel, the sprouts and the coin
        {s2_424, 428}, {svistockBtn, 429}, {doorBtn, 433}, {s2_433, 434}, {s3_434, 436}, {s2_436, 437},
        {banka1Btn, 437}, {s437, 436}, {s436, 434}, {s2_434, 438}, {s3_438, 440}, {s2_440, 441}, {lomBtn, 442},
        {fuelBtn, 442}, {s442, 440}, {s440, 438}, {s2_438, 439}, {fuelBtn, 439}, {s439, 438}, {s438, 434},
        {s434, 433}, {s433, 429}, {s429, 424}, {s3_424, 430}, {s2_430, 431}, {bankagreen1Btn, 432},
        {coinBtn, 432}, {s432, 430}, {s430, 424}, {s424, 394},
        // back along the corridor: the coin in its slot, the second bird
        {s394, 379}, {s379, 364}, {s2_364, 357}, {s2_357, 334}, {s2_334, 327}, {s2_327, 305}, {s2_305, 284},
        {s2_284, 291}, {s291, 411}, {coinBtn, 443}, {birddBtn, 443}, {s443, 291}, {s2_291, 284},
        // the figure: the bird on its head, the fly on its body, the bird-fly for the cat-spider
        {s3_284, 305}, {s3_305, 327}, {s3_327, 334}, {s3_334, 349}, {s349, 412}, {headBtn, 444},
        {anotherbirddBtn, 444}, {s444, 412}, {BodyBtn, 445}, {flyBtn, 445}, {s445, 412}, {light412, 446},
        {birdflyBtn, 446}, {s446, 349}, {s2_349, 334}, {s2_334, 327}, {s327, 410}, {birdflyBtn, 447},
        // the ticket area: the ticket, the gate, and the ending
        {s2_447, 449}, {s2_449, 456}, {s2_456, 457}, {ticketBtn, 457}, {ss457, 457}, {s457, 456}, {s456, 449},
        {s3_449, 459}, {s2_459, 458}, {s2_458, 461}, {ticketBtn, 1574},
    };
    // clang-format on
}

}  // namespace ep2
