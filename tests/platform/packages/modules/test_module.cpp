// A module for the loader tests; the build makes one file of it per kind of module the loader meets.
#include "platform/packages/module_abi.h"

#ifndef MODULE_UNMARKED
namespace {
MIRLOX_CONTRACT_MARK(MODULE_MARK);
}
#endif

#ifndef MODULE_BARE
namespace {

int made = 0;

void* create(void*) { return &made; }
void destroy(void*) {}

const mirlox::ModuleInfo info{MODULE_ABI, MODULE_NAME, &create, &destroy};

}  // namespace

extern "C" const mirlox::ModuleInfo* mirlox_module_info() {
#ifdef MODULE_EMPTY
    return info.name ? nullptr : &info;  // always nullptr: the name is set
#else
    return &info;
#endif
}
#endif
