// Package np3 as the game loads it: its rules dressed in its look.
#include "ep3.h"
#include "episodes/package_module.h"
#include "look.h"

namespace ep3 {

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content, &look>("np3");
    return &info;
}

}  // namespace ep3
