// The achievement keys keep the texts the log lines and the games services know them by.
#include "episode_runtime/achievements.h"

#include <gtest/gtest.h>

namespace mirlox {
namespace {

// Checks both directions on the same row: the enumerator must give its text, and the text must
// give the enumerator back. Row order counts too, since row i is compared with entry i of
// allAchievements().
TEST(Achievements, EachKeyKeepsItsTextAndIsFoundByIt) {
    using enum Achievement;
    const std::pair<Achievement, std::string_view> keys[] = {
        {ep1perfect, "ep1perfect"},
        {ep1train,   "ep1train"  },
        {ep1ok,      "ep1ok"     },
        {ep210kg,    "ep210kg"   },
        {ep2button,  "ep2button" },
        {ep2ok,      "ep2ok"     },
        {ep3frog,    "ep3frog"   },
        {ep3sleep,   "ep3sleep"  },
        {ep3ok,      "ep3ok"     },
        {ep4hand,    "ep4hand"   },
        {ep4cat,     "ep4cat"    },
        {ep4ok,      "ep4ok"     },
        {ep5winter,  "ep5winter" },
        {ep5wakeup,  "ep5wakeup" },
        {ep5ok,      "ep5ok"     },
    };
    // Stops the test on a count mismatch, because the loop below uses positions in keys to index
    // allAchievements() and would read past a shorter list.
    ASSERT_EQ(allAchievements().size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        auto [achievement, text] = keys[i];
        SCOPED_TRACE(text);
        EXPECT_EQ(allAchievements()[i], achievement) << "in episode order";
        EXPECT_EQ(keyOf(achievement), text);
        EXPECT_EQ(achievementNamed(text), achievement);
    }
    // Near misses that must find nothing: ep1 is a mere prefix, ep1okk has one letter too many and
    // EP1OK differs in case.
    for (std::string_view other : {"", "ep1", "ep1okk", "EP1OK", "ep6ok", "fixtureopen"})
        EXPECT_EQ(achievementNamed(other), std::nullopt) << other;
}

TEST(Achievements, FinishingAnEpisodeEarnsItsOwn) {
    // 0, 6 and -1 lie outside 1 to 5 and must yield no achievement.
    const std::pair<int, std::optional<Achievement>> cases[] = {
        {0,  std::nullopt      },
        {1,  Achievement::ep1ok},
        {2,  Achievement::ep2ok},
        {3,  Achievement::ep3ok},
        {4,  Achievement::ep4ok},
        {5,  Achievement::ep5ok},
        {6,  std::nullopt      },
        {-1, std::nullopt      },
    };
    for (auto [episode, achievement] : cases)
        EXPECT_EQ(finishingAchievement(episode), achievement) << episode;
}

}  // namespace
}  // namespace mirlox
