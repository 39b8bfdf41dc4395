// The forty-four pickup handlers, attached by the scene scripts that offer their items.
#include "ep45.h"

namespace ep45 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;
using enum mirlox::Achievement;

// Each handler belongs to the scene named last in its row; the honey's button has one on each of its two.
//   handler                  button              effects, in order                                                                                   scene
constexpr PickupRule handlers[] = {
    {"onbumagasparolemBtn53", bumagasparolemBtn,  {set(bumagasparolem), show(bumagasparolemInv), hide(bumagasparolemBtn), cue(shorhsound)},           53 },
    {"onfuelBtn56",           fuelBtn,            {set(kanistra), show(kanistraInv), hide(fuelBtn), cue(shorhsound)},                                 56 },
    {"onpaswordhandBtn59",    paswordhandBtn,     {set(rukabezparolya), show(rukabezparolyaInv), hide(paswordhandBtn), cue(shorhsound)},              59 },
    {"onzavodnoikluchBtn114", zavodnoikluchBtn,   {set(zavodnoyclyuch), show(zavodnoikluchInv), hide(zavodnoikluchBtn), cue(shorhsound)},             114},
    {"onpodushkaBtn115",      podushkaBtn,        {set(podushka), show(podushkaInv), hide(podushkaBtn), cue(shorhsound)},                             115},
    {"onbaloonBtn122",        baloonBtn,          {set(sharikgolova), show(sharikgolovaInv), hide(baloonBtn), cue(shorhsound), jumpTo(121)},          122},
    {"ontoporrBtn126",        toporrBtn,          {set(topor), show(toporInv), hide(toporrBtn), cue(shorhsound)},                                     126},
    {"onprotivogazBtn129",    protivogazBtn,      {set(protivogaz), show(protivogazInv), hide(protivogazBtn), cue(shorhsound)},                       129},
    {"onpulttBtn135",         pulttBtn,           {set(pult), show(pultInv), hide(pulttBtn), cue(shorhsound)},                                        135},
    {"onsmellymeatBtn141",    smellymeatBtn142,   {set(smellymeat), show(smellymeatInv), hide(smellymeatBtn142), cue(shorhsound)},                    142},
    {"onfoodBtn148",          foodBtn,            {set(edaforkyes), show(edaforkyesInv), hide(foodBtn), cue(shorhsound)},                             148},
    {"onkonservniynojBtn155", konservniynojBtn,   {set(konservniynoj), show(konservniynojInv), hide(konservniynojBtn), cue(shorhsound)},              155},
    {"onkluchzubastiyBtn159", kluchzubastiyBtn,   {set(kluchzubastiy), show(kluchzubastiyInv), hide(kluchzubastiyBtn), cue(shorhsound)},              159},
    {"onrukapyatBtn177",      rukapyatBtn,        {set(rukasparolem), show(rukasparolemInv), hide(rukapyatBtn), cue(shorhsound), jumpTo(178)},        177},
    {"onbtn2Btn179",          btn2Btn,            {set(knopkatwo), show(knopkatwoInv), hide(btn2Btn), cue(shorhsound)},                               179},
    {"onkoshak183",           koshak,             {set(koshaksteplom), show(koshaksteplomInv), hide(koshak), cue(shorhsound), achieve(ep4cat)},       183},
    {"onpticaskranomBtn185",  pticaskranomBtn,    {set(pticaskranom), show(pticaskranomInv), hide(pticaskranomBtn), cue(shorhsound)},                 185},
    {"onlopataBtn189",        lopataBtn,          {set(lopata), show(lopataInv), hide(lopataBtn), cue(shorhsound)},                                   189},
    {"onfariBtn192",          fariBtn,            {set(fari), show(fariInv), hide(fariBtn), cue(shorhsound)},                                         192},
    {"onpalkaBtn210",         palkaBtn,           {set(palka), show(palkaInv), hide(palkaBtn), cue(shorhsound)},                                      210},
    {"onzvezdaBtn446",        zvezdaBtn,          {set(zvezda), clear(zvezdaupala), show(zvezdaInv), hide(zvezdaBtn), cue(shorhsound), jumpTo(413)},  446},
    {"onpillsBtn450",         pillsBtn,           {set(pills), show(pillsInv), hide(pillsBtn), cue(shorhsound)},                                      450},
    {"onmedBtn457",           medBtn,             {set(med), show(medInv), hide(medBtn), cue(shorhsound)},                                            457},
    {"onmedBtn476",           medBtn,             {set(med), show(medInv), hide(medBtn), cue(shorhsound)},                                            476},
    {"onskotchBtn499",        skotchBtn,          {set(skotch), show(skotchInv), hide(skotchBtn), cue(shorhsound)},                                   499},
    {"onplakatBtn506",        plakatBtn,          {set(plakat), show(plakatInv), hide(plakatBtn), cue(shorhsound)},                                   506},
    {"onsotaBtn624",          sotaBtn,            {set(sota), show(sotaInv), hide(sotaBtn), cue(shorhsound)},                                         624},
    {"onhatBtn625",           hatBtn,             {set(hat), show(hatInv), hide(hatBtn), cue(shorhsound)},                                            625},
    {"onpencilBtn664",        pencilBtn,          {set(pencil), show(pencilInv), hide(pencilBtn), cue(shorhsound)},                                   664},
    {"onosinoegnezdoBtn667",  osinoegnezdoBtn667, {set(osinoegnezdo), show(osinoegnezdoInv), hide(osinoegnezdoBtn667), cue(shorhsound), jumpTo(665)}, 667},
    {"onprobkaBtn671",        probkaBtn,          {set(probka), show(probkaInv), hide(probkaBtn), cue(shorhsound)},                                   671},
    {"onbudilnikBtn675",      budilnikBtn675,     {set(budilnik), show(budilnikInv), hide(budilnikBtn675), cue(shorhsound)},                          675},
    {"onukazatelBtn681",      ukazatelBtn,        {set(ukazatel), show(ukazatelInv), hide(ukazatelBtn), cue(shorhsound)},                             681},
    {"onkorobkaBtn682",       korobkaBtn,         {set(korobka), show(korobkaInv), hide(korobkaBtn), cue(shorhsound)},                                682},
    {"onnojniciBtn682",       nojniciBtn682,      {set(nojnici), show(nojniciInv), hide(nojniciBtn682), cue(shorhsound)},                             682},
    {"onlomBtn688",           lomBtn,             {set(lom), show(lomInv), hide(lomBtn), cue(shorhsound)},                                            688},
    {"onchelustBtn691",       chelustBtn,         {set(chelust), show(chelustInv), hide(chelustBtn), cue(shorhsound)},                                691},
    {"onnojniciBtn696",       nojniciBtn,         {set(nojnici), show(nojniciInv), hide(nojniciBtn), cue(shorhsound)},                                696},
    {"ontarakaniyusBtn700",   tarakaniyusBtn,     {set(tarakaniyus), show(tarakaniyusInv), hide(tarakaniyusBtn), cue(shorhsound)},                    700},
    {"onamuletBtn702",        amuletBtn,          {set(amulet), show(amuletInv), hide(amuletBtn), cue(shorhsound)},                                   702},
    {"onkojaBtn706",          kojaBtn,            {set(koja), show(kojaInv), hide(kojaBtn), cue(shorhsound)},                                         706},
    {"ontazikBtn172",         tazikBtn,           {set(tazik), show(tazikInv), hide(tazikBtn), cue(shorhsound)},                                      712},
    {"ontazikslunoiBtn716",   tazikslunoiBtn,     {set(tazikslunoi), show(tazikslunoiInv), hide(tazikslunoiBtn), cue(shorhsound)},                    716},
    {"onlunavolduBtn827",     lunavolduBtn,       {set(lunavoldu), show(lunaInv), hide(lunavolduBtn), cue(shorhsound)},                               827},
};
// Every row sets the item's flag, shows its inventory object, hides the button and plays the
// sound, in that order; extra moves or achievements come last. Adding or removing a row means
// changing this number. Some items have two rows: med from 457 and 476, and nojnici from 682 and
// 696, where either one sets the same flag. Frame 682 has two rows for different items, so the
// scene number alone does not pick out a handler. Flag and inventory names need not match:
// lunavoldu goes with lunaInv, and zavodnoyclyuch with zavodnoikluchInv.
static_assert(std::size(handlers) == 44, "forty-four pickup handlers");
// Four rows move the playhead: 122 to 121, 177 to 178, 446 to 413 and 667 to 665. The jump must
// stay after the set, because the scene it lands on reads flags on entry: 665 hides its nest
// objects by osinoegnezdo, so jumping before that flag is set could show a nest already taken. The
// zvezda row is also the one that clears a flag, zvezdaupala, along with setting its own. Rows
// without a jump leave the player on the scene, with only the button gone.
static_assert(jumpTargetsExist(handlers), "a pickup jumps off the timeline");

}  // namespace

// The result is a view of the static table, not a copy, and content() hands it over beside the
// areas. An item therefore needs two matching parts: the offer in its scene's entry rules and the
// row here. For the stick, 210 offers palkaBtn against palka, and onpalkaBtn210 sets palka and
// shows palkaInv, which 445 then looks for before it shows its own palkaBtn. Numbers inside
// handler names are no guide to the scene: ontazikBtn172 belongs to 712 and onsmellymeatBtn141 to
// 142, so go by the last column.
std::span<const PickupRule> pickups() { return handlers; }

}  // namespace ep45
