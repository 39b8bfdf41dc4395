#include "module_file.h"

#ifdef __EMSCRIPTEN__

namespace mirlox {

// The browser build opens no module files (its packages are linked in).
std::optional<std::string> prepareModule(const std::filesystem::path&, const std::string&, std::uint64_t,
                                         ModuleCopy&) {
    return "this build opens no module files";
}

}  // namespace mirlox

#else

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "module_abi.h"

namespace mirlox {
namespace {

constexpr unsigned char kNativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr std::size_t kSegmentSize = sizeof(ElfW(Phdr));
constexpr std::uint64_t kMaxMapped = 256u << 20;  // far beyond any package; a larger file is no package

std::string hex(std::uint64_t value) {
    // Sixteen digits and the terminator: 255 becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string systemError(const char* doing) { return std::string(doing) + " (" + std::strerror(errno) + ")"; }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// Reads exactly `size` bytes at `offset`; false when the file holds fewer.
bool readAt(int fd, void* to, std::size_t size, std::uint64_t offset) {
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        ssize_t n = ::pread(fd, at, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The part of the module the system loader reads (its headers and every segment), read from `fd` into
// `bytes`; or why it cannot be a whole module of this machine.
std::optional<std::string> mappedPart(int fd, std::uint64_t size, std::string& bytes) {
    ElfW(Ehdr) header{};
    if (size < sizeof header || !readAt(fd, &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kNativeClass ||
        header.e_phentsize != kSegmentSize)
        return "not a module of this machine (" + std::to_string(size) + " bytes)";
    const auto cutOff = "the file is cut off (" + std::to_string(size) + " bytes)";
    if (header.e_phoff > size || header.e_phnum * kSegmentSize > size - header.e_phoff) return cutOff;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * kSegmentSize, header.e_phoff))
        return "the file cannot be read";
    std::uint64_t end = header.e_phoff + segments.size() * kSegmentSize;
    for (const auto& s : segments) {
        if (s.p_filesz == 0) continue;
        if (s.p_offset > size || s.p_filesz > size - s.p_offset) return cutOff;
        end = std::max<std::uint64_t>(end, s.p_offset + s.p_filesz);
    }
    if (end > kMaxMapped) return "larger than a package can be (" + std::to_string(end) + " bytes mapped)";
    bytes.resize(end);
    if (!readAt(fd, bytes.data(), bytes.size(), 0)) return cutOff;  // it shrank while it was read
    // What follows the segments (symbols, debug information) is not copied: the section table goes with it.
    header.e_shoff = 0;
    header.e_shnum = 0;
    header.e_shstrndx = 0;
    std::memcpy(bytes.data(), &header, sizeof header);
    return std::nullopt;
}

// The contract marks in one note segment.
void marksIn(std::string_view notes, std::size_t align, std::vector<std::uint64_t>& marks) {
    auto padded = [align](std::size_t n) { return (n + align - 1) / align * align; };
    constexpr std::size_t head = 3 * sizeof(std::uint32_t);
    for (std::size_t at = 0; notes.size() >= head && at <= notes.size() - head;) {
        std::uint32_t word[3];
        std::memcpy(word, notes.data() + at, head);
        std::size_t name = at + head, desc = name + padded(word[0]), next = desc + padded(word[1]);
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

// Why the module in `bytes` (its mapped part, whole) was not built for `contract`, or nothing.
std::optional<std::string> otherContract(std::string_view bytes, std::uint64_t contract) {
    ElfW(Ehdr) header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<std::uint64_t> marks;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) s{};
        std::memcpy(&s, bytes.data() + header.e_phoff + i * kSegmentSize, kSegmentSize);
        if (s.p_type != PT_NOTE || s.p_filesz == 0 || s.p_filesz > (1u << 20)) continue;
        marksIn(bytes.substr(s.p_offset, s.p_filesz), s.p_align == 8 ? 8 : 4, marks);
    }
    if (marks.empty()) return "it carries no module contract mark (a module from an older build)";
    if (marks.size() > 1) return "it carries " + std::to_string(marks.size()) + " module contract marks";
    if (marks[0] != contract)
        return "built for module contract " + hex(marks[0]) + ", the game's is " + hex(contract) +
               " (another build: other headers, compiler, standard library or sanitizers)";
    return std::nullopt;
}

// `bytes` in a sealed file that only this process holds: nobody can change it, the game included.
std::optional<std::string> privateCopy(std::string_view bytes, const std::string& name, ModuleCopy& copy) {
    Descriptor fd(::memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (fd.fd < 0) return systemError("no private copy can be made");
    for (std::size_t at = 0; at < bytes.size();) {
        ssize_t n = ::write(fd.fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return systemError("its private copy cannot be written");
        at += static_cast<std::size_t>(n);
    }
    if (::fcntl(fd.fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return systemError("its private copy cannot be sealed");
    copy.path = "/proc/self/fd/" + std::to_string(fd.fd);
    if (::access(copy.path.c_str(), R_OK) != 0) return systemError("its private copy has no name to open");
    copy.fd = fd.release();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> prepareModule(const std::filesystem::path& folder, const std::string& file,
                                         std::uint64_t contract, ModuleCopy& copy) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (dir.fd < 0 || ::fstat(dir.fd, &st) != 0) return systemError("its folder cannot be opened");
    if (auto why = othersMayWrite(st.st_uid, st.st_gid, st.st_mode, "its folder")) return why;
    // Opened through the folder just checked, never through a link: a link's target lies in a folder
    // unchecked.
    Descriptor in(::openat(dir.fd, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.fd < 0 && errno == ELOOP) return "a symbolic link; a package is a file of its own";
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0) return systemError("cannot be opened");
    if (!S_ISREG(st.st_mode)) return "not a file";
    if (auto why = othersMayWrite(st.st_uid, st.st_gid, st.st_mode, "the file")) return why;
    std::string bytes;
    if (auto why = mappedPart(in.fd, static_cast<std::uint64_t>(st.st_size), bytes)) return why;
    if (auto why = otherContract(bytes, contract)) return why;
    return privateCopy(bytes, file, copy);
}

}  // namespace mirlox

#endif
