#pragma once
// An episode state as a compact byte string, and back.
//
// The key is what two states are compared by: every field but `tik` (ticks since the last autosave) and the
// frames nested clips show, which no rule reads. Which objects live, and in which placement, follows from the
// frame, so the key writes only the frame's own objects (three bits each) and the flags as bits; a state
// where that does not hold is written whole, so the key always tells states apart. The packed form is the
// key with `tik` and the clip frames after it: the whole state, for search frontiers.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "episode_runtime/episode_state.h"
#include "episode_runtime/package.h"

namespace mirlox::episode_search {

class StateCodec {
  public:
    explicit StateCodec(const PackageContent& content);

    void key(const EpisodeState& state, std::string& out) const;  // replaces out
    // Replaces out; the key is the packed form's beginning, of the length returned.
    std::size_t pack(const EpisodeState& state, std::string& out) const;
    // Back from pack's bytes into `out`, whose vectors it sizes; false for bytes pack did not write.
    bool unpack(std::string_view bytes, EpisodeState& out) const;

  private:
    using Placed = std::pair<ObjId, std::int8_t>;  // an object on a frame and the placement it lives in
    bool followsFrame(const EpisodeState& state) const;

    std::size_t flagCount, counterCount, objectCount, clipCount;
    std::vector<std::vector<Placed>> onFrame;  // by frame: the objects that live there
};

// The key of `state` alone, for tests and tools that compare a few states.
std::string stateKey(const PackageContent& content, const EpisodeState& state);

}  // namespace mirlox::episode_search
