// Every file call of a flush is broken in turn: the store holds the old value or the new, never less.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "store_test_support.h"

namespace mirlox {
namespace {

using namespace storetest;

const Value oldValue = {
    {"savedObject", {true, false, true}},
    {"goTo",        780                },
    {"note",        "OLDSECRET"        }
};
const Value newValue = {
    {"savedObject", {false, true, false, true}},
    {"goTo",        1203                      },
    {"note",        "NEWSECRET"               }
};

struct StoreFaults : ::testing::Test {
    DataFolder folder;
    const std::string name = "mirlox2";

    void SetUp() override {
        Log quiet([](std::string_view) {});
        Stores stores(folder.path, quiet);
        Store* store = stores.open(name);
        for (auto& [key, value] : oldValue.items()) store->set(key, value);
        store->flush();
    }

    bool temporaryLeft() const {
        for (const auto& file : filesIn(folder.path))
            if (file.find(".tmp-") != std::string::npos) return true;
        return false;
    }

    // Whether the store's file was renamed into place before call number `k` of `calls`.
    static bool renamedBefore(const std::vector<Call>& calls, int k) {
        auto end = calls.begin() + std::min<std::size_t>(k - 1, calls.size());
        return std::find(calls.begin(), end, Call::rename) != end;
    }
};

TEST_F(StoreFaults, AFailingOrShortCallKeepsTheOldValueOrWritesTheNew) {
    struct Case {
        const char* what;
        ScriptedOps::Fault fault;
        bool shortWrites;
    };
    const Case cases[] = {
        {"the call fails",                    ScriptedOps::Fault::fail,       false},
        {"the call fails, every write short", ScriptedOps::Fault::fail,       true },
        {"the call writes short",             ScriptedOps::Fault::shortWrite, false},
    };
    for (const auto& c : cases) {
        int k = 1;
        for (;; ++k) {
            SCOPED_TRACE(std::string(c.what) + ", call " + std::to_string(k));
            SetUp();
            std::vector<std::string> lines;
            Log log([&](std::string_view line) { lines.emplace_back(line); });
            auto ops = std::make_shared<ScriptedOps>();
            ops->fault = c.fault;
            ops->at = k;
            ops->shortWrites = c.shortWrites;
            std::vector<Call> calls;
            {
                Stores stores(folder.path, log, ops);
                Store* store = stores.open(name);
                for (auto& [key, value] : newValue.items()) store->set(key, value);
                store->flush();
                stores.waitIdle();
                calls = ops->calls;
                const bool failed = c.fault == ScriptedOps::Fault::fail && int(calls.size()) >= k;
                EXPECT_EQ(stores.lastWriteOk(name), !failed);
                ASSERT_EQ(lines.size(), failed ? 1u : 0u);
                if (failed) {
                    EXPECT_EQ(lines[0].find("SECRET"), std::string::npos) << lines[0];
                }

                Reopened back = reopen(folder.path, name);
                EXPECT_TRUE(back.lines.empty());
                EXPECT_EQ(back.data, !failed || renamedBefore(calls, k) ? newValue : oldValue);
                EXPECT_FALSE(temporaryLeft());

                // The same value flushed again once the disk behaves is written, not taken as stored.
                ops->fault = ScriptedOps::Fault::none;
                store->flush();
                stores.waitIdle();
                EXPECT_TRUE(stores.lastWriteOk(name));
            }
            EXPECT_EQ(reopen(folder.path, name).data, newValue);
            if (int(calls.size()) < k) break;  // no call was left to break
        }
        EXPECT_GT(k, 8) << c.what;  // open, write, fsync, close, rename, folder open, fsync, close at least
    }
}

// The flush is cut off by the end of the process just before call number k.
TEST_F(StoreFaults, TheProcessEndingAtAnyCallLeavesTheOldValueOrTheNew) {
    for (int k = 1;; ++k) {
        SCOPED_TRACE("ends before call " + std::to_string(k));
        SetUp();
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Log quiet([](std::string_view) {});
            auto ops = std::make_shared<ScriptedOps>();
            ops->fault = ScriptedOps::Fault::exit;  // _exit(3) at call k
            ops->at = k;
            {
                Stores stores(folder.path, quiet, ops);
                Store* store = stores.open(name);
                for (auto& [key, value] : newValue.items()) store->set(key, value);
                store->flush();
                stores.waitIdle();
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const bool cutOff = WEXITSTATUS(status) == 3;
        ASSERT_TRUE(cutOff || WEXITSTATUS(status) == 0);

        Reopened back = reopen(folder.path, name);
        EXPECT_TRUE(back.lines.empty());
        // Calls 1 to 5 are the temporary file's open, write, fsync, close and the rename.
        EXPECT_EQ(back.data, !cutOff || k > 5 ? newValue : oldValue);
        if (!cutOff) {
            EXPECT_GT(k, 8);
            EXPECT_FALSE(temporaryLeft());
            break;
        }
    }
}

}  // namespace
}  // namespace mirlox
