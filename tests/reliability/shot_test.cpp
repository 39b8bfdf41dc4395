// `shot FILE` writes a picture only to a new or plain file, through a file of its own beside it: a failed
// shot leaves whatever stands at the path as it was.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "platform/store/store_test_support.h"
#include "reliability_support.h"
#include "running_game.h"

namespace mirlox::reliability {
namespace {

using storetest::DataFolder;
using storetest::fileText;

TEST(Shot, AFailedShotLeavesThePathUntouchedAndAGoodOneReplacesAPlainFile) {
    Figures figures("shot");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool written;
    };
    const Case cases[] = {
        {"a device node, as /dev/full",
         [](const fs::path& p) {
             // Root can make a copy of /dev/full; others get a pipe, which would block a plain open.
             if (::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
                 ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0);
             }
         },                                                                                                 false},
        {"a FIFO",                      [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, false},
        {"a folder",                    [](const fs::path& p) { fs::create_directory(p); },                 false},
        {"nothing",                     [](const fs::path&) {},                                             true },
        {"an earlier picture",          [](const fs::path& p) { storetest::writeFile(p, "old picture"); },  true },
    };
    long refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data, pictures;
        const fs::path target = pictures.path / "shot.png";
        c.make(target);
        const fs::file_type kind = fs::symlink_status(target).type();
        const fs::path err = data.path / "game.err";
        RunningGame g(data.path, err.string());
        g.send("settle\nshot " + target.string() + "\nquit\n");
        EXPECT_EQ(g.end(), 0);
        const std::string said = fileText(err);
        if (c.written) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(fileText(target).substr(0, 4), "\x89PNG");
        } else {
            EXPECT_NE(said.find("error: no picture written to " + target.string()), std::string::npos)
                << said;
            EXPECT_EQ(fs::symlink_status(target).type(), kind);
            ++refused;
        }
        // Nothing of the shot's own is left beside the path.
        EXPECT_EQ(storetest::filesIn(pictures.path), std::vector<std::string>{"shot.png"});
    }
    figures.add("refused", refused);
    figures.print();
}

}  // namespace
}  // namespace mirlox::reliability
