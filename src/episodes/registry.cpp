/*
 * Hands the registry each linked episode's module record, in the order ep1, ep2, ep3, ep45.
 */
#include "registry.h"

#include "ep1/ep1.h"
#include "ep2/ep2.h"
#include "ep3/ep3.h"
#include "ep45/ep45.h"

namespace mirlox {

void addEpisodePackages(PackageRegistry& registry) {
    registry.add(ep1::moduleInfo());
    registry.add(ep2::moduleInfo());
    registry.add(ep3::moduleInfo());
    registry.add(ep45::moduleInfo());
}

}  // namespace mirlox
