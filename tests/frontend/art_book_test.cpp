// The art book's way signs: the word an episode's manifest gives a way, else the sign from where the way
// leads; a word that names no sign is logged once when read and that way keeps the plain look.
#include "frontend/art_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirlox {
namespace {

namespace fs = std::filesystem;

TEST(ArtBook, AWaysSignIsItsManifestsWordElseWhereItLeads) {
    fs::path root = fs::temp_directory_path() / "mirlox_art_book_ways";
    fs::remove_all(root);
    fs::create_directories(root / "shell");
    fs::create_directories(root / "ep9");
    std::ofstream(root / "shell" / "art.json") << R"({
        "ways": {"left": "ways/left.svg", "right": "ways/right.svg", "up": "ways/up.svg", "down": "ways/down.svg",
                 "back": "ways/back.svg", "door": "ways/door.svg", "path": "ways/path.svg",
                 "closer": "ways/closer.svg"},
        "strip cell": "strip_cell.svg"})";
    std::ofstream(root / "ep9" / "art.json") << R"({
        "scenes": {"20": "backdrops/close_up.svg"},
        "objects": {"s7": "props/gate.svg"},
        "ways": {"s3": "door", "s4": "sideways", "s5": "", "s7": "left"}})";
    std::vector<std::string> lines;
    Log log{[&](std::string_view line) { lines.emplace_back(line); }};
    ArtBook art(root, log);
    EXPECT_EQ(lines,
              std::vector<std::string>{"art: " + (root / "ep9" / "art.json").string() +
                                       " gives the way s4 the sign \"sideways\", which is no way sign; it "
                                       "is drawn plain"});

    auto sign = [&](const char* file) { return (root / "shell" / "ways" / file).string(); };
    struct Case {
        const char* art;
        std::string file;
    } cases[] = {
        {"ep9:way:s3:10:11:left",  sign("door.svg")                              },
        {"ep9:way:s3:10:0:left",   sign("door.svg")                              }, // the word wins over the lead
        {"ep9:way:s4:10:11:left",  ""                                            }, // a word that is no sign
        {"ep9:way:s5:10:11:right", sign("right.svg")                             }, // an empty word says nothing
        {"ep9:way:s6:10:0:right",  sign("path.svg")                              },
        {"ep9:way:s6:10:10:right", sign("closer.svg")                            },
        {"ep9:way:s6:10:20:right", sign("closer.svg")                            },
        {"ep9:way:s6:20:10:right", sign("back.svg")                              },
        {"ep9:way:s6:20:20:right", sign("closer.svg")                            },
        {"ep9:way:s6:10:11:up",    sign("up.svg")                                },
        {"ep9:way:s6:10:11:down",  sign("down.svg")                              },
        {"ep9:way:s6:10:11:north", ""                                            }, // a side that has no sign
        {"ep9:way:s7:10:11:left",  (root / "ep9" / "props" / "gate.svg").string()}, // a thing has its own
        {"ep8:way:s6:10:11:left",  ""                                            }, // no such folder
        {"shell:ways:up",          sign("up.svg")                                },
        {"shell:strip cell",       (root / "shell" / "strip_cell.svg").string()  },
        {"shell:target ring",      ""                                            },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        EXPECT_EQ(art.fileFor(c.art), c.file);
    }
    EXPECT_EQ(art.fileFor(PictureKey::stripCell), (root / "shell" / "strip_cell.svg").string());
    EXPECT_EQ(art.fileFor(PictureKey::wayCloser), sign("closer.svg"));
    EXPECT_EQ(art.fileFor(PictureKey::targetRing), "") << "a key the manifest leaves out draws plain";
    EXPECT_EQ(ArtBook().fileFor(PictureKey::title), "") << "no art at all";
    fs::remove_all(root);
}

}  // namespace
}  // namespace mirlox
