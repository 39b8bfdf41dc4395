/*
 * Holds one fixed list of keys, which the achievements view walks to build its rows in this order,
 * and an exact, case-sensitive search through it.
 */
#pragma once
// The fifteen achievement keys, in episode order.
#include <algorithm>
#include <array>
#include <string_view>

namespace mirlox {

inline constexpr std::array<std::string_view, 15> achievementKeys{
    "ep1perfect", "ep1train", "ep1ok",  "ep210kg", "ep2button", "ep2ok",     "ep3frog", "ep3sleep",
    "ep3ok",      "ep4hand",  "ep4cat", "ep4ok",   "ep5winter", "ep5wakeup", "ep5ok"};

inline bool isAchievementKey(std::string_view key) {
    return std::find(achievementKeys.begin(), achievementKeys.end(), key) != achievementKeys.end();
}

}  // namespace mirlox
