#pragma once
// Follows the walkthrough's hints (each a whole search) from a state to the finish, on copies.
#include "episode_search/hint_search.h"

namespace mirlox::episode_search {

// The taps taken to the finish, or -1 if the hints stop before it.
inline int followToFinish(const PackageContent& content, EpisodeState s) {
    Player player(content);
    int taps = 0;
    for (int step = 0; step < 200; ++step) {
        Hint h = hintFor(content, s);
        if (h.kind != Hint::Kind::tap && h.kind != Hint::Kind::wait) return -1;
        taps += h.kind == Hint::Kind::tap;
        s = HintSearch::follow(player, s, h);
        if (player.finishedCalled()) return taps;
    }
    return -1;
}

}  // namespace mirlox::episode_search
