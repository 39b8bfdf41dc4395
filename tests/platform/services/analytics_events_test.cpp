/*
 * Checks how button and screen events are turned into JSON with a name and params. One test pins
 * the rules for deriving a name from category and action; the others compare whole events and the
 * cutting of long values.
 */
#include "platform/services/analytics_events.h"

#include <gtest/gtest.h>

#include <string>

namespace mirlox {
namespace {

// A category with no letter or digit gives way to the action. É is two UTF-8 bytes, each replaced
// by an underscore; a name not starting with a letter gains game_, hence game___pisode.
TEST(EventName, CategoryBecomesAValidUnreservedName) {
    struct Case {
        std::string category, action, name;
    };
    const std::string sixtyLetters(60, 'a'), fortyLetters(40, 'a');
    const Case cases[] = {
        {"play",          "level", "play"              },
        {"win",           "level", "win"               },
        {"level up",      "x",     "level_up"          },
        {"",              "level", "level"             },
        {"!!",            "level", "level"             },
        {"",              "",      "game_event"        },
        {"9lives",        "",      "game_9lives"       },
        {"_hidden",       "",      "game__hidden"      },
        {"\u00C9pisode",  "",      "game___pisode"     },
        {"error",         "",      "game_error"        },
        {"screen_view",   "",      "game_screen_view"  },
        {"session_start", "",      "game_session_start"},
        {"ga_thing",      "",      "game_ga_thing"     },
        {"Error",         "",      "Error"             }, // names are case-sensitive; only the exact reserved names clash
        {sixtyLetters,    "",      fortyLetters        },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category + " / " + c.action);
        EXPECT_EQ(eventName(c.category, c.action), c.name);
    }
}

TEST(AnalyticsEvents, CarryTheirFieldsAsParams) {
    // Whole objects are compared, so an extra or missing field fails too.
    EXPECT_EQ(screenShownEvent("lvl"), (nlohmann::json{
                                           {"name",   "screen_shown"          },
                                           {"params", {{"screen_name", "lvl"}}}
    }));
    EXPECT_EQ(buttonEvent("play", "level", "Episode 1"),
              (nlohmann::json{
                  {"name",   "play"                                                             },
                  {"params", {{"category", "play"}, {"action", "level"}, {"label", "Episode 1"}}}
    }));
}

TEST(AnalyticsEvents, LongValuesAreCutWithoutSplittingACharacter) {
    std::string label = std::string(99, 'a') + "é" + "tail";  // 'é' takes bytes 100 and 101
    // The limit is 100 bytes, but stopping there would keep half of é, so the cut falls back to
    // 99.
    EXPECT_EQ(buttonEvent("win", "level", label)["params"]["label"], std::string(99, 'a'));
    // Single-byte letters fill the limit exactly: 150 become 100.
    EXPECT_EQ(screenShownEvent(std::string(150, 'b'))["params"]["screen_name"], std::string(100, 'b'));
}

}  // namespace
}  // namespace mirlox
