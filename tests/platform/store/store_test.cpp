#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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
    // clang-format off
    const Case cases[] = {
        {"", false},          {"../x", false},        {"a/b", false},
        {"a.b", false},       {"mirlox1", true},      {"mirloxvenda3", true},
        {"mirlox4ep5", true}, {"MiXed09", true},      {"..", false},
        {"a b", false},       {"a\\b", false},        {std::string("a\0b", 3), false},
        {"é", false},         {std::string(64, 'x'), true}, {std::string(65, 'x'), false},
    };
    // clang-format on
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
    // clang-format off
    const Case cases[] = {
        {"several queued", {1, 2, 3, 4}, 4, 2},
        {"back to the file's value", {1, 2, 0}, 0, 2},
        {"back to the file's value, nothing held", {0}, 0, 0},
        {"the same again", {1, 1, 1}, 1, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder here;
        {
            Stores stores(here.path, log);
            Store* store = stores.open("mirlox1");
            store->set("goTo", 0);
            store->flush();
        }
        std::mutex m;
        std::condition_variable cv;
        bool entered = false, released = false;
        auto ops = std::make_shared<ScriptedOps>();
        int opens = 0;
        ops->before = [&](Call call) {
            if (call != Call::open || opens++ > 0) return;
            std::unique_lock guard(m);
            entered = true;
            cv.notify_all();
            cv.wait(guard, [&] { return released; });
        };
        Stores stores(here.path, log, ops);
        Store* store = stores.open("mirlox1");
        for (std::size_t i = 0; i < c.flushes.size(); ++i) {
            store->set("goTo", c.flushes[i]);
            store->flush();
            if (i == 0 && c.writes > 0) {
                std::unique_lock guard(m);
                cv.wait(guard, [&] { return entered; });
            }
        }
        {
            std::lock_guard guard(m);
            released = true;
        }
        cv.notify_all();
        stores.waitIdle();
        EXPECT_EQ(opens, c.writes);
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

}  // namespace
}  // namespace mirlox
