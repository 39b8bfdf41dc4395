#pragma once
// The shell's picture keys, from the one list in picture_keys.def, and the art names they give.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirlox {

enum class PictureKey : std::uint8_t {
#define PICTURE_KEY(name, key) name,
#include "picture_keys.def"
#undef PICTURE_KEY
};

// Indexed by PictureKey.
inline constexpr std::array pictureKeys{
#define PICTURE_KEY(name, key) std::string_view(key),
#include "picture_keys.def"
#undef PICTURE_KEY
};

// The key in the shell's manifest: "title", "cards:3".
constexpr std::string_view manifestKey(PictureKey key) { return pictureKeys[static_cast<std::size_t>(key)]; }

// The art name a display object carries for the picture: "shell:" and the key.
inline std::string artName(PictureKey key) { return "shell:" + std::string(manifestKey(key)); }

inline constexpr std::string_view waySection = "ways:";

// The word of a way sign ("left", "closer"); empty for a key that is no way sign.
constexpr std::string_view wayWord(PictureKey key) {
    std::string_view k = manifestKey(key);
    return k.starts_with(waySection) ? k.substr(waySection.size()) : std::string_view();
}

// The way sign a word names; none for a word that names no sign.
constexpr std::optional<PictureKey> waySignNamed(std::string_view word) {
    if (word.empty()) return std::nullopt;
    for (std::size_t i = 0; i < pictureKeys.size(); ++i)
        if (wayWord(static_cast<PictureKey>(i)) == word) return static_cast<PictureKey>(i);
    return std::nullopt;
}

}  // namespace mirlox
