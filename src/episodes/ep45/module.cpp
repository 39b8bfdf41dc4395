// Package np4 as the game loads it: its rules dressed in its look.
#include "ep45.h"
#include "episodes/package_module.h"
#include "look.h"

namespace ep45 {

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content, &look>("np4");
    return &info;
}

}  // namespace ep45
