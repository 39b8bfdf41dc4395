#pragma once
// A whole play of episode 3 in a valid order: each tap and the scene where the timeline comes to rest.
#include <vector>

#include "episodes/ep3/ep3.h"

namespace ep3 {

struct Step {
    ep3::Obj tap;
    int rest;
};

inline std::vector<Step> walkthrough() {
    using enum ep3::Obj;
    // clang-format off
    return {
        // the intro's three stops
        {s1463, 1477}, {s1477, 1518}, {s1518, 171},
        // arrival, the look down the side way and on; the gloves; the whistle and its paper
        {s171, 172}, {s2_172, 173}, {s2_172, 175}, {s2_175, 172}, {s3_172, 175}, {s175, 182},
        {s2_182, 190}, {perchatkiBtn, 190}, {s190, 182}, {s3_182, 192}, {s2_192, 191},
        {s4_191, 936}, {svistockBtn, 936}, {s2_936, 937}, {s937, 936}, {s936, 191},
        // the gloves take the pepper; the ladder
        {s2_191, 200}, {s3_200, 230}, {s2_230, 253}, {s253, 254}, {s2_254, 255}, {perchatkiBtn, 256},
        {s256, 254}, {s254, 253}, {s3_253, 262}, {s262, 269}, {s269, 277}, {rastnlstnicaBtn, 277},
        {s277, 269}, {s2_269, 262}, {s2_262, 253}, {s2_253, 230}, {s230, 200},
        // the pepper wakes the head: the fire head; the bone
        {s2_200, 257}, {s2_257, 258}, {pepperBtn, 259}, {fireHeadBtn, 259}, {s259, 257},
        {s4_257, 296}, {kostBtn, 296}, {ss296, 257},
        // the ladder over the wall, the fire head in its socket
        {s257, 200}, {s200, 191}, {s3_191, 215}, {s3_215, 281}, {s2_281, 282}, {s2_282, 284},
        {rastnlstnicaBtn, 283}, {s2_283, 281}, {s281, 278}, {fireHeadBtn, 279}, {s2_279, 312}, {s312, 279},
        {s279, 281}, {s2_281, 283}, {s283, 295}, {s2_295, 293},
        // the look down from the lever's socket and on; the smiley and the bird's head
        {s2_293, 294}, {s2_293, 295}, {s2_295, 293}, {s4_293, 299}, {s2_299, 307}, {s307, 285},
        {smilBtn, 285}, {birdheaddBtn, 285}, {s285, 307}, {s2_307, 293},
        // the bird's head: the key
        {s293, 295}, {s295, 283}, {s2_283, 281}, {s281, 279}, {s2_279, 312}, {birdheaddBtn, 313},
        {keyBtn, 313}, {s313, 279}, {s279, 281}, {s3_281, 215},
        // the smiley: the coin; the coin: the record
        {s215, 191}, {s2_191, 200}, {s2_200, 257}, {s3_257, 286}, {s2_286, 287}, {smileBtn, 288},
        {coinBtn, 288}, {s288, 286}, {s286, 257}, {s257, 200}, {s3_200, 230}, {s3_230, 260}, {s2_260, 261},
        {coinBtn, 291}, {musicvinylBtn, 291}, {s291, 260}, {s260, 230}, {s230, 200}, {s200, 191},
        // the record played; on to the dog: the bone, then the whistle
        {s3_191, 215}, {s2_215, 245}, {s3_245, 292}, {s292, 289}, {VinylBtn, 290}, {s290, 297},
        {s3_297, 308}, {s308, 309}, {kostBtn, 310}, {svistockBtn, 311}, {s311, 308},
        // the lever
        {s3_308, 314}, {s2_314, 315}, {s2_315, 316}, {richagBtn, 316}, {s316, 315}, {s315, 314},
        {s314, 308},
        // the lever in its socket, the key in the lock: the water head
        {s308, 311}, {s2_311, 313}, {s313, 279}, {s279, 281}, {s2_281, 283}, {s283, 295}, {s2_295, 293},
        {s3_293, 298}, {richagBtn, 318}, {ss318, 326}, {s326, 327}, {keyBtn, 333}, {s2_333, 328},
        {golovavodnayaBtn, 328}, {s328, 333}, {s333, 326}, {s2_326, 293},
        // the pot watered, up its ladder: the plug
        {s293, 295}, {s295, 283}, {s2_283, 281}, {s3_281, 215}, {s2_215, 245}, {s3_245, 297}, {s3_297, 308},
        {s308, 311}, {gorshokBtn, 332}, {golovaVodnayaBtn, 311}, {lstncaBtn, 335}, {s335, 336},
        {plugBtn, 336}, {s336, 335}, {s2_335, 311}, {s311, 308},
        // the plug in the lever's place; the two heads; the passage into the second area
        {s3_308, 314}, {s2_314, 315}, {s2_315, 316}, {plugBtn, 329}, {s329, 330}, {s2_330, 331},
        {s2_331, 337}, {golovaVodnayaBtn, 338}, {s338, 331}, {s3_331, 339}, {fireHeadBtn, 340},
        {s340, 341}, {s341, 342}, {s2_342, 343}, {s2_343, 366},
        // the crowbar and the jar; the jar on the claw: the shell
        {s366, 389}, {ss2_389, 390}, {lomBtn, 390}, {bankaBtn390, 390}, {ss390, 366}, {s3_366, 351},
        {s2_351, 344}, {s3_344, 391}, {klshnyaBtn, 392}, {bankaBtn, 393}, {rakushkaBtn, 393}, {s393, 391},
        {ss391, 344},
        // the crowbar on the jaw: the tooth
        {s2_344, 351}, {s351, 394}, {s394, 395}, {s2_395, 498}, {s2_498, 457}, {lomBtn, 497}, {s497, 499},
        {zubBtn, 499}, {s499, 497}, {s2_497, 498}, {s498, 395},
        // the torch and the firefly
        {s3_395, 402}, {s2_402, 417}, {s2_417, 432}, {s2_432, 521}, {faklBtn, 521}, {s2_521, 522},
        {s2_522, 523}, {svetlyakBtn, 523}, {s523, 522}, {s522, 521}, {s521, 432}, {s432, 417}, {s417, 402},
        // the fire lit; the tooth and the shell brew the potion
        {s3_402, 440}, {s3_440, 525}, {faklBtn, 445}, {s445, 443}, {zubBtn, 443}, {rakushkaBtn, 531},
        {s531, 445},
        // past the frog: the light bulb and the net
        {s2_445, 402}, {s402, 395}, {s395, 394}, {s2_394, 351}, {s3_351, 366}, {s4_366, 381}, {s381, 516},
        {s2_516, 517}, {lampochkaBtn, 517}, {s517, 516}, {s3_516, 518}, {sachokBtn, 518}, {s518, 516},
        {s516, 381}, {s2_381, 366},
        // the lamp lit; the butterfly escapes once, then the net catches it
        {s3_366, 351}, {s351, 394}, {s394, 395}, {s3_395, 402}, {s2_402, 417}, {s3_417, 512}, {s512, 514},
        {lampochkaBtn, 515}, {s515, 513}, {babochkaBtn, 513}, {sachokBtn, 513}, {s513, 417},
        // the frog takes the butterfly and gives it back; the firefly puts the frog to sleep
        {s417, 402}, {s402, 395}, {s395, 394}, {s2_394, 351}, {s3_351, 366}, {s4_366, 381}, {s381, 516},
        {s516, 381}, {s3_381, 520}, {svetlyakBtn, 524}, {s524, 381},
        // the butterfly in the jar: the fuel; the fuel for the flower: the vial
        {s381, 516}, {s3_516, 518}, {babochkaBtn, 527}, {toplivoBtn, 527}, {s527, 516}, {s516, 381},
        {s2_381, 366}, {s2_366, 519}, {kanistraBtn, 530}, {sklyankaBtn, 530}, {s530, 366},
        // the vial filled with the potion
        {s3_366, 351}, {s351, 394}, {s394, 395}, {s3_395, 402}, {s3_402, 445}, {s445, 531},
        {sklyankaBtn, 531}, {s531, 445},
        // the full vial at the pool, and the ending
        {s2_445, 402}, {s402, 395}, {s395, 394}, {s2_394, 351}, {s2_351, 344}, {s344, 528},
        {sklyankaBtn, 1637}, {s1637, 1704}, {s1704, 2160}, {s2160, 2176}, {s2176, 2551},
    };
    // clang-format on
}

}  // namespace ep3
