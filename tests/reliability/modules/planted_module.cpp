// A module someone else put where the game looks for np1: its constructor leaves a mark in the file that
// MIRLOX_PLANTED_RAN names, so a test sees whether it ever ran inside the game. Built with the game's own
// contract mark (a fingerprint anyone can copy) and without one.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/packages/module_abi.h"

namespace {

#ifdef MIRLOX_PLANTED_MARKED
MIRLOX_CONTRACT_MARK(mirlox::kModuleAbi);
#endif

[[gnu::constructor]] void leaveMark() {
    const char* file = std::getenv("MIRLOX_PLANTED_RAN");
    if (!file) return;
    int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const char line[] = "the planted module ran\n";
    [[maybe_unused]] ssize_t written = ::write(fd, line, std::strlen(line));
    ::close(fd);
}

}  // namespace

// Nothing to play: were it ever opened, the game refuses it after its constructor ran.
extern "C" const mirlox::ModuleInfo* mirlox_module_info() { return nullptr; }
