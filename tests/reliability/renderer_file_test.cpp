// The window's renderer file (mirloxwindow.json) is the game's memory of the machine, no progress: a file
// that cannot be used leaves the "not saved" notice off while every save of progress lands, and a driver name
// in it that this machine cannot have found is not taken (it would keep the window on the software renderer).
#include <fstream>

#include "app/game/save_notice.h"
#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

#ifdef MIRLOX_HAS_WINDOW
#include "platform_sdl/window_front_end.h"
#endif

namespace mirlox::reliability {
namespace {

namespace fs = std::filesystem;
using storetest::DataFolder;

TEST(RendererFile, AnUnusableFileThatHoldsNoProgressLeavesTheNoticeOff) {
    struct Case {
        const char* what;
        const char* store;  // whose file cannot be used
        bool link;          // a link to a good file elsewhere; else a file over 4 MB
        bool notice;        // the notice says progress is not saved
    };
    const Case cases[] = {
        {"the renderer's file is a link",     "mirloxwindow",       true,  false},
        {"the renderer's file is over 4 MB",  "mirloxwindow",       false, false},
        {"the analytics id's file is a link", "mirloxanalytics",    true,  false},
        {"the record's file is a link",       "mirloxvenda3",       true,  true },
        {"an episode's file is over 4 MB",    "mirlox4ep4",         false, true },
        {"the achievements' file is a link",  "mirloxachievements", true,  true },
    };
    Figures figures("unusable renderer file");
    long quiet = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder, elsewhere;
        const fs::path file = folder.path / (std::string(c.store) + ".json");
        if (c.link) {
            storetest::writeFile(elsewhere.path / "good.json", "{\"softwareDriver\":\"llvmpipe\"}");
            fs::create_symlink(elsewhere.path / "good.json", file);
        } else {
            std::ofstream(file) << "{\"x\":\"" << std::string(5u << 20, 'x') << "\"}";
        }
        KeptLog kept;
        Stores stores(folder.path, kept.log);
        // a run's writes: the renderer found, the analytics id, the record, an episode and an achievement
        const std::string names[] = {"mirloxwindow", "mirloxanalytics", "mirloxvenda3", "mirlox4ep4",
                                     "mirloxachievements"};
        for (const auto& name : names) {
            Store* store = stores.open(name);
            ASSERT_NE(store, nullptr) << name;
            store->set("written", true);
            store->flush();
        }
        stores.waitIdle();
        for (const auto& name : names) {  // every other save landed
            if (name == c.store) continue;
            EXPECT_EQ(storetest::fileText(folder.path / (name + ".json")), "{\"written\":true}") << name;
        }
        EXPECT_EQ(saveNoticeText(stores), c.notice ? "Some progress is not saved yet" : "");
        quiet += !c.notice;
    }
    figures.add("cases", static_cast<long long>(std::size(cases))).add("notice_off", quiet);
    figures.print();
}

#ifdef MIRLOX_HAS_WINDOW
// A remembered driver opens the window on the software renderer without a try of the accelerated one; a
// name no machine finds, or one that draws on the card, is not taken and the accelerated one is tried.
TEST(RendererFile, ADriverNameThisMachineCannotHaveFoundIsNotTaken) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);  // every try finds SDL's own renderer: no driver is loaded
    struct Case {
        const char* what;
        std::string driver;
        bool taken;
    };
    const std::string longest(200, 'x');  // the longest name the game reads from the file
    const Case cases[] = {
        {"a driver that draws on the processor", "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        {"one that draws on the card",           "Mesa Intel(R) UHD Graphics 620",   false},
        {"a name no driver has",                 "no such driver",                   false},
        {"terminal escapes",                     "\x1b[2J\x1b[31mllvm",              false},
        {"200 letters",                          longest,                            false},
    };
    Figures figures("remembered renderer");
    long refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptLog kept;
        Stage stage;
        Clock clock(24);
        std::vector<std::string> tried;
        WindowSettings settings;
        settings.softwareDriver = c.driver;
        settings.driverTried = [&](const std::string& found) { tried.push_back(found); };
        WindowFrontEnd window(
            stage, clock, kept.log, [] {}, AppCallbacks{}, settings);
        std::string why;
        if (!window.open(why)) GTEST_SKIP() << why;
        std::string said;
        for (const auto& l : kept.taken()) said += l + "\n";
        EXPECT_EQ(said.find("(found before)") != std::string::npos, c.taken) << said;
        EXPECT_EQ(said.find("none this machine has") != std::string::npos, !c.taken) << said;
        EXPECT_EQ(tried.size(), c.taken ? 0u : 1u) << "the accelerated renderer tried at the open";
        refused += !c.taken;
    }
    ::unsetenv("SDL_RENDER_DRIVER");
    figures.add("names", static_cast<long long>(std::size(cases))).add("not_taken", refused);
    figures.print();
}

// The game in the window on a folder whose renderer file is a link: it plays into episode 1 and quits, its
// record and episode are on disk, and it ends without a line that progress is lost.
TEST(RendererFile, AGameWithAnUnusableRendererFileSaysNothingIsLost) {
    ASSERT_TRUE(fs::exists(game())) << game();
    DataFolder folder, files;
    storetest::writeFile(files.path / "elsewhere.json", "{\"softwareDriver\":\"llvmpipe\"}");
    fs::create_symlink(files.path / "elsewhere.json", folder.path / "mirloxwindow.json");
    storetest::writeFile(files.path / "play",
                         "settle\ntap play_btn\nsettle\ntap card1/btn\nsettle\ntap play_btn\nsettle\nquit\n");
    RunningGame g(folder.path, (files.path / "err").string(), false, inAnOffscreenWindow,
                  {"--script", (files.path / "play").string()});
    const std::string out = g.rest();
    const int status = g.end();
    const std::string err = storetest::fileText(files.path / "err");
    if (err.find("no window can be opened") != std::string::npos) GTEST_SKIP() << err;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "");
    EXPECT_NE(out.find("mirloxwindow.json is a symbolic link"), std::string::npos) << out;
    for (const char* store : {"mirloxvenda3.json", "mirlox1.json"})
        EXPECT_TRUE(fs::exists(folder.path / store));
    EXPECT_TRUE(fs::is_symlink(folder.path / "mirloxwindow.json"));
}
#endif

}  // namespace
}  // namespace mirlox::reliability
