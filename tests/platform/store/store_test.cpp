#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/display/button.h"
#include "platform/display/stage.h"
#include "store_test_support.h"

namespace mirlox {
namespace {

using namespace storetest;

struct StoreTest : ::testing::Test {
    DataFolder folder;
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(StoreTest, ValuesOfEveryKindComeBackAfterAReopen) {
    const Value record = {
        {"sound",           1                                                             },
        {"selectedEpisode", 3                                                             },
        {"episodes",        {{{"name", "Episode 1"}, {"file", "np1"}, {"finished", true}}}},
        {"walk",            "https://example.org/a?b=c&d=\"e\""                           },
        {"text",            "кириллица, tabs\tand\nnewlines"                     }
    };
    {
        Stores stores(folder.path, log);
        Store* store = stores.open("mirloxvenda3");
        ASSERT_NE(store, nullptr);
        store->set("savedObject", record);
        store->set("goTo", 780);
        store->set("flags", Value::array({true, false, true}));
        store->set("gone", "soon");
        store->erase("gone");
        store->flush();
    }  // the destructor waits for the writer
    Reopened back = reopen(folder.path, "mirloxvenda3");
    EXPECT_TRUE(back.lines.empty());
    EXPECT_EQ(back.data, (Value{
                             {"savedObject", record             },
                             {"goTo",        780                },
                             {"flags",       {true, false, true}}
    }));
    EXPECT_EQ(filesIn(folder.path), std::vector<std::string>{"mirloxvenda3.json"});
}

// The store's text is the library's compact dump byte for byte, for every kind of value and nesting.
TEST(StoreText, IsTheLibrarysCompactDump) {
    const std::pair<const char*, Value> cases[] = {
        {"a saved play",           {{"savedObject", {true, false, false, true}}, {"goTo", 481}}    },
        {"empty ones",             {{"a", Value::array()}, {"b", Value::object()}, {"c", nullptr}} },
        {"whole numbers",          {-9223372036854775807ll - 1, 9223372036854775807ll, -1, 0u, 42u}},
        {"numbers",                {-7, 0, 18446744073709551615ull, 0.1, -2.5e-300, 1e300, 3.0}    },
        {"escapes",                {"q\"uote\\ \n\t\x01", "caf\xc3\xa9 \xe2\x86\x92"}              },
        {"text that is not UTF-8", {{"bad\xff", "a\xc3(b\xed\xa0\x80"}}                            },
        {"nesting",                {{"x", {{"y", {{"z", {1, {true, {nullptr}}}}}}}}, {"w", "v"}}   },
        {"keys to escape",         {{"a\"b", 1}, {"c\\d", 2}, {"e\nf", 3}, {"\xc3\xa9", 4}}        },
        {"keys in order",          {{"b", 1}, {"a", 2}, {"A", 3}, {"", 4}}                         },
        {"a plain value",          true                                                            },
    };
    for (const auto& [what, value] : cases) {
        SCOPED_TRACE(what);
        std::string text = "kept";
        appendStoreText(text, value);
        EXPECT_EQ(text, "kept" + value.dump(-1, ' ', false, Value::error_handler_t::replace));
    }
}

TEST_F(StoreTest, OneNameIsOneStore) {
    Stores stores(folder.path, log);
    Store* first = stores.open("mirlox1");
    EXPECT_EQ(stores.open("mirlox1"), first);
    Store* other = stores.open("mirlox2");
    EXPECT_NE(other, first);
    first->set("goTo", 1);
    EXPECT_EQ(stores.open("mirlox1")->get("goTo"), first->get("goTo"));
    EXPECT_EQ(other->get("goTo"), nullptr);
}

TEST_F(StoreTest, OnlyPlainNamesAreAccepted) {
    struct Case {
        std::string name;
        bool valid;
    };
    const std::string withNul("a\0b", 3), longest(64, 'x'), oneTooLong(65, 'x');
    const Case cases[] = {
        {"",             false},
        {"../x",         false},
        {"a/b",          false},
        {"a.b",          false},
        {"mirlox1",      true },
        {"mirloxvenda3", true },
        {"mirlox4ep5",   true },
        {"MiXed09",      true },
        {"..",           false},
        {"a b",          false},
        {"a\\b",         false},
        {withNul,        false},
        {"\u00E9",       false},
        {longest,        true },
        {oneTooLong,     false},
    };
    Stores stores(folder.path, log);
    for (const auto& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        lines.clear();
        EXPECT_EQ(Stores::validName(c.name), c.valid);
        Store* store = stores.open(c.name);
        EXPECT_EQ(store != nullptr, c.valid);
        EXPECT_EQ(lines.size(), c.valid ? 0u : 1u);
        if (store) store->flush();
    }
    stores.waitIdle();
    // Only the valid names made files, all inside the folder.
    EXPECT_EQ(filesIn(folder.path).size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(folder.path.parent_path() / "x.json"));
}

// Contents that are not a store: each is moved aside intact, with one log line that quotes none of it.
TEST_F(StoreTest, AnUnusableFileIsMovedAsideAndKept) {
    struct Case {
        const char* what;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "SECRET garbage ]]}"},
        {"cut short", "{\"savedObject\": [true, \"SECRET"},
        {"NUL bytes", std::string("{\"SECRET\":1}\0\0\0", 15)},
        {"NUL inside", std::string("{\"SECRET\0\":1}", 13)},
        {"array", "[\"SECRET\", 1]"},
        {"number", "42"},
        {"text", "\"SECRET\""},
        {"null", "null"},
        {"invalid UTF-8", "{\"SECRET\": \"\xff\xfe\"}"},
        {"two documents", "{\"SECRET\":1}{}"},
        {"deep arrays", std::string(200000, '[')},
        {"deep objects", "{\"SECRET\":" + std::string(100000, '{')},
        {"deep but closed", "{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder here;
        const auto file = here.path / "mirlox1.json";
        writeFile(file, c.text);
        lines.clear();
        {
            Stores stores(here.path, log);
            Store* store = stores.open("mirlox1");
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->data(), Value::object());
            store->set("goTo", 5);
            store->flush();
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("SECRET"), std::string::npos) << lines[0];
        EXPECT_EQ(fileText(here.path / "mirlox1.json.broken-1"), c.text);
        EXPECT_EQ(reopen(here.path, "mirlox1").data, (Value{
                                                         {"goTo", 5}
        }));
    }
}

TEST_F(StoreTest, MovingAsideNeverOverwritesAnEarlierFile) {
    const auto file = folder.path / "mirlox2.json";
    writeFile(folder.path / "mirlox2.json.broken-1", "first");
    writeFile(folder.path / "mirlox2.json.broken-3", "third");
    for (const char* text : {"second", "fourth"}) {
        writeFile(file, text);
        Stores stores(folder.path, log);
        stores.open("mirlox2");
    }
    EXPECT_EQ(fileText(folder.path / "mirlox2.json.broken-1"), "first");
    EXPECT_EQ(fileText(folder.path / "mirlox2.json.broken-2"), "second");
    EXPECT_EQ(fileText(folder.path / "mirlox2.json.broken-3"), "third");
    EXPECT_EQ(fileText(folder.path / "mirlox2.json.broken-4"), "fourth");
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(StoreTest, SomethingOtherThanAFileIsLeftInPlaceWithoutWaiting) {
    // A pipe would block a plain open for reading until someone writes to it.
    ASSERT_EQ(::mkfifo((folder.path / "mirlox3.json").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path / "mirlox4ep4.json");
    {
        Stores stores(folder.path, log);
        for (const char* name : {"mirlox3", "mirlox4ep4"}) {
            Store* store = stores.open(name);
            EXPECT_EQ(store->data(), Value::object());
            store->set("goTo", 2);
            store->flush();
        }
        stores.waitIdle();
        EXPECT_EQ(stores.unsaved(), (std::vector<std::string>{"mirlox3", "mirlox4ep4"}));
    }
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::filesystem::symlink_status(folder.path / "mirlox3.json").type(),
              std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "mirlox4ep4.json"));
    EXPECT_EQ(filesIn(folder.path), (std::vector<std::string>{"mirlox3.json", "mirlox4ep4.json"}));
}

TEST_F(StoreTest, NestingIsRefusedOnlyPastTheLimit) {
    auto nested = [](int depth, const std::string& inner) {
        // The top-level object is the first level.
        return "{\"a\":" + std::string(depth - 1, '[') + inner + std::string(depth - 1, ']') + "}";
    };
    struct Case {
        const char* what;
        std::string text;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {"at the limit", nested(512, "1"), true},
        {"one past the limit", nested(513, "1"), false},
        {"brackets inside a text", "{\"a\":\"" + std::string(5000, '[') + "\"}", true},
        {"escaped quote before brackets", "{\"a\":\"\\\"" + std::string(5000, '{') + "\"}", true},
        {"escaped backslash ends the text", nested(512, "\"\\\\\""), true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder here;
        writeFile(here.path / "mirlox5.json", c.text);
        Reopened back = reopen(here.path, "mirlox5");
        EXPECT_EQ(back.data == Value::parse(c.text), c.kept);
        EXPECT_EQ(back.lines.size(), c.kept ? 0u : 1u);
    }
}

TEST_F(StoreTest, BytesEqualToTheFileAreNotWrittenAgain) {
    auto ops = std::make_shared<ScriptedOps>();
    {
        Stores stores(folder.path, log, ops);
        Store* store = stores.open("mirlox1");
        store->set("goTo", 10);
        store->flush();
        stores.waitIdle();
        const std::size_t afterFirst = ops->calls.size();
        EXPECT_GT(afterFirst, 0u);
        store->flush();
        store->set("goTo", 10);
        store->flush();
        stores.waitIdle();
        EXPECT_EQ(ops->calls.size(), afterFirst);
    }
    // A later start holding the same value writes nothing either; a changed value is written.
    auto later = std::make_shared<ScriptedOps>();
    Stores stores(folder.path, log, later);
    Store* store = stores.open("mirlox1");
    store->flush();
    stores.waitIdle();
    EXPECT_TRUE(later->calls.empty());
    store->set("goTo", 11);
    store->flush();
    stores.waitIdle();
    EXPECT_FALSE(later->calls.empty());
    EXPECT_TRUE(lines.empty());
}

// Flushes that pile up while the writer is held in its first write: only the newest one is written after it.
TEST_F(StoreTest, TheLatestValueWins) {
    struct Case {
        const char* what;
        std::vector<int> flushes;  // goTo values; the file holds goTo 0 before
        int expected;
        int writes;
    };
    const Case cases[] = {
        {"several queued",                         {1, 2, 3, 4}, 4, 2},
        {"back to the file's value",               {1, 2, 0},    0, 2},
        {"back to the file's value, nothing held", {0},          0, 0},
        {"the same again",                         {1, 1, 1},    1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder here;
        {
            Stores stores(here.path, log);
            Store* store = stores.open("mirlox1");
            store->set("goTo", 0);
            store->flush();
        }
        auto ops = std::make_shared<ScriptedOps>();
        FirstOpenHeld gate(*ops);
        Stores stores(here.path, log, ops);
        Store* store = stores.open("mirlox1");
        for (std::size_t i = 0; i < c.flushes.size(); ++i) {
            store->set("goTo", c.flushes[i]);
            store->flush();
            if (i == 0 && c.writes > 0) gate.waitEntered();
        }
        gate.release();
        stores.waitIdle();
        EXPECT_EQ(gate.opens, c.writes);
        EXPECT_EQ(reopen(here.path, "mirlox1").data, (Value{
                                                         {"goTo", c.expected}
        }));
    }
}

TEST_F(StoreTest, ClosingWaitsForTheDisk) {
    auto ops = std::make_shared<ScriptedOps>();
    ops->before = [](Call call) {
        if (call == Call::fsync) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    {
        Stores stores(folder.path, log, ops);
        Store* store = stores.open("mirlox3");
        store->set("goTo", 42);
        store->flush();
    }
    EXPECT_EQ(reopen(folder.path, "mirlox3").data, (Value{
                                                       {"goTo", 42}
    }));
}

TEST_F(StoreTest, AMissingDataFolderIsMade) {
    const auto nested = folder.path / "xdg" / "mirlox";
    {
        Stores stores(nested, log);
        Store* store = stores.open("mirlox1");
        store->set("goTo", 7);
        store->flush();
        stores.waitIdle();
        EXPECT_TRUE(stores.lastWriteOk("mirlox1"));
    }
    EXPECT_EQ(reopen(nested, "mirlox1").data, (Value{
                                                  {"goTo", 7}
    }));
    EXPECT_TRUE(lines.empty());
}

// Where there are no threads the flush itself writes: the file is complete when flush() returns, a value
// equal to the file is not written again, and a failed replace is logged, leaves the old file, and is tried
// again when the stores close, since no writer thread is left to retry it.
TEST_F(StoreTest, WritingInTheFlushFinishesBeforeItReturns) {
    auto ops = std::make_shared<ScriptedOps>();
    const auto caller = std::this_thread::get_id();
    bool otherThread = false;
    ops->before = [&](Call) { otherThread = otherThread || std::this_thread::get_id() != caller; };
    {
        Stores stores(folder.path, log, ops, StoreWriter::inFlush);
        Store* store = stores.open("mirlox2");
        store->set("goTo", 5);
        store->flush();
        EXPECT_EQ(reopen(folder.path, "mirlox2").data, (Value{
                                                           {"goTo", 5}
        }));
        const std::size_t afterFirst = ops->calls.size();
        store->flush();
        EXPECT_EQ(ops->calls.size(), afterFirst);

        ops->fault = ScriptedOps::Fault::fail;
        ops->at = static_cast<int>(ops->calls.size()) + 1;  // the open of the next replace
        store->set("goTo", 6);
        store->flush();
        EXPECT_FALSE(stores.lastWriteOk("mirlox2"));
        EXPECT_EQ(reopen(folder.path, "mirlox2").data, (Value{
                                                           {"goTo", 5}
        }));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("mirlox2.json could not be replaced"), std::string::npos) << lines[0];
        EXPECT_EQ(stores.unsaved(), std::vector<std::string>{"mirlox2"});
        stores.waitIdle();  // returns at once: nothing is queued
    }
    EXPECT_EQ(reopen(folder.path, "mirlox2").data, (Value{
                                                       {"goTo", 6}
    }));
    EXPECT_FALSE(otherThread);
}

// The stores a finish changes together (the progress record, the achievements, the episode's own).
const std::vector<std::string> batchNames = {"mirlox1", "mirloxachievements", "mirloxvenda3"};

Value goTo(int frame) {
    Value stored = Value::object();
    stored["goTo"] = frame;
    return stored;
}

int callsOf(const std::vector<Call>& calls, Call call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Stores flushed in one moment are each renamed into place, and then one folder sync makes every rename
// durable; outside a moment, each flush that is waited for has its own.
TEST_F(StoreTest, StoresFlushedInOneMomentShareOneFolderSync) {
    enum class Flushes { eachWaitedFor, inOneMoment, waitedForInTheMoment };
    struct Case {
        const char* what;
        StoreWriter policy;
        Flushes flushes;
        int folderSyncs;
    };
    const Case cases[] = {
        {"writer thread, each waited for",  StoreWriter::ownThread, Flushes::eachWaitedFor,        3},
        {"writer thread, in one moment",    StoreWriter::ownThread, Flushes::inOneMoment,          1},
        {"writer thread, waited for in it", StoreWriter::ownThread, Flushes::waitedForInTheMoment, 1},
        {"in the flush, each on its own",   StoreWriter::inFlush,   Flushes::eachWaitedFor,        3},
        {"in the flush, in one moment",     StoreWriter::inFlush,   Flushes::inOneMoment,          1},
        {"in the flush, waited for in it",  StoreWriter::inFlush,   Flushes::waitedForInTheMoment, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder here;
        auto ops = std::make_shared<ScriptedOps>();
        auto allOnDisk = [&] {
            for (std::size_t i = 0; i < batchNames.size(); ++i)
                EXPECT_EQ(reopen(here.path, batchNames[i]).data, goTo(int(i) + 1)) << batchNames[i];
        };
        {
            Stores stores(here.path, log, ops, c.policy);
            auto flushAll = [&] {
                for (std::size_t i = 0; i < batchNames.size(); ++i) {
                    Store* store = stores.open(batchNames[i]);
                    store->set("goTo", int(i) + 1);
                    store->flush();
                    if (c.flushes == Flushes::eachWaitedFor) stores.waitIdle();
                }
            };
            if (c.flushes == Flushes::eachWaitedFor) {
                flushAll();
            } else {
                Moment moment = stores.moment();
                {
                    Moment nested = stores.moment();
                    flushAll();
                }
                // Without a writer thread this shows the writer has not started; the other policy's check
                // is in TheWriterStartsOnNothingQueuedInAMoment.
                if (c.policy == StoreWriter::inFlush) {
                    EXPECT_TRUE(ops->calls.empty());
                }
                if (c.flushes == Flushes::waitedForInTheMoment) {
                    stores.waitIdle();
                    allOnDisk();
                }
            }
            stores.waitIdle();
            EXPECT_EQ(callsOf(ops->calls, Call::openDir), c.folderSyncs);
            EXPECT_EQ(callsOf(ops->calls, Call::rename), 3);
            // The folder is synced after the renames it makes durable: the last calls are its open, fsync and
            // close (in a batch, the only folder sync there is).
            ASSERT_GE(ops->calls.size(), 3u);
            EXPECT_EQ(std::vector<Call>(ops->calls.end() - 3, ops->calls.end()),
                      (std::vector<Call>{Call::openDir, Call::fsync, Call::close}));
        }
        allOnDisk();
        EXPECT_TRUE(lines.empty());
    }
}

// One call of a batch of three stores fails: the stores it hit keep their outcome of today (a write or
// rename that failed leaves the previous file, a folder sync that failed leaves every rename of the batch
// unsure) and are tried again; the others are on disk.
TEST_F(StoreTest, AFailureInABatchIsTriedAgainForTheStoresItHit) {
    struct Case {
        const char* what;
        int at;
        std::vector<std::string> hit;
        std::string says;
    };
    // The batch's calls: each store's open, write, fsync, close and rename, in name order (1 to 5, 6 to 10,
    // 11 to 15), then the folder's open, fsync and close (16 to 18).
    const Case cases[] = {
        {"the second store's write",  7,  {"mirloxachievements"}, "could not be replaced (write: "                         },
        {"the second store's rename", 10, {"mirloxachievements"}, "could not be replaced (rename: "                        },
        {"the folder's fsync",        17, batchNames,             "was replaced but may not be on disk yet (folder fsync: "},
    };
    for (StoreWriter policy : {StoreWriter::ownThread, StoreWriter::inFlush}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (policy == StoreWriter::inFlush ? ", in the flush" : ""));
            DataFolder here;
            {
                Log quiet([](std::string_view) {});
                Stores stores(here.path, quiet);
                for (const auto& name : batchNames) {
                    stores.open(name)->set("goTo", 0);
                    stores.open(name)->flush();
                }
            }
            lines.clear();
            auto ops = std::make_shared<ScriptedOps>();
            ops->fault = ScriptedOps::Fault::fail;
            ops->at = c.at;
            Stores stores(here.path, log, ops, policy);
            {
                Moment moment = stores.moment();
                for (const auto& name : batchNames) {
                    stores.open(name)->set("goTo", 1);
                    stores.open(name)->flush();
                }
            }
            stores.waitIdle();
            EXPECT_EQ(callsOf(ops->calls, Call::openDir), 1);
            EXPECT_EQ(stores.unsaved(), c.hit);
            const bool renamed = c.hit.size() == batchNames.size();
            for (const auto& name : batchNames) {
                const bool hit = std::find(c.hit.begin(), c.hit.end(), name) != c.hit.end();
                EXPECT_EQ(stores.lastWriteOk(name), !hit) << name;
                EXPECT_EQ(reopen(here.path, name).data, goTo(hit && !renamed ? 0 : 1)) << name;
            }
            ASSERT_EQ(lines.size(), c.hit.size());
            for (std::size_t i = 0; i < c.hit.size(); ++i)
                EXPECT_NE(lines[i].find("store " + c.hit[i] + ": " + c.hit[i] + ".json " + c.says),
                          std::string::npos)
                    << lines[i];

            lines.clear();
            stores.retryFailed();
            stores.waitIdle();
            EXPECT_TRUE(stores.unsaved().empty());
            for (const auto& name : batchNames) {
                EXPECT_TRUE(stores.lastWriteOk(name)) << name;
                EXPECT_EQ(reopen(here.path, name).data, goTo(1)) << name;
            }
            ASSERT_EQ(lines.size(), c.hit.size());
            for (std::size_t i = 0; i < c.hit.size(); ++i)
                EXPECT_EQ(lines[i], "store " + c.hit[i] + ": " + c.hit[i] +
                                        ".json is written again after 1 failed try");
        }
    }
}

// A write under way when a moment opens finishes; a store flushed inside the moment waits for its end.
// The proof that the writer did not take it: flushed back to the value its file holds before the moment
// ends, it is never written at all.
TEST_F(StoreTest, TheWriterStartsOnNothingQueuedInAMoment) {
    {
        Stores stores(folder.path, log);
        for (const char* name : {"mirlox1", "mirlox2"}) {
            stores.open(name)->set("goTo", 0);
            stores.open(name)->flush();
        }
    }
    struct RenameTargets : ScriptedOps {
        std::vector<std::string> targets;  // read only after Stores::waitIdle
        int rename(const char* from, const char* to) override {
            targets.push_back(std::filesystem::path(to).filename());
            return ScriptedOps::rename(from, to);
        }
    };
    auto ops = std::make_shared<RenameTargets>();
    ops->fault = ScriptedOps::Fault::fail;
    ops->at = 5;  // the rename of the write under way: its failure shows when the writer is past it
    FirstOpenHeld gate(*ops);
    Stores stores(folder.path, log, ops);
    Store* underWay = stores.open("mirlox1");
    Store* inMoment = stores.open("mirlox2");
    underWay->set("goTo", 1);
    underWay->flush();
    gate.waitEntered();
    {
        Moment moment = stores.moment();
        {
            Moment nested = stores.moment();  // its end is not the moment's end
            inMoment->set("goTo", 1);
            inMoment->flush();
        }
        gate.release();
        // unsaved() takes the lock the writer holds from recording that failure to its next wait or write.
        while (stores.unsaved().empty()) std::this_thread::yield();
        inMoment->set("goTo", 0);
        inMoment->flush();
    }
    stores.retryFailed();
    stores.waitIdle();
    EXPECT_EQ(std::count(ops->targets.begin(), ops->targets.end(), "mirlox2.json"), 0);
    EXPECT_EQ(reopen(folder.path, "mirlox1").data, goTo(1));
    EXPECT_EQ(reopen(folder.path, "mirlox2").data, goTo(0));
}

// A tap (its press and its release) is one moment: what its handlers flush reaches the disk with one
// folder sync.
TEST_F(StoreTest, WhatATapFlushesReachesTheDiskWithOneFolderSync) {
    auto ops = std::make_shared<ScriptedOps>();
    Stores stores(folder.path, log, ops, StoreWriter::inFlush);
    Stage stage;
    stage.moments = &stores;
    auto button = std::make_shared<StateButton>("btn");
    button->bounds = {0, 0, 20, 20};
    stage.addChild(button);
    auto flushes = [&stores](const char* name) {
        return [&stores, name](DisplayObject&) {
            stores.open(name)->set("earned", true);
            stores.open(name)->flush();
        };
    };
    button->pressed.add("achievements", flushes("mirloxachievements"));
    button->tapped.add("record", flushes("mirloxvenda3"));
    stage.tap(*button);
    EXPECT_EQ(callsOf(ops->calls, Call::rename), 2);
    EXPECT_EQ(callsOf(ops->calls, Call::openDir), 1);
    EXPECT_TRUE(reopen(folder.path, "mirloxachievements").data["earned"]);
    EXPECT_TRUE(reopen(folder.path, "mirloxvenda3").data["earned"]);
}

}  // namespace
}  // namespace mirlox
