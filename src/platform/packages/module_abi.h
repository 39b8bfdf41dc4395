#pragma once
// The contract between the game and an episode package module. Its version word, kModuleAbi, is a
// fingerprint of the contract itself: the text of the headers both sides share and the build settings that
// change their layout (made by the build, contract_fingerprint.h), with what the compiler of this very file
// knows of itself, its standard library and the address sanitizer. A module of another build is refused.
#include <cstdint>
#include <version>

#include "platform/packages/contract_fingerprint.h"

namespace mirlox {

namespace contract {

constexpr std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xff;
        hash *= 0x100000001b3ull;  // 64-bit FNV-1a
    }
    return hash;
}

constexpr std::uint64_t fingerprint() {
    std::uint64_t h = mixed(0xcbf29ce484222325ull, MIRLOX_CONTRACT_TEXT);
#if defined(__clang__)
    h = mixed(mixed(h, 1), __clang_major__);
#elif defined(__GNUC__)
    h = mixed(mixed(h, 2), __GNUC__);
#endif
#if defined(_LIBCPP_VERSION)
    h = mixed(mixed(h, 3), _LIBCPP_VERSION);
#elif defined(_GLIBCXX_RELEASE)
    h = mixed(mixed(mixed(h, 4), _GLIBCXX_RELEASE), _GLIBCXX_USE_CXX11_ABI);
#endif
#if defined(_GLIBCXX_DEBUG) || defined(_GLIBCXX_ASSERTIONS)
    h = mixed(h, 5);  // the checked standard library lays out some of its types differently
#endif
#if defined(__SANITIZE_ADDRESS__)
    h = mixed(h, 6);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    h = mixed(h, 6);
#endif
#endif
    return h;
}

}  // namespace contract

inline constexpr std::uint64_t kModuleAbi = contract::fingerprint();

struct ModuleInfo {
    std::uint64_t abi;  // kModuleAbi of the build that made the module
    const char* name;   // package name, "np1" to "np4"
    // Makes the package's top-level object on the main thread. `context` and the result are the episode
    // runtime's (see episode_runtime/host.h).
    void* (*create)(void* context);
    void (*destroy)(void*);  // frees what `create` made
};

// The contract a module was built for, as an ELF note in the module file: the loader reads it before it
// opens the module, since opening a module of another build (one with the sanitizers, say) may end the
// process right there. A module declares it once, at namespace scope: MIRLOX_CONTRACT_MARK(kModuleAbi).
struct ContractNote {
    static constexpr std::uint32_t noteType = 1;

    constexpr explicit ContractNote(std::uint64_t fingerprint)
        : fingerprint{static_cast<std::uint32_t>(fingerprint),
                      static_cast<std::uint32_t>(fingerprint >> 32)} {}

    std::uint32_t nameSize = 7;  // "Mirlox" and its end
    std::uint32_t descSize = 8;
    std::uint32_t type = noteType;
    char name[8] = "Mirlox";
    std::uint32_t fingerprint[2];  // low word first

    std::uint64_t value() const { return fingerprint[0] | static_cast<std::uint64_t>(fingerprint[1]) << 32; }
};

}  // namespace mirlox

// Notes are packed at 4 bytes; the compiler would align a variable of this size further, breaking the chain.
#define MIRLOX_CONTRACT_MARK(fingerprint)                        \
    [[gnu::used, gnu::section(".note.mirlox")]] alignas(         \
        4) constexpr ::mirlox::ContractNote mirloxContractMark { \
        fingerprint                                              \
    }

// Every module exports this one function.
extern "C" const mirlox::ModuleInfo* mirlox_module_info();
