// Stored values that would steer the game: a card's package or part selector in the record, and an episode's
// saved scene. Whatever the record says, a card plays its own episode into its own store, and a play-through
// without a scene of the timeline starts afresh rather than with items it should not hold.
#include <chrono>
#include <thread>

#include "episodes/registry.h"
#include "platform/store/store_file.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;

// The record of a player who finished episodes 1 to 3, with card 4's `key` set to `value`.
Value recordWith(const std::string& key, const Value& value) {
    Value episodes = Value::array();
    const char* files[] = {"np1", "np2", "np3", "np4", "np4"};
    const char* parts[] = {"false", "false", "false", "ep4", "ep5"};
    for (int i = 0; i < 5; ++i)
        episodes.push_back({
            {"name",        "Episode " + std::to_string(i + 1)},
            {"file",        files[i]                          },
            {"finished",    i < 3                             },
            {"save",        false                             },
            {"customstart", parts[i]                          },
            {"walk",        ""                                }
        });
    episodes[3][key] = value;
    return {
        {"savedObject", {{"sound", 1}, {"music", 1}, {"selectedEpisode", 4}, {"episodes", episodes}}}
    };
}

TEST(StoredValues, ACardPlaysItsOwnEpisodeWhateverTheRecordSays) {
    Figures figures("hostile card records");
    struct Case {
        const char* what;
        const char* key;
        Value value;
    };
    const Case cases[] = {
        {"episode 5's part on card 4", "customstart", "ep5"                  },
        {"an empty part",              "customstart", ""                     },
        {"a part that is no part",     "customstart", "ep4\x1b[2J../../x"    },
        {"a long part",                "customstart", std::string(100000,      'e')},
        {"episode 1's package on card 4",                            "file",           "np1"},
    };
    long played = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir saves;
        {
            KeptLog quiet;
            Stores stores(saves.path, quiet.log);
            Store* record = stores.open("mirloxvenda3");
            const Value hostile = recordWith(c.key, c.value);
            for (auto& [k, v] : hostile.items()) record->set(k, v);
            record->flush();
        }
        PlatformRig rig(saves.path);
        addEpisodePackages(rig.registry);
        auto shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
        shell->start();
        auto settle = [&] {
            for (int i = 0; i < 20000 && !(shell->atRest() && rig.platform.idle()); ++i) {
                if (rig.packages.pending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
                rig.platform.tick();
            }
        };
        auto tap = [&](const std::string& path) {
            DisplayObject* target = rig.platform.stage.findPath(path);
            ASSERT_NE(target, nullptr) << path;
            rig.platform.stage.tap(*target);
        };
        for (int i = 0; i < 4; ++i) rig.platform.tick();
        settle();
        // One repair line, which names the field.
        int repairs = 0;
        for (const auto& line : rig.kept.taken())
            repairs += line.starts_with(std::string("savedObject: episodes[3].") + c.key);
        EXPECT_EQ(repairs, 1);
        EXPECT_EQ(shell->gameDat.episode(4).customstart, "ep4");
        EXPECT_EQ(shell->gameDat.episode(4).file, "np4");

        tap("mm_mc_6/play_btn");
        tap("lvl_mc_11/card4/btn");
        tap("lvl_mc_11/play_btn");
        settle();
        ASSERT_NE(shell->episodeOnScreen(), nullptr);
        for (int i = 0; i < 45; ++i) rig.platform.tick();  // past an autosave
        rig.stores.waitIdle();
        EXPECT_TRUE(fs::exists(saves.path / "mirlox4ep4.json"));
        EXPECT_FALSE(fs::exists(saves.path / "mirlox4ep5.json"));
        EXPECT_FALSE(fs::exists(saves.path / "mirlox1.json"));
        rig.platform.stage.removeChild(*shell);
        ++played;
    }
    figures.add("cards_played_as_their_own", played);
    figures.print();
}

TEST(StoredValues, APlayThroughWithoutAValidSceneStartsAfreshAndIsWrittenAnew) {
    auto episode = largestSavableEpisode();
    ASSERT_TRUE(episode);
    // A play-through where every flag is set and every item held, saved on a scene that is not one.
    const std::size_t names = episode->names;
    const Value everything(std::vector<bool>(names, true));
    const Value badScenes[] = {0, -1, 1000000, 7.5, "780", nullptr, Value::array()};
    for (const Value& goTo : badScenes) {
        SCOPED_TRACE("goTo " + goTo.dump());
        TempDir saves;
        KeptLog kept;
        Stores stores(saves.path, kept.log);
        Store* store = stores.open(episode->store);
        store->set("savedObject", everything);
        store->set("goTo", goTo);
        MachineRun run(*episode, stores, kept.log);
        run.start(*episode, /*resume=*/true);
        TempDir other;
        KeptLog quiet;
        Stores otherStores(other.path, quiet.log);
        MachineRun freshRun(*episode, otherStores, quiet.log);
        freshRun.start(*episode, false);
        EXPECT_EQ(savedValues(run.m), savedValues(freshRun.m));
        EXPECT_EQ(run.m.state.frame, freshRun.m.state.frame);
        int lines = 0;
        for (const auto& line : kept.taken()) lines += line.find("goTo is not a frame") != std::string::npos;
        EXPECT_EQ(lines, 1);
        // Written anew: the store holds the fresh play-through, and resumes to it without a line.
        stores.waitIdle();
        EXPECT_EQ(*store->get("savedObject"), Value(savedValues(freshRun.m)));
        EXPECT_TRUE(store->get("goTo")->is_number_integer());
    }
}

// JSON lets a text hold an escaped surrogate without its partner, and the parser refuses the whole file for
// it: the record must lose no more than that text's own field, finished episodes least of all.
TEST(StoredValues, AnUnreadableTextLosesOnlyItsOwnField) {
    Figures figures("unreadable texts in the record");
    struct Case {
        const char* what;
        const char* key;       // of card 4's record
        const char* text;      // the key's value as it stands in the file
        const char* repaired;  // the field named by the one repair line; nullptr: no line
    };
    const Case cases[] = {
        {"a lone high surrogate in the name",        "name", R"("Episode \ud800 4")",           "episodes[3].name"},
        {"a lone low surrogate in the name",         "name", R"("\udc00")",                     "episodes[3].name"},
        {"a high surrogate before another letter",   "name", R"("\ud800\u0041")",               "episodes[3].name"},
        {"a lone one before a whole pair",           "name", R"("\ud800\ud83d\ude00")",         "episodes[3].name"},
        {"a lone surrogate in the walkthrough link", "walk", R"("https://example.org/\udbff")",
         "episodes[3].walk"                                                                                       },
        {"a lone surrogate in a field's own name",   "@",    R"(1, "extra\ud800": "x")",        nullptr           },
    };
    long kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir saves;
        std::string text = recordWith(c.key, "@@").dump();
        const std::string placeholder = "\"@@\"";
        text.replace(text.find(placeholder), placeholder.size(), c.text);
        storetest::writeFile(saves.path / "mirloxvenda3.json", text);

        PlatformRig rig(saves.path);
        auto shell = std::make_shared<GameShell>(rig.platform, ShellSettings{});
        shell->start();
        for (int i = 0; i < 4; ++i) rig.platform.tick();
        std::vector<std::string> repairs;
        for (const auto& line : rig.kept.taken())
            if (line.starts_with("savedObject:") || line.starts_with("store")) repairs.push_back(line);
        if (c.repaired) {
            ASSERT_EQ(repairs.size(), 1u);
            EXPECT_TRUE(repairs[0].starts_with(std::string("savedObject: ") + c.repaired)) << repairs[0];
        } else {
            EXPECT_TRUE(repairs.empty()) << repairs[0];
        }
        // Everything else of the record stands; the field has its default.
        for (int no = 1; no <= 3; ++no) EXPECT_TRUE(shell->gameDat.episode(no).finished) << no;
        EXPECT_EQ(shell->gameDat.selectedEpisode, 4);
        EXPECT_EQ(shell->gameDat.episode(4).name, "Episode 4");
        EXPECT_EQ(shell->gameDat.episode(4).walk, "");
        EXPECT_FALSE(fs::exists(saves.path / "mirloxvenda3.json.broken-1"));
        // The record written next reads back whole.
        shell->writeSO();
        rig.stores.waitIdle();
        storetest::Reopened back = storetest::reopen(saves.path, "mirloxvenda3");
        EXPECT_TRUE(back.lines.empty());
        EXPECT_EQ(back.data["savedObject"]["episodes"][3]["name"], "Episode 4");
        rig.platform.stage.removeChild(*shell);
        ++kept;
    }
    figures.add("records_kept", kept);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
