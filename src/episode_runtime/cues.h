#pragma once
// Episode cues, the same in every package, from the one list in cues.def.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirlox {

enum class Cue : std::uint8_t {
#define CUE(name, sound) name,
#include "cues.def"
#undef CUE
};

struct SoundField {
    std::string_view name;      // the cue name
    std::string_view resource;  // the package's sound resource
};

// Indexed by Cue.
inline constexpr std::array soundFields{
#define CUE(name, sound) SoundField{#name, sound},
#include "cues.def"
#undef CUE
};

constexpr std::string_view cueName(Cue cue) { return soundFields[static_cast<std::size_t>(cue)].name; }
constexpr std::string_view cueSound(Cue cue) { return soundFields[static_cast<std::size_t>(cue)].resource; }

// The cue of a name that arrives as text; none for a name that is no cue.
constexpr std::optional<Cue> cueNamed(std::string_view name) {
    for (std::size_t i = 0; i < soundFields.size(); ++i)
        if (soundFields[i].name == name) return static_cast<Cue>(i);
    return std::nullopt;
}

}  // namespace mirlox
