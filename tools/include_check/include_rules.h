#pragma once
// The layers of the source tree and the includes each may make, checked file by file.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mirlox::includecheck {

struct Layer {
    // From the repository root: "src/shell", "tools/explorer"; or a pattern of some files of a folder, where
    // a
    // `*` stands for any one name between slashes ("src/episodes/*/look.h").
    std::string folder;
    std::vector<std::string> reaches;  // folders, single files or patterns it may include besides its own
};

// A system header (`<SDL.h>`) that only some layers may include; matched on the name's start.
struct KeptHeader {
    std::string prefix;  // "SDL" matches <SDL.h> and <SDL_ttf.h>
    std::vector<std::string> layers;
};

struct Table {
    std::vector<Layer> layers;
    std::vector<KeptHeader> keptHeaders;
    std::vector<std::string> roots;  // where a rooted include ("platform/log.h") is looked for, in order
    // Headers the build makes (not in the tree): the rooted name and the folder it counts as part of.
    std::vector<std::pair<std::string, std::string>> generated;
};

// Reads the table's text; a malformed line goes into `errors` as "LINE: why".
Table parseTable(const std::string& text, std::vector<std::string>& errors);

// One include found where its layer may not reach, or that names no file.
struct Finding {
    std::string file;  // from the repository root
    int line = 0;
    std::string why;
};

// Checks every source file of every layer under `root`, and that each source file under the roots'
// `src/` belongs to some layer.
std::vector<Finding> checkTree(const std::filesystem::path& root, const Table& table);

}  // namespace mirlox::includecheck
