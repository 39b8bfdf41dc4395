// The progress record: defaults, the stored record winning, repairs of broken and hostile stores, when it is
// written.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

// Counts by prefix because the rest of a repair line depends on the field it reports.
int linesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.starts_with(prefix); }));
}

TEST(ProgressRecord, FirstStartWritesTheDefaultsBeforeTheMenuShows) {
    ShellRig rig;
    // The shell is built by hand instead of through startShell(), so that the test can stop
    // between the first ticks. After three ticks the record is written but the menu is absent; the
    // fourth tick brings it.
    rig.shell = std::make_shared<GameShell>(rig.platform, linkedSettings());
    rig.shell->start();
    rig.tick(3);
    EXPECT_EQ(rig.find("mm_mc_6"), nullptr);
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 1);
    Value stored = rig.storedRecord();
    EXPECT_EQ(stored["sound"], 1);
    EXPECT_EQ(stored["music"], 1);
    EXPECT_EQ(stored["selectedEpisode"], 1);
    ASSERT_EQ(stored["episodes"].size(), 5u);
    // Five episodes share four packages: np4 serves the last two, and customstart tells it which
    // part to run.
    const char* files[] = {"np1", "np2", "np3", "np4", "np4"};
    const char* starts[] = {"false", "false", "false", "ep4", "ep5"};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Value& e = stored["episodes"][i];
        EXPECT_EQ(e["name"], "Episode " + std::to_string(i + 1));
        EXPECT_EQ(e["file"], files[i]);
        EXPECT_EQ(e["finished"], false);
        EXPECT_EQ(e["save"], false);
        EXPECT_EQ(e["customstart"], starts[i]);
        // The value is the text "false", not a boolean. A store that turned it into one would no
        // longer give the episode the start argument it expects.
        EXPECT_TRUE(e["customstart"].is_string());
        EXPECT_EQ(e["walk"], "https://example.org/walk" + std::to_string(i + 1));
    }
    rig.tick();
    EXPECT_NE(rig.find("mm_mc_6"), nullptr);
}

TEST(ProgressRecord, AStoredRecordWinsInEveryField) {
    // Where the record is free to differ, its values are chosen to differ from the defaults:
    // volumes 0 instead of 1, selection 4 instead of 1, episodes 1 to 3 finished, episode 4
    // resumable. A field that was not restored therefore shows up in the comparison.
    Value record = {
        {"sound",           0             },
        {"music",           0             },
        {"selectedEpisode", 4             },
        {"episodes",        Value::array()}
    };
    // A card's package and part are the game's own, so only those stored values are the same as shipped.
    const char* files[] = {"np1", "np2", "np3", "np4", "np4"};
    const char* parts[] = {"false", "false", "false", "ep4", "ep5"};
    for (int i = 0; i < 5; ++i)
        record["episodes"].push_back({
            {"name",        "Tale " + std::to_string(i)                },
            {"file",        files[i]                                   },
            {"finished",    i < 3                                      },
            {"save",        i == 3                                     },
            {"customstart", parts[i]                                   },
            {"walk",        "https://example.net/w" + std::to_string(i)}
        });
    ShellRig rig;
    // The record is stored under the key savedObject, not at the top level of the file. It must be
    // written before the shell starts, since the start reads it.
    rig.writeStoreFile("mirloxvenda3",
                       Value{
                           {"savedObject", record}
    }
                           .dump());
    rig.startShell();  // settings without links: the stored links stand
    // Comparing the whole record in one go also covers fields added later, as long as toValue()
    // writes them.
    EXPECT_EQ(toValue(rig.shell->gameDat), record);
    EXPECT_EQ(rig.shell->soundVolume(), 0);
    EXPECT_EQ(rig.shell->musicVolume(), 0);
    // The restored volumes must reach both channels, not just the record, or a muted game would
    // start with sound.
    EXPECT_EQ(rig.audio.level(rig.shell->sound.channel), 0);
    EXPECT_EQ(rig.audio.level(rig.shell->sound.channel2), 0);
    // A fresh start writes once, as the first test shows; with a good record already there the
    // count stays at zero.
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 0);  // the restore writes nothing
    EXPECT_EQ(linesStartingWith(rig.logLines(), "savedObject:"), 0);
    rig.tap("mm_mc_6/play_btn");
    EXPECT_EQ(static_cast<TextField*>(rig.shell->find("card1")->find("name_txt"))->text, "Tale 0");
    // The restored selection reaches the screen as well: card 4 stands at x 150 when the selection
    // screen opens.
    EXPECT_DOUBLE_EQ(rig.find("lvl_mc_11/card4")->x, 150);
}

// Each case spoils one thing in a good record, restores it and checks the field concerned. A bad
// value gives way to its default, with one exception: a walk text that is no web link stays in the
// record as stored and is only reported.
TEST(ProgressRecord, EachBadFieldKeepsItsDefaultWithOneLogLine) {
    GameDat defaults = defaultGameDat({});
    // This builds a new record on each call, so the damage done by one case does not carry over to
    // the next.
    auto good = [&] { return toValue(defaults); };
    struct Case {
        const char* what;
        std::function<void(Value&)> spoil;
        std::function<void(const GameDat&)> check;
    } cases[] = {
        {"sound as text",           [](Value& v) { v["sound"] = "loud"; },
         [](const GameDat& r) { EXPECT_EQ(r.sound, 1); }                                 },
        {"music out of range",      [](Value& v) { v["music"] = 1000; },
         [](const GameDat& r) { EXPECT_EQ(r.music, 1); }                                 },
        {"selected out of range",   [](Value& v) { v["selectedEpisode"] = 9; },
         [](const GameDat& r) { EXPECT_EQ(r.selectedEpisode, 1); }                       },
        {"selected below range",    [](Value& v) { v["selectedEpisode"] = 0; },
         [](const GameDat& r) { EXPECT_EQ(r.selectedEpisode, 1); }                       },
        {"selected fractional",     [](Value& v) { v["selectedEpisode"] = 2.5; },
         [](const GameDat& r) { EXPECT_EQ(r.selectedEpisode, 1); }                       },
        {"sound missing",           [](Value& v) { v.erase("sound"); },
         [](const GameDat& r) { EXPECT_EQ(r.sound, 1); }                                 },
        {"episodes not a list",     [](Value& v) { v["episodes"] = "none"; },
         [&](const GameDat& r) { EXPECT_EQ(toValue(r)["episodes"], good()["episodes"]); }},
        {"three episodes",
         [](Value& v) {
             // The last entry goes first. Erasing index 3 first would shift the fifth episode into
             // its place, and index 4 would then be past the end.
             v["episodes"].erase(4);
             v["episodes"].erase(3);
             v["episodes"][0]["finished"] = true;
         },                                                                                            [](const GameDat& r) {
             // The entries that are there are still read, so the stored finish of episode 1
             // counts, while episodes 4 and 5 are filled in from the defaults.
             EXPECT_TRUE(r.episode(1).finished);
             EXPECT_EQ(r.episode(4).customstart, "ep4");
             EXPECT_EQ(r.episode(5).file, "np4");
         }                                                                    },
        {"an episode not a record", [](Value& v) { v["episodes"][1] = 7; },
         [](const GameDat& r) { EXPECT_EQ(r.episode(2).name, "Episode 2"); }             },
        {"a path for a package",    [](Value& v) { v["episodes"][2]["file"] = "../../../tmp/evil"; },
         [](const GameDat& r) { EXPECT_EQ(r.episode(3).file, "np3"); }                   },
        {"a package of no episode", [](Value& v) { v["episodes"][0]["file"] = "np9"; },
         [](const GameDat& r) { EXPECT_EQ(r.episode(1).file, "np1"); }                   },
        {"finished as text",        [](Value& v) { v["episodes"][0]["finished"] = "yes"; },
         [](const GameDat& r) { EXPECT_FALSE(r.episode(1).finished); }                   },
        {"name as a number",        [](Value& v) { v["episodes"][1]["name"] = 5; },
         [](const GameDat& r) { EXPECT_EQ(r.episode(2).name, "Episode 2"); }             },
        {"customstart missing",     [](Value& v) { v["episodes"][3].erase("customstart"); },
         [](const GameDat& r) { EXPECT_EQ(r.episode(4).customstart, "ep4"); }            },
        {"walk not a web link",     [](Value& v) { v["episodes"][0]["walk"] = "file:///etc/passwd"; },
         [](const GameDat& r) { EXPECT_EQ(r.episode(1).walk, "file:///etc/passwd"); }    },
        {"record not an object",    [](Value& v) { v = "hello"; },
         [&](const GameDat& r) { EXPECT_EQ(toValue(r), good()); }                        },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value stored = good();
        c.spoil(stored);
        std::vector<std::string> lines;
        // The log is given a function that collects its lines, so that the test can count the
        // reports of this one restore.
        Log log([&](std::string_view l) { lines.emplace_back(l); });
        GameDat restored = restoreGameDat(stored, defaults, log);
        c.check(restored);
        // One fault gives one line, even where it affects more: a list that is two episodes short,
        // or a record that is no object at all, is reported once and not field by field.
        EXPECT_EQ(lines.size(), 1u);
        for (auto& l : lines) EXPECT_TRUE(l.starts_with("savedObject: ")) << l;
    }
}

// Only a stored link is judged: a default that comes from the settings file is not the store's to blame.
TEST(ProgressRecord, AMissingOrWrongWalkFallsBackToTheShippedLinkWithOneLine) {
    // The default for episode 1 is deliberately a link that is not a web link. If the fallback
    // were judged like a stored value, a second line would appear and the count of one below would
    // fail.
    GameDat defaults = defaultGameDat({"ftp://example.org/walk1", "", "", "", ""});
    struct Case {
        const char* what;
        std::function<void(Value&)> spoil;
    } cases[] = {
        {"walk missing",  [](Value& v) { v["episodes"][0].erase("walk"); }},
        {"walk a number", [](Value& v) { v["episodes"][0]["walk"] = 5; }  },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value stored = toValue(defaults);
        c.spoil(stored);
        std::vector<std::string> lines;
        Log log([&](std::string_view l) { lines.emplace_back(l); });
        GameDat restored;
        // A missing key and a number where text is expected are cases in which a plain read of the
        // value could throw, and an exception here would keep the game from starting.
        ASSERT_NO_THROW(restored = restoreGameDat(stored, defaults, log));
        EXPECT_EQ(restored.episode(1).walk, "ftp://example.org/walk1");
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST(ProgressRecord, ABrokenStoreFileIsMovedAsideAndTheDefaultsWritten) {
    ShellRig rig;
    // The text breaks off in the middle of an object, as after an interrupted write, so it cannot
    // be parsed at all. That is a different path from a readable record with bad fields.
    rig.writeStoreFile("mirloxvenda3", "{\"savedObject\": {\"sound\": 0,");
    rig.startShell();
    // The sound value 0 in the broken text is not picked up: the new record equals the defaults in
    // full.
    EXPECT_EQ(rig.storedRecord(), toValue(defaultGameDat({})));
    // The broken bytes are kept in a file of their own.
    bool keptAside = false;
    // The folder is searched for the exact bytes, so the test does not depend on the name given to
    // the kept file. The live store file is skipped, as it now holds the defaults.
    for (auto& entry : std::filesystem::directory_iterator(rig.dir.path)) {
        if (entry.path() == rig.stores.fileOf("mirloxvenda3")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str() == "{\"savedObject\": {\"sound\": 0,") keptAside = true;
    }
    EXPECT_TRUE(keptAside);
    // A broken store must not stop the start: the main menu is reached as usual.
    EXPECT_EQ(rig.shell->currentWindow, "mm");
}

TEST(ProgressRecord, ALinkInTheSettingsReachesAStoredRecord) {
    // Record and settings together cover the four combinations: episode 1 has a link only in the
    // settings, episode 2 only in the store, episode 3 in neither, and episode 4 in both.
    Value record =
        toValue(defaultGameDat({"", "https://example.net/kept2", "", "https://example.net/old4", ""}));
    ShellRig rig;
    rig.writeStoreFile("mirloxvenda3",
                       Value{
                           {"savedObject", record}
    }
                           .dump());
    ShellSettings settings;
    // The links go by position, one for each episode, and an empty string means that the settings
    // have none for it.
    settings.walkthroughs = {"https://example.org/new1", "", "", "https://example.org/new4", ""};
    rig.startShell(settings);
    const GameDat& r = rig.shell->gameDat;
    EXPECT_EQ(r.episode(1).walk, "https://example.org/new1");  // empty in the store, set in the settings
    EXPECT_EQ(r.episode(2).walk,
              "https://example.net/kept2");  // the settings have none: the stored one stays
    EXPECT_EQ(r.episode(3).walk, "");
    EXPECT_EQ(r.episode(4).walk, "https://example.org/new4");  // the settings win over the stored one
    rig.tap("mm_mc_6/play_btn");
    // Episode 1 is the default selection, so no card has to be tapped before play.
    rig.tap("lvl_mc_11/play_btn");
    rig.settle();
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/walk_btn");
    // The link must also reach the button, not just the record in memory.
    EXPECT_EQ(rig.browser.opened(), std::vector<std::string>{"https://example.org/new1"});
    EXPECT_EQ(rig.storedRecord()["episodes"][0]["walk"], "https://example.org/new1");  // with the next write
}

TEST(ProgressRecord, AHostileRecordOpensNothingItNames) {
    ShellRig rig;
    Value record = toValue(defaultGameDat({}));
    // Episode 1 is selected so that the play button below starts the very episode whose package
    // and link are spoiled.
    record["selectedEpisode"] = 1;
    record["episodes"][0]["file"] = "/tmp/evil";
    record["episodes"][0]["walk"] = "javascript:alert(1)";
    record["episodes"][1]["save"] = "sure";
    rig.writeStoreFile("mirloxvenda3",
                       Value{
                           {"savedObject", record}
    }
                           .dump());
    rig.startShell();
    auto lines = rig.logLines();
    // One line each for the package path, the link and the save flag. The selection is valid and
    // gives none.
    EXPECT_EQ(linesStartingWith(lines, "savedObject:"), 3);
    // The stored path is replaced by the shipped package name before anything is loaded, so the
    // loader is asked for np1.
    EXPECT_EQ(rig.shell->gameDat.episode(1).file, "np1");
    rig.tap("mm_mc_6/play_btn");
    rig.tap("lvl_mc_11/play_btn");
    rig.settle();
    ASSERT_NE(rig.episode(), nullptr);
    EXPECT_EQ(rig.episode()->package, "np1");
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/walk_btn");
    // Reporting the link at the start is not enough, since its text can stay in the record. The
    // tap must also refuse to pass it to the browser.
    EXPECT_TRUE(rig.browser.opened().empty());
}

TEST(ProgressRecord, WrittenOnlyByVolumeTapsAndEpisodeStartsAndFinishes) {
    ShellRig rig;
    rig.startShell();
    ASSERT_EQ(rig.writesOf("mirloxvenda3"), 1);  // the first start
    rig.tap("mm_mc_6/play_btn");
    // Tapping two cards changes the selection more than once, so a write for each change would
    // show in the count below.
    rig.tap("lvl_mc_11/card3/btn");
    rig.tap("lvl_mc_11/card2/btn");
    // The wait gives a delayed write time to turn up before the count is checked.
    rig.seconds(1);
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 1);  // selecting a card writes nothing
    // The file still names episode 1 while the shell has episode 2 selected. A selection reaches
    // the disk with the next write made for another reason.
    EXPECT_EQ(rig.storedRecord()["selectedEpisode"], 1);

    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/snd_btn");
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 2);  // one volume tap, one write, with the selection in it
    EXPECT_EQ(rig.storedRecord()["sound"], 0);
    EXPECT_EQ(rig.storedRecord()["selectedEpisode"], 2);
    // The second tap brings the volume back to 1 and is written too, although the record then
    // holds the same sound value as at the start.
    rig.tap("menumc/snd_btn");
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 3);
    EXPECT_EQ(rig.storedRecord()["sound"], 1);
    // The remaining taps open and close the how-to and walk back through the main menu to the
    // about screen. Moving about in this way must leave the count at three.
    rig.tap("menumc/how_btn");
    rig.tap("howtomc/close_btn");
    rig.tap("lvl_mc_11/back_btn");
    rig.tap("mm_mc_6/i_btn");
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), 3);
}

}  // namespace
}  // namespace mirlox::test
