// The six pickup handlers, attached by the scene scripts of 259, 262, 267, 269, 302 and 507.
#include "ep1.h"

namespace ep1 {
namespace {
using namespace mirlox::rules;
using enum Obj;
using enum Flag;
using enum mirlox::Cue;

// The boards are picked up without a sound.
constexpr PickupRule handlers[] = {
    {"onbankaBtn",    bankaBtn,    {set(banka), show(bankaInv), hide(bankaBtn), cue(shorhsound)}         },
    {"onlomBtn",      lomBtn2,     {set(lom), show(lomInv), hide(lomBtn2), cue(shorhsound)}              },
    {"onkeyBtn",      keyBtn,      {set(key), show(keyInv), hide(keyBtn), cue(shorhsound)}               },
    {"onbugspreyBtn", bugspreyBtn, {set(bugsprey), show(bugspreyInv), hide(bugspreyBtn), cue(shorhsound)}},
    {"ondoskiBtn",    doskiBtn,    {set(doski), hide(doskiBtn), show(doskiInv), set(doskisobrani)}       },
    {"onventilBtn",   ventilBtn,   {set(ventil), show(ventilInv), hide(ventilBtn), cue(shorhsound)}      },
};

}  // namespace

std::span<const PickupRule> pickups() { return handlers; }

}  // namespace ep1
