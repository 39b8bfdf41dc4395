// The one exported function of a package module; the build names the package's namespace.
#include "platform/packages/module_abi.h"

namespace MIRLOX_PACKAGE_NAMESPACE {
const mirlox::ModuleInfo* moduleInfo();
}

extern "C" __attribute__((visibility("default"))) const mirlox::ModuleInfo* mirlox_module_info() {
    return MIRLOX_PACKAGE_NAMESPACE::moduleInfo();
}
