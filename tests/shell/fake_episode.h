#pragma once
// A small episode package for hosting tests: it records what the shell asks of it and can finish on cue.
#include <string>
#include <vector>

#include "episode_runtime/host.h"
#include "platform/packages/package_loader.h"

namespace mirlox::test {

class FakeEpisode : public Episode {
  public:
    static constexpr int finishFrame = 9;  // playing into it finishes the episode, from its frame script

    FakeEpisode(const EpisodeContext& context, std::string package);
    ~FakeEpisode() override;
    std::shared_ptr<Clip> timeline() override { return clip; }
    void run(Host& host, const std::string& customstart) override;
    void setSnd(const std::string& what, double value) override;
    void writeSO() override;
    EpisodeView view() const override;
    void showHint() override { calls.push_back("showHint"); }

    std::string package;
    std::shared_ptr<Clip> clip;
    Host* host = nullptr;
    // "added", "removed", "run <customstart> loadSave=<0|1> sound=<n> music=<n>", "setSnd <what> <value>",
    // "writeSO", "showHint"
    std::vector<std::string> calls;
};

// Adds the fake np1 to np4 to `registry`; np3 only when `withNp3`.
void registerFakePackages(PackageRegistry& registry, bool withNp3 = true);

}  // namespace mirlox::test
