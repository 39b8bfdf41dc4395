// The one exported function of a package module, and the mark of the contract it was built for; the build
// names the package's namespace.
#include "platform/packages/module_abi.h"

namespace MIRLOX_PACKAGE_NAMESPACE {
const mirlox::ModuleInfo* moduleInfo();
}

namespace {
MIRLOX_CONTRACT_MARK(mirlox::kModuleAbi);
}

extern "C" __attribute__((visibility("default"))) const mirlox::ModuleInfo* mirlox_module_info() { return MIRLOX_PACKAGE_NAMESPACE::moduleInfo(); }
