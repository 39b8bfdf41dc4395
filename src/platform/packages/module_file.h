#pragma once
// A look at a module file before it is opened: the system loader maps a cut-off file and then crashes on
// the missing part, so a file too short for what its own headers promise is refused here.
#include <filesystem>
#include <optional>
#include <string>

namespace mirlox {

// Why the file cannot be a whole module, or nothing when it may be opened (the system loader still
// refuses what is not a module of this machine).
std::optional<std::string> cutOffModule(const std::filesystem::path& file);

}  // namespace mirlox
