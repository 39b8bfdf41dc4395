#pragma once
// The fifteen achievements, as the episodes and the shell request them. A key's text is how the log names
// it and, with Game Center, its identifier: the texts never change.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirlox {

// In episode order; "ep<n>ok" is the shell's, for finishing episode n.
// clang-format off
#define MIRLOX_ACHIEVEMENTS(X)                               \
    X(ep1perfect) X(ep1train)  X(ep1ok)                      \
    X(ep210kg)    X(ep2button) X(ep2ok)                      \
    X(ep3frog)    X(ep3sleep)  X(ep3ok)                      \
    X(ep4hand)    X(ep4cat)    X(ep4ok)                      \
    X(ep5winter)  X(ep5wakeup) X(ep5ok)
// clang-format on

#define MIRLOX_ENUMERATOR(key) key,
enum class Achievement : std::uint8_t { MIRLOX_ACHIEVEMENTS(MIRLOX_ENUMERATOR) };
#undef MIRLOX_ENUMERATOR

#define MIRLOX_KEY_TEXT(key) #key,
inline constexpr std::array<std::string_view, 15> achievementKeys{MIRLOX_ACHIEVEMENTS(MIRLOX_KEY_TEXT)};
#undef MIRLOX_KEY_TEXT
#undef MIRLOX_ACHIEVEMENTS

constexpr std::string_view keyOf(Achievement a) { return achievementKeys[static_cast<std::size_t>(a)]; }

// All fifteen, in episode order.
constexpr std::array<Achievement, achievementKeys.size()> allAchievements() {
    std::array<Achievement, achievementKeys.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Achievement>(i);
    return all;
}

// The achievement a stored or configured key names; none for any other text.
constexpr std::optional<Achievement> achievementNamed(std::string_view key) {
    for (std::size_t i = 0; i < achievementKeys.size(); ++i)
        if (achievementKeys[i] == key) return static_cast<Achievement>(i);
    return std::nullopt;
}

// The one the shell requests when episode `episode` (1 to 5) is finished.
constexpr std::optional<Achievement> finishingAchievement(int episode) {
    constexpr std::array<Achievement, 5> ok{Achievement::ep1ok, Achievement::ep2ok, Achievement::ep3ok,
                                            Achievement::ep4ok, Achievement::ep5ok};
    if (episode < 1 || episode > 5) return std::nullopt;
    return ok[static_cast<std::size_t>(episode - 1)];
}

}  // namespace mirlox
