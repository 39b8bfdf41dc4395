// The include check on small trees of its own: each include that crosses a layer it may not is found, with
// its file and line, and a tree that keeps to the table passes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include_check/include_rules.h"

namespace mirlox::includecheck {
namespace {

namespace fs = std::filesystem;

const char* tableText = R"(
roots src tools
src/platform
src/frontend        src/platform
src/platform_sdl    src/frontend src/platform
src/episode_runtime src/platform
src/episode_look    src/episode_runtime src/platform
src/episodes        src/episode_runtime src/platform
src/episodes/*/captions.cpp src/episodes src/episode_look src/platform
src/episodes/*/look.h       src/episodes src/episode_look
src/shell           src/platform src/episode_runtime/host.h
src/app             src
tools/explorer      src/episode_runtime src/platform
<SDL                src/platform_sdl
generated platform/made.h src/platform
generated shell/made.h    src/shell
)";

// A tree that keeps to the table, with one line of each file left for the case to fill in.
class Tree {
  public:
    Tree()
        : root(fs::temp_directory_path() /
               ("include_check_" + std::to_string(::getpid()) + "_" + std::to_string(next++))) {
        write("layers.txt", tableText);
        write("src/platform/log.h", "#pragma once\n");
        write("src/platform/display/stage.h", "#pragma once\n#include \"../log.h\"\n#include <vector>\n");
        write("src/frontend/layout.h", "#pragma once\n#include \"platform/display/stage.h\"\n");
        write("src/platform_sdl/window.cpp", "#include <SDL.h>\n#include \"frontend/layout.h\"\n");
        write("src/episode_runtime/host.h", "#pragma once\n#include \"platform/log.h\"\n");
        write("src/episode_runtime/machine.h", "#pragma once\n#include \"host.h\"\n");
        write("src/episode_look/rows.h", "#pragma once\n#include \"platform/log.h\"\n");
        write("src/episodes/ep1/ep1.h", "#pragma once\n#include \"episode_runtime/host.h\"\n");
        write("src/episodes/ep1/look.h", "#pragma once\n#include \"episode_look/rows.h\"\n");
        write("src/episodes/ep1/captions.cpp",
              "#include \"ep1.h\"\n#include \"look.h\"\n#include \"episode_look/rows.h\"\n");
        write("src/shell/shell.cpp", "#include \"episode_runtime/host.h\"\n#include \"platform/log.h\"\n");
        write("src/app/main.cpp", "#include \"shell/shell.cpp\"\n#include \"platform_sdl/window.cpp\"\n");
        write("tools/explorer/walk.cpp",
              "#include \"episode_runtime/machine.h\"\n#include \"explorer/walk.h\"\n");
        write("tools/explorer/walk.h", "#pragma once\n");
        write("tests/anything.cpp", "#include \"shell/shell.cpp\"\n#include <SDL.h>\n");
    }
    ~Tree() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    std::vector<std::string> findings() const {
        std::vector<std::string> errors;
        Table table = parseTable(tableText, errors);
        EXPECT_TRUE(errors.empty());
        std::vector<std::string> out;
        for (const Finding& f : checkTree(root, table))
            out.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.why);
        return out;
    }

    const fs::path root;

  private:
    // Shared by all trees of the process, so each new one gets another number.
    static inline int next = 0;
};

TEST(IncludeCheck, aTreeThatKeepsToTheTablePasses) {
    Tree tree;
    EXPECT_EQ(tree.findings(), std::vector<std::string>{});
}

TEST(IncludeCheck, findsEachIncludeAcrossAForbiddenArrow) {
    struct Case {
        const char* file;
        const char* text;
        const char* finding;
    };
    // clang-format off
    const Case cases[] = {
        {"src/platform/display/clip.h", "#pragma once\n#include \"shell/shell.cpp\"\n",
         "src/platform/display/clip.h:2: includes \"shell/shell.cpp\" (src/shell), which src/platform may not include"},
        // a relative path that climbs out of the layer is judged by where it lands
        {"src/platform/display/clip.h", "#include \"../../frontend/layout.h\"\n",
         "src/platform/display/clip.h:1: includes \"../../frontend/layout.h\" (src/frontend), which src/platform may "
         "not include"},
        // of the runtime, the shell sees only the host contract
        {"src/shell/menu.cpp", "#include \"episode_runtime/host.h\"\n#include \"episode_runtime/machine.h\"\n",
         "src/shell/menu.cpp:2: includes \"episode_runtime/machine.h\" (src/episode_runtime), which src/shell may not "
         "include"},
        {"src/frontend/mixer.cpp", "#include <vector>\n#include <SDL_audio.h>\n",
         "src/frontend/mixer.cpp:2: includes <SDL_audio.h>, which only src/platform_sdl may include"},
        // an angled include of a project header is an include all the same
        {"src/episode_runtime/sound.cpp", "  #  include <platform_sdl/window.cpp>\n",
         "src/episode_runtime/sound.cpp:1: includes <platform_sdl/window.cpp> (src/platform_sdl), which "
         "src/episode_runtime may not include"},
        {"tools/explorer/map.cpp", "#include \"shell/shell.cpp\"\n",
         "tools/explorer/map.cpp:1: includes \"shell/shell.cpp\" (src/shell), which tools/explorer may not include"},
        {"src/frontend/gone.cpp", "#include \"frontend/moved_away.h\"\n",
         "src/frontend/gone.cpp:1: includes \"frontend/moved_away.h\", which names no file"},
        {"src/newlayer/thing.h", "#pragma once\n", "src/newlayer/thing.h:0: belongs to no layer of the table"},
        // a header the build makes counts as part of the folder the table gives it
        {"src/frontend/fine.cpp", "#include \"platform/made.h\"\n#include \"shell/made.h\"\n",
         "src/frontend/fine.cpp:2: includes \"shell/made.h\" (src/shell), which src/frontend may not include"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(": ") + c.text);
        // A new tree for each case, so its file is the only departure from the table and the list
        // must hold exactly one finding.
        Tree tree;
        tree.write(c.file, c.text);
        EXPECT_EQ(tree.findings(), std::vector<std::string>{c.finding});
    }
}

// A row for some files of a folder takes them from the folder's row: an episode's look tables may include the
// look, its rule files may not, not even through the package's look header.
TEST(IncludeCheck, onlyAnEpisodesLookTablesIncludeTheLook) {
    struct Case {
        const char* file;
        const char* text;
        const char* finding;  // empty: the tree passes
    };
    // clang-format off
    const Case cases[] = {
        {"src/episodes/ep1/pickups.cpp", "#include \"ep1.h\"\n#include \"episode_look/rows.h\"\n",
         "src/episodes/ep1/pickups.cpp:2: includes \"episode_look/rows.h\" (src/episode_look), which src/episodes may "
         "not include"},
        {"src/episodes/ep1/ep1.h", "#pragma once\n#include \"episode_look/rows.h\"\n",
         "src/episodes/ep1/ep1.h:2: includes \"episode_look/rows.h\" (src/episode_look), which src/episodes may not "
         "include"},
        {"src/episodes/ep1/intro.cpp", "#include \"ep1.h\"\n#include \"look.h\"\n",
         "src/episodes/ep1/intro.cpp:2: includes \"look.h\" (src/episodes/*/look.h), which src/episodes may not "
         "include"},
        // a * is one name: a captions.cpp one folder deeper is a rule file
        {"src/episodes/ep1/old/captions.cpp", "#include \"episode_look/rows.h\"\n",
         "src/episodes/ep1/old/captions.cpp:1: includes \"episode_look/rows.h\" (src/episode_look), which "
         "src/episodes may not include"},
        {"src/episodes/ep2/captions.cpp", "#include \"episode_look/rows.h\"\n#include \"../ep1/ep1.h\"\n", ""},
        // the look tables' own row reaches only what it names
        {"src/episodes/ep1/look.h", "#pragma once\n#include \"episode_runtime/host.h\"\n",
         "src/episodes/ep1/look.h:2: includes \"episode_runtime/host.h\" (src/episode_runtime), which "
         "src/episodes/*/look.h may not include"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(": ") + c.text);
        Tree tree;
        tree.write(c.file, c.text);
        EXPECT_EQ(tree.findings(),
                  *c.finding ? std::vector<std::string>{c.finding} : std::vector<std::string>{});
    }
}

TEST(IncludeCheck, includesInCommentsAreNotRead) {
    Tree tree;
    tree.write(
        "src/platform/notes.h",
        "// #include \"shell/shell.cpp\"\n/* once:\n#include \"shell/shell.cpp\"\n*/\n#include \"log.h\"\n");
    EXPECT_EQ(tree.findings(), std::vector<std::string>{});
}

TEST(IncludeCheck, aMalformedTableIsRefused) {
    std::vector<std::string> errors;
    parseTable("roots src\nsrc/a\nsrc/a src/b\n<SDL\n<png.h src/nowhere\ngenerated a.h\nsrc/a/*/x.h src/b*\n",
               errors);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "3: src/a is listed twice",
                          "4: a kept header needs a name and the layers that may include it",
                          "6: a generated header needs its rooted name and the folder it belongs to",
                          "7: src/b*: a * stands for a whole name between slashes",
                          "<png.h is kept to src/nowhere, which is no layer"}));
}

// The program the build runs: exit 1 on a wrong include, so the build fails; 0 on a clean tree.
TEST(IncludeCheck, theProgramFailsOnAWrongIncludeAndPassesACleanTree) {
    const char* bin = std::getenv("MIRLOX_BIN");
    // Stops here when the variable is not set, since building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(bin, nullptr);
    Tree tree;
    // The tree comes first, then the table. Error output goes to out.txt in the tree's top folder,
    // outside both roots, and each run overwrites it.
    std::string run = std::string(bin) + "/mirlox-include-check " + tree.root.string() + " " +
                      (tree.root / "layers.txt").string() + " 2>" + (tree.root / "out.txt").string();
    int status = std::system(run.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only if the program ended
    // normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // src/platform may include no other layer, so this one changed file must turn the same
    // command's exit status from 0 to 1.
    tree.write("src/platform/log.h", "#pragma once\n#include \"frontend/layout.h\"\n");
    status = std::system(run.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(tree.root / "out.txt");
    std::string first;
    // Only the first line is compared, so whatever the program prints after the finding is left
    // open.
    std::getline(in, first);
    EXPECT_EQ(first,
              "src/platform/log.h:2: includes \"frontend/layout.h\" (src/frontend), which src/platform may "
              "not include");
}

}  // namespace
}  // namespace mirlox::includecheck
