// Loading packages by name: the registry, real module files, and every kind of file that is refused.
#include "platform/packages/package_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "test_platform.h"

namespace mirlox {
namespace {

namespace fs = std::filesystem;

void* makeNothing(void*) { return nullptr; }
void destroyNothing(void*) {}

// The built test modules copied to a fresh folder, with two cut-off copies and a text file beside them.
struct LoaderRig : ::testing::Test {
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    MainQueue queue;
    PackageRegistry registry;
    const ModuleInfo linkedIntruder{kModuleAbi, "intruder", &makeNothing, &destroyNothing};
    std::unique_ptr<PackageLoader> loader;

    struct Completion {
        int calls = 0;
        const ModuleInfo* info = nullptr;
    };

    void SetUp() override {
        for (auto& entry : fs::directory_iterator(MIRLOX_TEST_MODULES))
            fs::copy_file(entry.path(), dir.path / entry.path().filename());
        std::ifstream good(dir.path / "good.so", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 1000u);
        std::ofstream(dir.path / "truncated.so", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(dir.path / "headonly.so", std::ios::binary) << bytes.substr(0, 120);
        std::ofstream text(dir.path / "text.so");
        for (int i = 0; i < 20; ++i) text << "not a module, only a text file with a module's name\n";
        registry.add(&linkedIntruder);  // linked in, but not a name this game loads
        loader = std::make_unique<PackageLoader>(
            queue, log,
            std::vector<std::string>{"good", "missing", "truncated", "headonly", "text", "oldabi",
                                     "othermark", "unmarked", "stranger", "empty", "bare"},
            dir.path, &registry);
    }

    // Requests `name` and checks that the completion does not run inside the request.
    std::shared_ptr<Completion> request(const std::string& name) {
        auto result = std::make_shared<Completion>();
        loader->load(name, [result](const ModuleInfo* info) {
            ++result->calls;
            result->info = info;
        });
        EXPECT_EQ(result->calls, 0) << name << " completed inside load()";
        EXPECT_TRUE(loader->pending());
        return result;
    }
    // Waits for the worker to hand the completion over, which then waits for the pump.
    void pumpWhenPosted() {
        for (int i = 0; i < 10000 && queue.empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(queue.empty()) << "no completion arrived";
        EXPECT_TRUE(loader->pending()) << "the completion has not run yet";
        queue.pump();
    }
    void settle() {
        for (int i = 0; i < 10000 && loader->pending(); ++i) {
            queue.pump();
            if (loader->pending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(loader->pending());
    }
};

TEST_F(LoaderRig, ARegistryHitCompletesAtTheNextPump) {
    const ModuleInfo linked{kModuleAbi, "good", &makeNothing, &destroyNothing};
    registry.add(&linked);
    auto done = request("good");
    queue.pump();
    EXPECT_EQ(done->calls, 1);
    EXPECT_EQ(done->info, &linked);
    EXPECT_FALSE(loader->pending());
    EXPECT_TRUE(lines.empty());
}

// A platform that cannot load code has the registry only: a name it lacks is refused even where a module
// file of that name lies ready, with the line a failed load gives.
TEST_F(LoaderRig, ARegistryOnlyLoaderNeverOpensAFile) {
    const ModuleInfo linked{kModuleAbi, "good", &makeNothing, &destroyNothing};
    PackageRegistry only;
    only.add(&linked);
    PackageLoader registryOnly(queue, log, {"good", "bare", "intruder"}, only);
    std::vector<const ModuleInfo*> got;
    for (const char* name : {"good", "bare", "intruder"})
        registryOnly.load(name, [&](const ModuleInfo* info) { got.push_back(info); });
    EXPECT_TRUE(got.empty());
    queue.pump();
    EXPECT_EQ(got, (std::vector<const ModuleInfo*>{&linked, nullptr, nullptr}));
    EXPECT_FALSE(registryOnly.pending());
    EXPECT_EQ(lines, (std::vector<std::string>{"package bare refused: not linked into this build",
                                               "package intruder refused: not linked into this build"}));
}

TEST_F(LoaderRig, AModuleFileIsLoadedOffTheMainThreadAndStaysLoaded) {
    auto first = request("good");
    auto second = request("good");  // asked again before the first is in
    pumpWhenPosted();
    settle();
    ASSERT_EQ(first->calls, 1);
    ASSERT_NE(first->info, nullptr);
    EXPECT_EQ(first->info->abi, kModuleAbi);
    EXPECT_STREQ(first->info->name, "good");
    void* made = first->info->create(nullptr);
    EXPECT_NE(made, nullptr) << "the module's own code runs";
    first->info->destroy(made);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->info, first->info);

    fs::remove(dir.path / "good.so");
    auto cached = request("good");
    queue.pump();
    EXPECT_EQ(cached->calls, 1);
    EXPECT_EQ(cached->info, first->info);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoaderRig, ARefusedPackageIsAskedForAgainNextTime) {
    fs::rename(dir.path / "good.so", dir.path / "good.so.away");
    auto refused = request("good");
    settle();
    EXPECT_EQ(refused->calls, 1);
    EXPECT_EQ(refused->info, nullptr);
    fs::rename(dir.path / "good.so.away", dir.path / "good.so");
    auto loaded = request("good");
    settle();
    ASSERT_NE(loaded->info, nullptr);
    EXPECT_STREQ(loaded->info->name, "good");
}

TEST_F(LoaderRig, EveryBadPackageIsRefusedWithOneLineAndNothing) {
    struct Case {
        const char* name;
        const char* why;  // a part of the log line that tells this refusal from the others
    } cases[] = {
        {"intruder",        "not a package of this game"          }, // its file and a linked copy exist: neither is used
        {"../modules/good", "not a package of this game"          },
        {"missing",         "missing.so"                          },
        {"truncated",       "truncated.so: the file is cut off"   },
        {"headonly",        "headonly.so: the file is cut off"    },
        {"text",            "text.so"                             },
        {"oldabi",          "gives another contract than its mark"},
        {"othermark",       "built for module contract"           },
        {"unmarked",        "no module contract mark"             },
        {"stranger",        "holds package someone"               },
        {"empty",           "mirlox_module_info gave nothing"     },
        {"bare",            "no mirlox_module_info"               },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        auto done = request(c.name);
        pumpWhenPosted();
        EXPECT_EQ(done->calls, 1);
        EXPECT_EQ(done->info, nullptr);
        EXPECT_FALSE(loader->pending());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with(std::string("package ") + c.name + " refused: ")) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }
}

}  // namespace
}  // namespace mirlox
