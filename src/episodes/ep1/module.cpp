// Package np1 as the game loads it: its rules dressed in its look.
#include "ep1.h"
#include "episodes/package_module.h"
#include "look.h"

namespace ep1 {

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content, &look>("np1");
    return &info;
}

}  // namespace ep1
