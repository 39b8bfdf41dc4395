#pragma once
// What an object is to the player: one enumerator per row of roles.def, and the word each goes by.
#include <cstddef>
#include <iosfwd>
#include <iterator>
#include <string_view>

namespace mirlox {

enum class Role {
#define ROLE(name, word) name,
#include "roles.def"
#undef ROLE
};

// Every role in the order of roles.def, so a table kept beside it can be checked row by row.
inline constexpr Role allRoles[] = {
#define ROLE(name, word) Role::name,
#include "roles.def"
#undef ROLE
};
inline constexpr std::size_t roleCount = std::size(allRoles);

namespace roleWords {
inline constexpr std::string_view words[] = {
#define ROLE(name, word) word,
#include "roles.def"
#undef ROLE
};

constexpr bool lowerCaseAndDistinct() {
    if (!words[0].empty()) return false;  // None: an object that says nothing of what it is
    for (std::size_t i = 1; i < roleCount; ++i) {
        if (words[i].empty()) return false;
        for (char c : words[i])
            if (c < 'a' || c > 'z') return false;
        for (std::size_t j = 0; j < i; ++j)
            if (words[i] == words[j]) return false;
    }
    return true;
}
static_assert(lowerCaseAndDistinct(),
              "every role's word in roles.def is lower case and its own; None's is empty");
}  // namespace roleWords

// The word the log, the tests and the screen's description print for `role`; empty for None.
constexpr std::string_view roleWord(Role role) { return roleWords::words[static_cast<std::size_t>(role)]; }
std::ostream& operator<<(std::ostream& out, Role role);  // by its word

}  // namespace mirlox
