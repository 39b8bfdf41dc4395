/*
 * Checks which links may be opened and what happens to the others. Browser::webLink is the rule,
 * tried on its own against a table of links; RecordingBrowser is then driven through open(), which
 * returns true and records a web link, or returns false and logs one line. The log callback
 * appends to a local vector, so the refusals can be read back in call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/browsers.h"

namespace mirlox {
namespace {

TEST(WebLink, OnlyHttpAndHttpsLinksWithAHost) {
    struct Case {
        std::string url;
        bool web;
    };
    // The scheme matches in either case, but a host must remain once user, port and brackets are
    // taken away: user@, :80 and [] all leave none. Spaces and control characters are refused
    // wherever they stand, even after a valid host. The explicit length 21 keeps the NUL and the x
    // behind it in the string; without it the text would end at the slash and be a valid link.
    const Case cases[] = {
        {"http://example.com",                      true },
        {"https://example.com/walk/ep1?page=2#top", true },
        {"HTTPS://Example.COM",                     true },
        {"https://a",                               true },
        {"http://user@host:8080/",                  true },
        {"http://[::1]:8080/",                      true },
        {"",                                        false},
        {"example.com",                             false},
        {"ftp://example.com",                       false},
        {"file:///etc/passwd",                      false},
        {"javascript:alert(1)",                     false},
        {"httpx://example.com",                     false},
        {"http:/example.com",                       false},
        {"http://",                                 false},
        {"https:///path",                           false},
        {"http://?q=1",                             false},
        {"http://#top",                             false},
        {"http://user@/",                           false},
        {"http://:80/",                             false},
        {"http://[]/",                              false},
        {"http://exa mple.com",                     false},
        {" http://example.com",                     false},
        {"http://example.com/\n",                   false},
        {std::string("http://example.com/\0x",      21),   false},
        {"http://example.com/\x7f",                                         false                     },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Browser::webLink(c.url), c.web);
    }
}

TEST(RecordingBrowser, RecordsWebLinksAndRefusesTheRestWithOneShortLine) {
    std::vector<std::string> lines;
    Log log([&](std::string_view line) { lines.emplace_back(line); });
    RecordingBrowser browser(log);

    EXPECT_TRUE(browser.open("https://example.com/walk"));
    EXPECT_FALSE(browser.open("mailto:someone@example.com"));
    EXPECT_FALSE(browser.open("ftp://" + std::string(5000, 'a')));
    // The escape byte is logged as a question mark, so a link cannot recolour a terminal that
    // shows the log.
    EXPECT_FALSE(browser.open("ftp://x\x1b[31mred"));

    EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://example.com/walk"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "link refused: mailto:someone@example.com");
    EXPECT_EQ(lines[1], "link refused: ftp://" + std::string(194, 'a') + "...");
    EXPECT_EQ(lines[2], "link refused: ftp://x?[31mred");
}

}  // namespace
}  // namespace mirlox
