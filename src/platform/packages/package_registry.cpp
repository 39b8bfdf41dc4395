/*
 * Keeps bare pointers by package name, so each ModuleInfo must outlive its use here; a repeated
 * name replaces the earlier entry.
 */
#include "package_loader.h"

namespace mirlox {

void PackageRegistry::add(const ModuleInfo* info) {
    if (info && info->name) infos.insert_or_assign(info->name, info);
}

const ModuleInfo* PackageRegistry::find(std::string_view name) const {
    auto it = infos.find(name);
    return it == infos.end() ? nullptr : it->second;
}

}  // namespace mirlox
