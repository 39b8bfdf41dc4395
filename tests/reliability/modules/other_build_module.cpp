// An np1 module from another build of the game: the sanitizers are on here when they are off in the game,
// and off when they are on. Its contract mark is its own; opening it in the game may end the process.
#include "platform/packages/module_abi.h"

namespace {

MIRLOX_CONTRACT_MARK(mirlox::kModuleAbi);

int made = 0;

void* create(void*) { return &made; }
void destroy(void*) {}

const mirlox::ModuleInfo info{mirlox::kModuleAbi, "np1", &create, &destroy};

}  // namespace

extern "C" const mirlox::ModuleInfo* mirlox_module_info() { return &info; }
