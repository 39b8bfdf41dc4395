// An np1 module from an older build, before modules carried the mark of their contract: the game must refuse
// it.
#include "platform/packages/module_abi.h"

namespace {

int made = 0;

void* create(void*) { return &made; }
void destroy(void*) {}

const mirlox::ModuleInfo info{mirlox::kModuleAbi + 1, "np1", &create, &destroy};

}  // namespace

extern "C" const mirlox::ModuleInfo* mirlox_module_info() { return &info; }
