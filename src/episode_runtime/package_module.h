#pragma once
// The module side of a package: ModuleInfo::create makes the package's timeline, with its walkthrough, on the
// platform it is given.
//
//   const mirlox::ModuleInfo* moduleInfo() {
//       static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content>("np1");
//       return &info;
//   }
#include "episode_search/hinted_timeline.h"
#include "platform/packages/module_abi.h"

namespace mirlox {

template <PackageContent (*makeContent)()>
struct PackageModule {
    static void* create(void* context) {
        if (!context) return nullptr;
        auto& platform = *static_cast<Platform*>(context);
        try {
            Episode* episode = new explore::HintedTimeline(makeContent(), platform);
            return episode;
        } catch (const std::exception& e) {
            platform.log.line(std::string("err:") + e.what());  // nothing may cross the module boundary
            return nullptr;
        }
    }
    static void destroy(void* episode) { delete static_cast<Episode*>(episode); }
};

template <PackageContent (*makeContent)()>
constexpr ModuleInfo packageModule(const char* name) {
    return {kModuleAbi, name, &PackageModule<makeContent>::create, &PackageModule<makeContent>::destroy};
}

}  // namespace mirlox
