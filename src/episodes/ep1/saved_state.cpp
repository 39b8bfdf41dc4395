// The saved-state list in its stored order: 37 flags, then 17 slots. Stores depend on this order.
#include "ep1.h"

namespace ep1 {
namespace {
using enum Obj;
using enum Flag;

// Flags run from banka to kanistraispol and slots from bankaInv to ticketInv, 37 + 17 = 54. A new
// entry needs a place that leaves the positions before it unchanged.
constexpr mirlox::SavedName list[] = {
    banka,       bankasvodoi, tarakan,      lom,          lom1,         doski,          verevka,         head,         nitka,         bugsprey,    ventil,      key,         svistock,  kanistra,
    coin,        ticket,      doskislomani, doskisobrani, doskiispol,   feed1,          tarakantake,     verevkaused,  verevkavzyal,  bugskilled,  ventilispol, rostook,     brokenbox, tarakann,
    needletaken, keyispol,    headispol,    nitkaispol,   fishguardian, tarakanonfire,  tarakanutaschen, golovarobota, kanistraispol, bankaInv,    banka1Inv,   tarakan1Inv, lomInv,    lom1Inv,
    doskiInv,    verevkaInv,  headInv,      nitkaInv,     bugspreyInv,  bankasvodoiInv, ventilInv,       keyInv,       svistockInv,   kanistraInv, coinInv,     ticketInv,
};
// This pins the count alone: two swapped entries still add up to 54 and compile, so the order has
// to be checked by eye.
static_assert(std::size(list) == 54, "the stored list holds 54 entries");

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const mirlox::SavedName> savedArr() { return list; }

}  // namespace ep1
