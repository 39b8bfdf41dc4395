#pragma once
// Whole plays of episodes 4 and 5 in a valid order: each tap and the scene where the timeline comes to rest.
#include <vector>

#include "episodes/ep45/ep45.h"

namespace ep45 {

struct Step {
    ep45::Obj tap;
    int rest;
};

inline std::vector<Step> ep4Walkthrough() {
    using enum ep45::Obj;
    // clang-format off
    return {
        // the intro's three stops
        {s1454, 1472}, {s1472, 1498}, {s1498, 6},
        // the hand without the password, and the pillow
        {s2_6, 36}, {s4_36, 55}, {s2_55, 54}, {s2_54, 59}, {paswordhandBtn, 59}, {s59, 54}, {s54, 55}, {s55, 36},
        {s36, 43}, {s3_43, 115}, {podushkaBtn, 115}, {s115, 43}, {s2_43, 6},
        // to the rooms off 93: the hand tried at 110, the pillow used, the winding key
        {s3_6, 61}, {s61, 60}, {s3_60, 91}, {s2_91, 92}, {s92, 93}, {s3_93, 109}, {s2_109, 110},
        {handdBtn, 110}, {s110, 109}, {s109, 93}, {s93, 111}, {s3_111, 113}, {podushkaInvBtn, 114},
        {zavodnoikluchBtn, 114}, {s114, 111}, {s111, 93},
        // back to 6 and on to 13: the winding key used, the axe, the balloon head
        {s2_93, 92}, {s2_92, 91}, {s91, 60}, {s60, 61}, {s2_61, 6}, {s6, 13}, {s3_13, 57}, {s57, 58},
        {zavodnoyclyuchBtn, 116}, {toporBtn, 126}, {toporrBtn, 126}, {s126, 116}, {s2_116, 118}, {s3_118, 121},
        {sharikboxBtn, 122}, {baloonBtn, 121}, {s121, 118}, {s118, 116}, {s116, 13},
        // off 28: the axe used, the gas mask, the balloon head used, the remote
        {s2_13, 28}, {s2_28, 123}, {s123, 124}, {toporBtn, 125}, {s2_125, 128}, {s2_128, 129},
        {protivogazBtn, 129}, {s129, 128}, {s128, 125}, {s125, 127}, {s2_127, 130}, {s130, 132}, {ss132, 132},
        {sharikgolovaBtn, 133}, {s2_133, 134}, {s2_134, 135}, {pulttBtn, 135}, {s135, 134}, {s134, 133},
        {s133, 127}, {s3_127, 28},
        // the remote used at 144, the device, the paper with the password
        {s28, 13}, {s13, 6}, {s2_6, 36}, {s3_36, 144}, {pultBtn, 146}, {vklBtn, 145}, {s2_145, 51}, {s2_51, 52},
        {s2_52, 53}, {bumagasparolemBtn, 53}, {s53, 52}, {s52, 36},
        // the fuel, poured at the campfire; the hands: without the password, the paper, with it; button two
        {s2_36, 6}, {ss6, 56}, {fuelBtn, 56}, {s56, 6}, {s6, 13}, {s2_13, 28}, {s3_28, 117}, {s2_117, 160},
        {s160, 151}, {s151, 154}, {s2_154, 896}, {toplivoBtn, 152}, {s152, 175}, {s2_175, 178},
        {rukabezparolyaBtn, 176}, {parolBtn, 177}, {rukapyatBtn, 178}, {s178, 175}, {s3_175, 179},
        {btn2Btn, 179}, {s179, 175}, {s175, 152}, {s2_152, 151}, {s3_151, 117}, {s117, 28},
        // button two fitted, the food
        {s28, 13}, {s13, 6}, {s2_6, 36}, {s3_36, 146}, {btn2Btn, 146}, {vklBtn, 145}, {btn2, 147}, {s147, 148},
        {foodBtn, 148}, {s148, 36},
        // the hand with the password used, the warm cat, the bird with a tap
        {s2_36, 6}, {s3_6, 61}, {s61, 60}, {s3_60, 91}, {s2_91, 92}, {s92, 93}, {s3_93, 109}, {s2_109, 110},
        {handBtn, 182}, {kotBtn, 183}, {koshak, 183}, {s183, 182}, {s182, 109}, {s109, 93}, {s93, 111},
        {s2_111, 112}, {withegg, 184}, {kotBtn, 185}, {pticaskranomBtn, 185}, {s185, 112},
        // the gas mask used, the meat packed and taken; the food used
        {s3_112, 136}, {s2_136, 137}, {ruchkaBtn, 137}, {protivogazBtn, 139}, {ruchkaBtn, 140}, {s140, 141},
        {ss141, 142}, {smellymeatBtn142, 142}, {s142, 137}, {s137, 136}, {s136, 112}, {s2_112, 156},
        {ss156, 1080}, {s1080, 156}, {edaforkyesBtn, 158}, {s158, 112},
        // back to the device: the smelly meat used, the knife
        {s112, 111}, {s111, 93}, {s2_93, 92}, {s2_92, 91}, {s91, 60}, {s60, 61}, {s2_61, 6}, {s2_6, 36},
        {s3_36, 146}, {vklBtn, 145}, {btn2, 147}, {s2_147, 150}, {s2_150, 149}, {smellymeatBtn149, 155},
        {konservniynojBtn, 155}, {s155, 150}, {s150, 147}, {s3_147, 36},
        // the bird placed at 59, the shovel
        {s4_36, 55}, {s2_55, 54}, {s2_54, 59}, {pticaskranomBtn, 186}, {s186, 187}, {s187, 188}, {s2_188, 189},
        {lopataBtn, 189}, {s189, 188}, {s188, 187}, {s2_187, 186}, {s2_186, 54}, {s54, 55}, {s55, 36},
        // the knife used, the toothy key
        {s2_36, 6}, {s3_6, 61}, {s61, 60}, {s3_60, 91}, {s2_91, 92}, {s92, 93}, {s93, 111}, {s2_111, 112},
        {s2_112, 158}, {konservniynojBtn, 159}, {kluchzubastiyBtn, 159}, {s159, 112}, {s112, 111}, {s111, 93},
        {s2_93, 92}, {s2_92, 91}, {s91, 60}, {s60, 61}, {s2_61, 6},
        // the toothy key used at the campfire, the headlights
        {s6, 13}, {s2_13, 28}, {s3_28, 117}, {s2_117, 160}, {s160, 151}, {s2_151, 153}, {keyBtn, 191},
        {s2_191, 192}, {fariBtn, 192}, {s192, 191}, {s191, 151}, {s3_151, 117}, {s117, 28}, {s28, 13},
        // the shovel used, and the headlights: the ending
        {s3_13, 116}, {s2_116, 118}, {s2_118, 120}, {lopataBtn, 119}, {s2_119, 193}, {fariBtn, 1815},
    };
    // clang-format on
}

inline std::vector<Step> ep5Walkthrough() {
    using enum ep45::Obj;
    // clang-format off
    return {
        // the stick; round the ring into the night, and the star knocked down
        {s2_194, 210}, {palkaBtn, 210}, {s210, 194}, {s3_194, 201}, {s2_201, 218}, {s2_218, 263}, {s3_263, 318},
        {s318, 335}, {s2_335, 360}, {s360, 415}, {s415, 413}, {zvezdaaaBtn, 445}, {palkaBtn, 446},
        {zvezdaBtn, 413},
        // the star used at 452, the honey at 457
        {s413, 415}, {s3_415, 360}, {s2_360, 405}, {s2_405, 452}, {starBtn, 455}, {s2_455, 456}, {s3_456, 457},
        {medBtn, 457}, {s457, 456},
        // the honey used on the honey path, the honeycomb
        {s456, 455}, {s455, 405}, {s405, 360}, {s360, 415}, {s2_415, 375}, {s2_375, 482}, {s2_482, 490},
        {s490, 483}, {s3_483, 498}, {medBtn, 624}, {sotaBtn, 624}, {s624, 483},
        // back into the day and along the sleeper path: the pills, the honeycomb used, the pencil, the nest
        {s483, 490}, {s2_490, 482}, {s482, 375}, {s375, 415}, {s3_415, 360}, {s3_360, 335}, {s335, 318},
        {s2_318, 263}, {s263, 218}, {s3_218, 414}, {s2_414, 447}, {s2_447, 448}, {s2_448, 449}, {s2_449, 450},
        {pillsBtn, 450}, {s450, 449}, {s449, 448}, {s3_448, 618}, {s2_618, 623}, {sotaBtn, 662}, {s2_662, 663},
        {s2_663, 664}, {pencilBtn, 664}, {s664, 663}, {s3_663, 665}, {osivgnezdeBtn, 666},
        {osinoegnezdoBtn666, 666}, {s666, 665}, {s665, 663}, {s663, 662}, {s662, 618}, {s618, 448}, {s448, 447},
        {s447, 414}, {s414, 218},
        // the cork from the door area, used on the nest; the wasp nest
        {s218, 201}, {s201, 194}, {s194, 620}, {s2_620, 668}, {s3_668, 670}, {s2_670, 671}, {probkaBtn, 671},
        {s671, 670}, {s670, 668}, {s668, 620}, {s620, 194}, {s3_194, 201}, {s2_201, 218}, {s3_218, 414},
        {s2_414, 447}, {s2_447, 448}, {s3_448, 618}, {s2_618, 662}, {s2_662, 663}, {s3_663, 665},
        {osivgnezdeBtn, 666}, {probkaBtn666, 667}, {osinoegnezdoBtn667, 665}, {s665, 663}, {s663, 662},
        {s662, 618}, {s618, 448}, {s448, 447}, {s447, 414}, {s414, 218},
        // the wasp nest used on the man with the hat, the hat; the pencil used, the pointer, the box, the scissors
        {s4_218, 619}, {s4_619, 622}, {osinoegnezdoBtn622, 625}, {hatBtn, 625}, {s625, 619}, {s2_619, 678},
        {s3_678, 679}, {s2_679, 680}, {pencilBtn, 681}, {ukazatelBtn, 681}, {s681, 678}, {s2_678, 682},
        {korobkaBtn, 682}, {nojniciBtn682, 682}, {s682, 678}, {s678, 619}, {s619, 218},
        // the hat on the head in the ice, the basin, the poster
        {s2_218, 263}, {s2_263, 278}, {s2_278, 454}, {s2_454, 456}, {s2_456, 474}, {s2_474, 475}, {s475, 458},
        {s458, 477}, {s477, 478}, {s478, 479}, {s2_479, 480}, {hatBtn, 481}, {s2_481, 677}, {s677, 711},
        {tazikk, 712}, {tazikBtn, 712}, {s712, 711}, {s711, 677}, {s2_677, 481}, {s481, 479}, {s3_479, 504},
        {s2_504, 505}, {s2_505, 506}, {plakatBtn, 506}, {s506, 505}, {s505, 504}, {s504, 479}, {s479, 478},
        {s2_478, 477}, {s2_477, 458},
        // the basin on the moon at 714 by night, the basin with the moon used at 475, the moon
        {s3_458, 476}, {s476, 458}, {s2_458, 475}, {s2_475, 474}, {s474, 456}, {s456, 454}, {s454, 278},
        {s278, 263}, {s3_263, 318}, {s318, 335}, {s2_335, 360}, {s2_360, 405}, {s3_405, 713}, {moonBtn, 714},
        {tazikBtn, 716}, {tazikslunoiBtn, 716}, {s716, 751}, {s751, 405}, {s2_405, 455}, {s2_455, 456},
        {s2_456, 474}, {s2_474, 475}, {tazikslunoiBtn, 827}, {lunavolduBtn, 827}, {s827, 458},
        // the pills used on the honey path, the sticky tape
        {s2_458, 827}, {s2_827, 474}, {s474, 456}, {s456, 455}, {s455, 405}, {s405, 360}, {s360, 415},
        {s2_415, 375}, {s2_375, 482}, {s2_482, 490}, {s490, 483}, {s2_483, 638}, {zakritieglazaBtn, 499},
        {skotchBtn, 499}, {s499, 483},
        // the sticky tape on the caterpillar, the crowbar
        {s483, 490}, {s2_490, 482}, {s482, 375}, {s375, 415}, {s3_415, 360}, {s2_360, 405}, {s2_405, 455},
        {s2_455, 456}, {s2_456, 474}, {s2_474, 827}, {s827, 458}, {s458, 477}, {s477, 478}, {s478, 479},
        {s3_479, 504}, {s2_504, 505}, {s3_505, 507}, {s2_507, 684}, {skotchBtn, 508}, {s2_508, 685},
        {s2_685, 686}, {s2_686, 688}, {lomBtn, 688}, {s688, 686}, {s686, 685}, {s685, 508}, {s508, 505},
        {s505, 504}, {s504, 479}, {s479, 478}, {s2_478, 477}, {s2_477, 458},
        // back into the day and to the door area: the pointer, the box, the alarm clock, the scissors, the leather
        {s2_458, 827}, {s2_827, 474}, {s474, 456}, {s456, 455}, {s455, 405}, {s405, 360}, {s3_360, 335},
        {s335, 318}, {s2_318, 263}, {s263, 218}, {s218, 201}, {s201, 194}, {s194, 620}, {s2_620, 668},
        {s2_668, 669}, {ukazatellBtn, 683}, {s683, 668}, {s3_668, 670}, {s3_670, 672}, {s2_672, 674},
        {korobkaBtn674, 675}, {budilnikBtn675, 675}, {s675, 673}, {s673, 670}, {s670, 668}, {door, 703},
        {s2_703, 707}, {s3_707, 704}, {s2_704, 705}, {nojniciBtn, 710}, {kojaBtn, 706}, {kojaBtn, 706},
        {s706, 710}, {s710, 707}, {s707, 703}, {s703, 668}, {s668, 620}, {s620, 194},
        // the sleeper woken, the jaw
        {s3_194, 201}, {s2_201, 218}, {s3_218, 414}, {s2_414, 447}, {s2_447, 448}, {s2_448, 449},
        {s3_449, 689}, {budilnikBtn, 690}, {s2_690, 691}, {chelustBtn, 691}, {s691, 690}, {s690, 449},
        {s449, 448}, {s448, 447}, {s447, 414}, {s414, 218},
        // the jaw used, the leather used, the amulet; the poster, the boards, the amulet used, the whisker
        {s4_218, 619}, {s3_619, 626}, {s2_626, 627}, {chelustBtn, 628}, {s628, 629}, {s2_629, 692},
        {s2_692, 701}, {kojaBtn701, 702}, {amuletBtn, 702}, {s702, 692}, {s3_692, 693}, {plakatBtn, 694},
        {doorBtn, 695}, {s3_695, 697}, {doskovBtn, 698}, {lomBtn, 968}, {s968, 697}, {doorBtn, 699},
        {amuletBtn, 708}, {AntennaBtn, 700}, {tarakaniyusBtn, 700}, {s700, 708}, {s708, 697}, {s697, 695},
        {s695, 694}, {s694, 692}, {s692, 629}, {s629, 619}, {s619, 218},
        // the moon used: the portal; the whisker used: the ending
        {s218, 201}, {s201, 194}, {s194, 620}, {s2_620, 668}, {door, 703}, {s2_703, 707}, {s2_707, 709},
        {lunaBtn, 810}, {portalBtn, 715}, {tarakaniyusBtn, 826}, {s826, 1216}, {s1216, 1237}, {s1237, 1306},
        {s1306, 1388},
    };
    // clang-format on
}

}  // namespace ep45
