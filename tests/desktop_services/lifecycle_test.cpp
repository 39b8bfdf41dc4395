/*
 * Exercises DesktopLifecycle with no window or system events: the tests play the front end,
 * calling exitApplication and the report methods, and listeners record what reaches them and when.
 * The architecture is either the name given to the constructor or one worked out from the machine,
 * and architectureName is tried on its own with a table of machine names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_services/desktop_lifecycle.h"

namespace mirlox {
namespace {

TEST(ArchitectureName, MapsMachinesToPlainNames) {
    struct Case {
        const char* machine;
        const char* name;
    };
    // Several spellings fold into one name, as amd64 into x86_64. A machine outside the known ones
    // keeps its own name, which is why i786 stays i786 though i686 becomes x86.
    const Case cases[] = {
        {"x86_64",  "x86_64" },
        {"amd64",   "x86_64" },
        {"i686",    "x86"    },
        {"i386",    "x86"    },
        {"aarch64", "ARM"    },
        {"arm64",   "ARM"    },
        {"armv7l",  "ARM"    },
        {"armv6l",  "ARM"    },
        {"riscv64", "riscv64"},
        {"i786",    "i786"   },
        {"ppc64le", "ppc64le"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        EXPECT_EQ(architectureName(c.machine), c.name);
    }
}

TEST(DesktopLifecycle, DeviceArchSettingWinsOverTheMachine) {
    EXPECT_EQ(DesktopLifecycle("ARM").architecture(), "ARM");
    EXPECT_FALSE(DesktopLifecycle().architecture().empty());
}

TEST(DesktopLifecycle, ExitNotifiesOnceBeforeTheRequestStands) {
    DesktopLifecycle lifecycle("x86_64");
    // Holds one entry per notification, so a single false proves two things: the listener ran once
    // despite three requests, and it ran before exitRequested() turned true.
    std::vector<bool> requestedWhenNotified;
    lifecycle.exiting.add("shell", [&] {
        requestedWhenNotified.push_back(lifecycle.exitRequested());
        lifecycle.exitApplication();  // a handler asking again changes nothing
    });
    EXPECT_FALSE(lifecycle.exitRequested());
    lifecycle.exitApplication();
    lifecycle.exitApplication();
    EXPECT_EQ(requestedWhenNotified, std::vector<bool>{false});
    EXPECT_TRUE(lifecycle.exitRequested());
}

TEST(DesktopLifecycle, FrontEndReportsReachTheListeners) {
    DesktopLifecycle lifecycle("x86_64");
    std::vector<std::string> heard;
    lifecycle.focusLost.add("t", [&] { heard.push_back("lost"); });
    lifecycle.focusGained.add("t", [&] { heard.push_back("gained"); });
    lifecycle.reportFocusLost();
    lifecycle.reportFocusGained();
    EXPECT_EQ(heard, (std::vector<std::string>{"lost", "gained"}));

    EXPECT_FALSE(lifecycle.reportBackKey()) << "nobody listening: the default stands";
    lifecycle.backKey.add("shell", [](Lifecycle::BackKey& key) { key.suppressDefault = true; });
    // This handler leaves the key alone; the wish of the first one to suppress the default must
    // still stand after it.
    lifecycle.backKey.add("other", [](Lifecycle::BackKey&) {});
    EXPECT_TRUE(lifecycle.reportBackKey());
}

TEST(DesktopLifecycle, KeepsTheScreenAwakeWish) {
    DesktopLifecycle lifecycle("x86_64");
    EXPECT_FALSE(lifecycle.screenAwake());
    lifecycle.keepScreenAwake(true);
    EXPECT_TRUE(lifecycle.screenAwake());
    lifecycle.keepScreenAwake(false);
    EXPECT_FALSE(lifecycle.screenAwake());
}

}  // namespace
}  // namespace mirlox
