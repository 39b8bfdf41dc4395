// Package np2 as the game loads it: its rules dressed in its look.
#include "ep2.h"
#include "episodes/package_module.h"
#include "look.h"

namespace ep2 {

const mirlox::ModuleInfo* moduleInfo() {
    static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content, &look>("np2");
    return &info;
}

}  // namespace ep2
