/*
 * Folds the whole episode state into one hash, field by field in a fixed order, so that states
 * that compare equal hash alike. Mix only what equality compares, or equal states could part.
 */
#include "episode_state.h"

#include <cstdint>
#include <functional>

namespace mirlox {

std::size_t hashOf(const EpisodeState& s) {
    std::uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a steps, also where std::size_t has 32 bits
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::size_t>(s.frame));
    mix(s.playing | s.shown << 1 | s.placeArmed << 2 | s.watching << 3);
    mix(static_cast<std::size_t>(s.wasFrame));
    mix(static_cast<std::size_t>(s.tik));
    mix(std::hash<std::string>{}(s.gamePart));
    mix(static_cast<std::size_t>(s.soundVolume) << 16 ^ static_cast<std::size_t>(s.musicVolume) << 8 ^
        static_cast<std::size_t>(s.ownerLevel));
    mix(std::hash<std::vector<bool>>{}(s.flags));
    for (int c : s.counters) mix(static_cast<std::size_t>(c));
    // The placement passes through an unsigned byte so that -1 becomes 255 rather than setting all
    // the high bits. A live, visible object in placement 2 gives 3 ^ 16 = 19.
    for (const ObjectState& o : s.objects)
        mix(static_cast<std::size_t>(o.live | o.visible << 1 | o.overClear << 2 | o.tapsIgnored << 7) ^
            static_cast<std::size_t>(static_cast<std::uint8_t>(o.placement)) << 3);
    // The low bit tells the two handler kinds apart: object 5 gives 10, or 11 for its pickup.
    for (const Attachment& a : s.attached) mix(static_cast<std::size_t>(a.object) << 1 | a.pickup);
    for (int f : s.clipFrames) mix(static_cast<std::size_t>(f));
    return static_cast<std::size_t>(h);
}

}  // namespace mirlox
