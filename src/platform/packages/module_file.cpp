/*
 * Reads a module's ELF headers through an ordinary file stream, so nothing of the module is mapped
 * or run. cutOffModule holds the program header table and the segments with bytes in the file
 * against the file's size; otherContract collects the contract marks from the note segments and
 * accepts exactly one, equal to the caller's. The package loader asks both, in that order, before
 * dlopen. A returned text is the reason for refusal; nothing means go on, which is also the answer
 * for a file of another format or ELF class.
 */
#include "module_file.h"

#ifdef __EMSCRIPTEN__

namespace mirlox {

// The browser build opens no module files (its packages are linked in): there is nothing to look at.
std::optional<std::string> cutOffModule(const std::filesystem::path&) { return std::nullopt; }
std::optional<std::string> otherContract(const std::filesystem::path&, std::uint64_t) { return std::nullopt; }

}  // namespace mirlox

#else

#include <link.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "module_abi.h"

namespace mirlox {
namespace {

constexpr unsigned char kNativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr std::uintmax_t kSegmentSize = sizeof(ElfW(Phdr));

std::string hex(std::uint64_t value) {
    // Sixteen digits and the terminator: 255 becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The segments of a module of this machine's own layout, or nothing.
std::optional<std::vector<ElfW(Phdr)> > segmentsOf(std::ifstream& in) {
    ElfW(Ehdr) header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kNativeClass ||
        header.e_phentsize != kSegmentSize)
        return std::nullopt;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()),
                 static_cast<std::streamsize>(segments.size() * kSegmentSize)))
        return std::nullopt;
    return segments;
}

// The contract marks in one note segment.
void marksIn(const std::string& notes, std::size_t align, std::vector<std::uint64_t>& marks) {
    // Rounds up to a multiple of `align`: with 4, a size of 7 gives (7 + 3) / 4 * 4 = 8. A mark at
    // offset 0 thus has its name at 12, its fingerprint at 20 and its end at 28.
    auto padded = [align](std::size_t n) { return (n + align - 1) / align * align; };
    constexpr std::size_t head = 3 * sizeof(std::uint32_t);
    // The size test must come first: the subtraction is unsigned and would wrap for a segment
    // shorter than the 12-byte note head.
    for (std::size_t at = 0; notes.size() >= head && at <= notes.size() - head;) {
        std::uint32_t word[3];
        std::memcpy(word, notes.data() + at, head);
        std::size_t name = at + head, desc = name + padded(word[0]), next = desc + padded(word[1]);
        // The sizes come from the file. Each is also tested alone, because a huge one could wrap
        // `next` where size_t has 32 bits. Marks found before a broken note are kept.
        if (word[0] > notes.size() || word[1] > notes.size() || next > notes.size()) return;
        if (word[0] == 7 && word[2] == ContractNote::noteType && word[1] == 8 &&
            std::memcmp(notes.data() + name, "Mirlox", 7) == 0) {
            std::uint32_t half[2];
            std::memcpy(half, notes.data() + desc, sizeof half);
            marks.push_back(half[0] | static_cast<std::uint64_t>(half[1]) << 32);
        }
        at = next;
    }
}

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
    // Subtracting instead of adding avoids overflow, and the first test keeps the difference from
    // going below zero. In a 1000-byte file with the table at 900, 100 bytes are left, too few for
    // two 56-byte headers.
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

std::optional<std::string> otherContract(const std::filesystem::path& file, std::uint64_t contract) {
    std::ifstream in(file, std::ios::binary);
    auto segments = segmentsOf(in);
    if (!segments) return std::nullopt;
    std::vector<std::uint64_t> marks;
    for (const auto& s : *segments) {
        // The 1 MiB cap bounds the buffer allocated below, whatever size the header claims.
        if (s.p_type != PT_NOTE || s.p_filesz == 0 || s.p_filesz > (1u << 20)) continue;
        std::string notes(s.p_filesz, '\0');
        // A failed read of an earlier segment leaves the stream in a fail state, in which seekg
        // and read would do nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(s.p_offset));
        if (!in.read(notes.data(), static_cast<std::streamsize>(notes.size()))) continue;
        marksIn(notes, s.p_align == 8 ? 8 : 4, marks);
    }
    if (marks.empty()) return "it carries no module contract mark (a module from an older build)";
    // Two marks are refused even when they are equal.
    if (marks.size() > 1) return "it carries " + std::to_string(marks.size()) + " module contract marks";
    if (marks[0] != contract)
        return "built for module contract " + hex(marks[0]) + ", the game's is " + hex(contract) +
               " (another build: other headers, compiler, standard library or sanitizers)";
    return std::nullopt;
}

}  // namespace mirlox

#endif
