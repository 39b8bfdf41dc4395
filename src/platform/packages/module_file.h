#pragma once
// A module file made ready for the system loader. It is opened once, and what is checked is what is loaded:
// the part the loader maps is read from that one descriptor, checked, and copied into a sealed file of this
// process's own, so that a file replaced or rewritten while the game runs changes nothing in it.
//
// The checks: the file and its folder belong to the player or to root and nobody else may write them (the
// contract mark is a fingerprint anyone can copy, not a signature); the file is whole (the system loader
// maps a cut-off file and then crashes on the missing part); its contract mark is the game's (a module of
// another build may end the process while it is opened).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirlox {

// The private copy of a module: what the system loader is given to open.
struct ModuleCopy {
    int fd = -1;       // the sealed copy
    std::string path;  // its name for dlopen, /proc/self/fd/N
};

// Why `file` in `folder` may not be opened, or nothing with `copy` made. A file that is no module of this
// machine is refused here too.
std::optional<std::string> prepareModule(const std::filesystem::path& folder, const std::string& file,
                                         std::uint64_t contract, ModuleCopy& copy);

// Why a module file or folder whose owner is `uid`, group `gid` and mode `mode` may be written by someone
// other than the player, or nothing. `what` names it in the answer ("the file", "its folder").
std::optional<std::string> othersMayWrite(unsigned uid, unsigned gid, unsigned mode, std::string_view what);

}  // namespace mirlox
