// Deployment settings: the shipped file, the player's overrides, and files that cannot be used.
#include <fstream>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

TEST(Settings, TheShippedFileSetsNoLinkAndNoSecret) {
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    // The empty path stands for no player file. It must not cost a log line, as the next check
    // shows.
    ShellSettings s = loadSettings(std::filesystem::path(MIRLOX_DATA_DIR) / "settings.json", {}, log);
    EXPECT_TRUE(lines.empty());
    for (auto& w : s.walkthroughs) EXPECT_EQ(w, "");
    EXPECT_EQ(s.site, "");
    EXPECT_EQ(s.social, "");
    // The keys are all listed with empty identifiers, so the table is complete though nothing is
    // set in it.
    EXPECT_EQ(s.playGamesIds.size(), 15u);
    for (auto& [key, id] : s.playGamesIds) EXPECT_EQ(id, "") << key;
    EXPECT_EQ(s.analyticsMeasurementId, "");
    EXPECT_EQ(s.analyticsApiSecret, "");
    EXPECT_TRUE(s.analyticsEndpoint.starts_with("https://"));
}

TEST(Settings, ThePlayersFileOverridesWhatItSetsWell) {
    TempDir dir;
    auto shipped = dir.path / "shipped.json";
    auto player = dir.path / "player.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before loadSettings opens it.
    std::ofstream(shipped) << R"({"walkthroughs": ["https://a/1", "https://a/2"], "site": "https://site",
        "social": "https://social", "playGames": {"ep1ok": "AAA"},
        "analytics": {"measurementId": "G-1", "apiSecret": "s3cr3t"}})";
    // Good and bad values are mixed on purpose: social is a number, the first walkthrough too, and
    // ep9 is an unknown key. Each is dropped by itself and the rest of the file still counts.
    std::ofstream(player) << R"({"site": "https://mine", "social": 5, "walkthroughs": [7, "https://b/2"],
        "playGames": {"ep2ok": "BBB", "ep9": "CCC"}, "analytics": {"apiSecret": "other"}})";
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    ShellSettings s = loadSettings(shipped, player, log);
    EXPECT_EQ(s.site, "https://mine");
    EXPECT_EQ(s.social, "https://social");
    // Lists merge element by element: the 7 is refused and the shipped first link stays, the
    // second is replaced, and the third, set by neither file, is empty.
    EXPECT_EQ(s.walkthroughs[0], "https://a/1");
    EXPECT_EQ(s.walkthroughs[1], "https://b/2");
    EXPECT_EQ(s.walkthroughs[2], "");
    EXPECT_EQ(s.playGamesIds.at("ep1ok"), "AAA");
    EXPECT_EQ(s.playGamesIds.at("ep2ok"), "BBB");
    EXPECT_EQ(s.playGamesIds.count("ep9"), 0u);
    // Nested objects merge key by key as well, so overriding the secret alone keeps the shipped
    // measurement id.
    EXPECT_EQ(s.analyticsMeasurementId, "G-1");
    EXPECT_EQ(s.analyticsApiSecret, "other");
    EXPECT_EQ(lines.size(), 3u);  // social, the first walkthrough, ep9
    // Complaints about bad values must not carry the shipped secret into the log.
    for (auto& l : lines) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
}

TEST(Settings, MissingOrBrokenFilesCostOneLineEach) {
    TempDir dir;
    auto broken = dir.path / "broken.json";
    // The text breaks off after the colon, so it cannot be parsed as JSON at all.
    std::ofstream(broken) << "{\"site\": ";
    struct Case {
        std::filesystem::path shipped, player;
        std::size_t lines;
    } cases[] = {
        {dir.path / "absent.json",                                 dir.path / "absent-too.json", 1}, // only the shipped file must be there
        {broken,                                                   {},                           1},
        {std::filesystem::path(MIRLOX_DATA_DIR) / "settings.json", broken,                       1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.shipped.string() + " " + c.player.string());
        std::vector<std::string> lines;
        Log log([&](std::string_view l) { lines.emplace_back(l); });
        ShellSettings s = loadSettings(c.shipped, c.player, log);
        // In the first case both files are absent and still just one line is due, because the
        // player's file is optional.
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(s.site, "");
        // In the first two cases no file could be used, so the 15 keys have to be there by default
        // and not through the shipped file.
        EXPECT_EQ(s.playGamesIds.size(), 15u);
    }
}

}  // namespace
}  // namespace mirlox::test
