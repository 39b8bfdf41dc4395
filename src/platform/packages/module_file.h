#pragma once
// A look at a module file before it is opened: the system loader maps a cut-off file and then crashes on
// the missing part, so a file too short for what its own headers promise is refused here; and a module of
// another build may end the process while it is opened, so a module whose contract mark differs is too.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mirlox {

// Why the file cannot be a whole module, or nothing when it may be opened (the system loader still
// refuses what is not a module of this machine).
std::optional<std::string> cutOffModule(const std::filesystem::path& file);

// Why the module was not built for `contract` (another mark, or none), or nothing when its mark is
// `contract`. A file that is no module of this machine passes, for the system loader to refuse.
std::optional<std::string> otherContract(const std::filesystem::path& file, std::uint64_t contract);

}  // namespace mirlox
