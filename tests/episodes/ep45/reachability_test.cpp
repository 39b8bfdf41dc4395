// Every state that a play of episode 4 can come to rest in can still reach the end: no order of taps traps
// the player (the way to the hand with the password at 177 included).
#include <deque>
#include <map>
#include <unordered_map>

#include "ep45_run.h"

namespace mirlox {
namespace {

// What tells two resting states apart for the player: the scene, the flags and the items held.
std::string keyOf(const EpisodeMachine& m) {
    std::string k = std::to_string(m.state.frame) + ":";
    for (bool f : m.state.flags) k += f ? '1' : '0';
    for (std::size_t i = 0; i < m.state.objects.size(); ++i)
        if (m.content().names.objects[i].kind == ObjectKind::slot)
            k += m.state.objects[i].visible ? '1' : '0';
    return k;
}

TEST(Ep45Reachability, NoPlayOfEpisode4IsTrapped) {
    std::vector<std::string> lines;
    Log log{[&](std::string_view l) { lines.emplace_back(l); }};
    RecordingAudio audio;
    RecordingHost host;
    EpisodeMachine m{ep45::content(), log, audio, nullptr};  // no store: nothing to save while searching
    m.onAdded();
    m.run(host, "ep4");
    m.settle();

    std::unordered_map<std::string, int> index{
        {keyOf(m), 0}
    };
    std::vector<EpisodeState> states{m.state};
    std::vector<std::vector<int>> next(1);
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].frame == 1815) continue;
        m.state = states[i];
        for (const std::string& name : m.view().tappable) {
            m.state = states[i];
            m.tap(*m.objectNamed(name));
            ASSERT_TRUE(m.settle(3000)) << name << " on " << states[i].frame;
            auto [it, fresh] = index.emplace(keyOf(m), static_cast<int>(states.size()));
            if (fresh) {
                states.push_back(m.state);
                next.emplace_back();
            }
            next[i].push_back(it->second);
        }
    }
    EXPECT_GT(states.size(), 10000u);

    // Backwards from the end: whatever cannot get there is a trap.
    std::vector<std::vector<int>> prev(states.size());
    for (std::size_t i = 0; i < next.size(); ++i)
        for (int j : next[i]) prev[static_cast<std::size_t>(j)].push_back(static_cast<int>(i));
    std::vector<char> reachesEnd(states.size(), 0);
    std::deque<int> queue;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].frame == 1815) {
            reachesEnd[i] = 1;
            queue.push_back(static_cast<int>(i));
        }
    EXPECT_FALSE(queue.empty());
    while (!queue.empty()) {
        int j = queue.front();
        queue.pop_front();
        for (int p : prev[static_cast<std::size_t>(j)])
            if (!reachesEnd[static_cast<std::size_t>(p)]) {
                reachesEnd[static_cast<std::size_t>(p)] = 1;
                queue.push_back(p);
            }
    }
    std::map<int, int> trapped;  // by scene
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!reachesEnd[i]) ++trapped[states[i].frame];
    EXPECT_EQ(trapped, (std::map<int, int>{}));
}

}  // namespace
}  // namespace mirlox
