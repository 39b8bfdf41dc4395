#pragma once
// Episode cue names: "music" (the loop) and the ten sound fields, the same in every package.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirlox {

enum class Cue : std::uint8_t {
    music,  // starts musicsound as the loop on the music channel
    musicsound,
    dialogsound,
    shorhsound,
    scripsound,
    scriipsound,
    screjetsound,
    papersound,
    teleportsound,
    finalsound,
    bugspraysound,
};

struct SoundField {
    std::string_view name;      // the cue name
    std::string_view resource;  // the package's sound resource
};

// Indexed by Cue; "music" plays the resource of musicsound.
inline constexpr std::array<SoundField, 11> soundFields{
    {
     {"music", "music_snd"},
     {"musicsound", "music_snd"},
     {"dialogsound", "takeitem_snd"},
     {"shorhsound", "shorh_snd"},
     {"scripsound", "scrip_snd"},
     {"scriipsound", "scriiiiip_snd"},
     {"screjetsound", "screjet_snd"},
     {"papersound", "paper_snd"},
     {"teleportsound", "teleport_snd"},
     {"finalsound", "final_snd"},
     {"bugspraysound", "bugspray_snd"},
     }
};

constexpr std::string_view cueName(Cue cue) { return soundFields[static_cast<std::size_t>(cue)].name; }

constexpr std::optional<Cue> cueNamed(std::string_view name) {
    for (std::size_t i = 0; i < soundFields.size(); ++i)
        if (soundFields[i].name == name) return static_cast<Cue>(i);
    return std::nullopt;
}

}  // namespace mirlox
