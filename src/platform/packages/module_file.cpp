#include "module_file.h"

#ifdef __EMSCRIPTEN__

namespace mirlox {

// The browser build opens no module files (its packages are linked in): there is nothing to look at.
std::optional<std::string> cutOffModule(const std::filesystem::path&) { return std::nullopt; }

}  // namespace mirlox

#else

#include <link.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace mirlox {
namespace {

constexpr unsigned char kNativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr std::uintmax_t kSegmentSize = sizeof(ElfW(Phdr));

}  // namespace

std::optional<std::string> cutOffModule(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;  // the system loader says why it cannot open it
    std::ifstream in(file, std::ios::binary);
    ElfW(Ehdr) header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // Only a module in this machine's own layout is checked; the system loader refuses the others.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kNativeClass ||
        header.e_phentsize != kSegmentSize)
        return std::nullopt;
    if (header.e_phoff > size || header.e_phnum * kSegmentSize > size - header.e_phoff)
        return "the file is cut off (" + std::to_string(size) + " bytes)";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()),
                 static_cast<std::streamsize>(segments.size() * kSegmentSize)))
        return "the file cannot be read";
    for (auto& s : segments)
        if (s.p_filesz > 0 && (s.p_offset > size || s.p_filesz > size - s.p_offset))
            return "the file is cut off (" + std::to_string(size) + " bytes)";
    return std::nullopt;
}

}  // namespace mirlox

#endif
