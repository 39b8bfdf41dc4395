#pragma once
// The contract between the game and an episode package module. Bump kModuleAbi whenever the layout of
// ModuleInfo or of what `create` returns changes: the loader refuses modules of another version.
#include <cstdint>

namespace mirlox {

inline constexpr std::uint32_t kModuleAbi = 1;

struct ModuleInfo {
    std::uint32_t abi;        // kModuleAbi of the build that made the module
    const char* name;         // package name, "np1" to "np4"
    // Makes the package's top-level object on the main thread. `context` and the result are the episode
    // runtime's (see episode_runtime/host.h).
    void* (*create)(void* context);
    void (*destroy)(void*);   // frees what `create` made
};

}  // namespace mirlox

// Every module exports this one function.
extern "C" const mirlox::ModuleInfo* mirlox_module_info();
