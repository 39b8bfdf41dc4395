#pragma once
// The four episode packages linked into the executable, for tests and platforms that cannot load code.
#include "platform/packages/package_loader.h"

namespace mirlox {

void addEpisodePackages(PackageRegistry& registry);

}  // namespace mirlox
