/*
 * Opens links through DesktopBrowser with small scripts standing in for the system's opener, and
 * looks at what they received and what was logged. The fixture writes such a script into a scratch
 * folder; the browser starts it, the script appends its argument to opened.txt beside itself, and
 * openedLinks polls that file, because the opener runs on its own. Failures to start are read from
 * the log lines instead.
 */
#include "desktop_services/desktop_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace mirlox {
namespace {

// A fresh folder, removed with its contents at the end.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        // mkdtemp writes the final name over the X's, so it needs a buffer of its own that can be
        // changed. If it fails the path stays empty, and the destructor then removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "mirlox-browser-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// A folder with an opener script that appends each link it is given to a file.
struct OpenerFixture : ::testing::Test {
    ScratchDir dir;
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
    // Built from dir, so it must be declared after it; the opener script reaches the same file
    // through its own folder.
    std::filesystem::path opened = dir.path / "opened.txt";

    std::string script(const std::string& name, const std::string& text) {
        auto path = dir.path / name;
        std::ofstream(path) << text;
        chmod(path.c_str(), 0755);
        return path.string();
    }

    // The opener runs on its own; wait (boundedly) until it has written `count` lines.
    std::vector<std::string> openedLinks(std::size_t count) {
        std::vector<std::string> links;
        // At most 1000 waits of 10 ms, about ten seconds. On running out it returns what is there,
        // and the caller's comparison fails with the content shown.
        for (int tries = 0; tries < 1000; ++tries) {
            // Each try reads the file from its start, so links kept from the try before would be
            // counted twice.
            links.clear();
            std::ifstream in(opened);
            for (std::string line; std::getline(in, line);) links.push_back(line);
            if (links.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return links;
    }
};

TEST_F(OpenerFixture, HandsTheLinkOverVerbatimWithoutAShell) {
    DesktopBrowser browser(
        log, script("opener", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n"));
    std::string pwned = (dir.path / "pwned").string();
    // Each form of substitution, chaining, piping and redirection here would create the pwned file
    // if a shell ever read the link. ${IFS} stands in for a blank, which keeps the link a single
    // word.
    std::string hostile = "https://example.com/?a=$(touch${IFS}" + pwned + ")&b=`touch${IFS}" + pwned +
                          "`;touch${IFS}" + pwned + "|id>" + pwned;

    EXPECT_FALSE(browser.open("javascript:alert(1)"));
    EXPECT_TRUE(browser.open(hostile));

    EXPECT_EQ(openedLinks(1), std::vector<std::string>{hostile});
    EXPECT_FALSE(std::filesystem::exists(pwned));
    EXPECT_EQ(lines, std::vector<std::string>{"link refused: javascript:alert(1)"});
}

TEST_F(OpenerFixture, AnOpenerThatCannotStartGivesFalseAndOneLine) {
    struct Case {
        std::string opener;
        std::string line;
    };
    // Without a #! line the system refuses to run it; a launch that fell back to a shell would run
    // the text as a script and hide the error expected below.
    std::string garbage = script("garbage", "not a program\n");  // executable bit, but no format to run
    const Case cases[] = {
        {"mirlox-no-such-opener",         "link not opened: mirlox-no-such-opener not found"   },
        {(dir.path / "missing").string(),
         "link not opened: " + (dir.path / "missing").string() + " not found"                  },
        {garbage,                         "link not opened: " + garbage + ": Exec format error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        // The log is shared by all cases, so each has to start from an empty one.
        lines.clear();
        DesktopBrowser browser(log, c.opener);
        EXPECT_FALSE(browser.open("https://example.com"));
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace mirlox
