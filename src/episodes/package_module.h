#pragma once
// The module side of a package: ModuleInfo::create makes the package's timeline, with its walkthrough, on the
// log, audio and stores it is given, dressed in the package's look.
//
//   const mirlox::ModuleInfo* moduleInfo() {
//       static constexpr mirlox::ModuleInfo info = mirlox::packageModule<&content, &look>("np1");
//       return &info;
//   }
#include <memory>

#include "episode_look/scene_dressing.h"
#include "episode_search/hinted_timeline.h"
#include "platform/packages/module_abi.h"

namespace mirlox {

inline PackageLook noLook() { return {}; }  // captions, names and roles from the objects and the rules

template <PackageContent (*makeContent)(), PackageLook (*makeLook)()>
struct PackageModule {
    static void* create(void* context) {
        if (!context) return nullptr;
        auto& given = *static_cast<const EpisodeContext*>(context);
        try {
            auto timeline = std::make_unique<episode_search::HintedTimeline>(makeContent(), given);
            timeline->dressWith(std::make_unique<SceneDressing>(timeline->machine().content(), makeLook(), &given.log));
            Episode* episode = timeline.release();
            return episode;
        } catch (const std::exception& e) {
            given.log.line(std::string("err:") + e.what());  // nothing may cross the module boundary
            return nullptr;
        }
    }
    static void destroy(void* episode) { delete static_cast<Episode*>(episode); }
};

template <PackageContent (*makeContent)(), PackageLook (*makeLook)() = &noLook>
constexpr ModuleInfo packageModule(const char* name) {
    return {kModuleAbi, name, &PackageModule<makeContent, makeLook>::create, &PackageModule<makeContent, makeLook>::destroy};
}

}  // namespace mirlox
