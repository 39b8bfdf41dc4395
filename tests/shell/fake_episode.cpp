/*
 * Provides an episode package for tests, built on a ten-frame clip whose frame scripts mark its
 * states. The clip waits hidden on frame 1 until run stores the host, shows the clip and parks it
 * on frame 5. Playing on into frame 9 reports the finish to that host, so run has to come first.
 * What the shell asks for and the clip's stage events go into one list, in the order they happen.
 */
#include "fake_episode.h"

namespace mirlox::test {
namespace {

// The number is a template argument because a plain function address carries no state: &create<3>
// can only make np3.
template <int N>
void* create(void* context) {
    auto* given = static_cast<const EpisodeContext*>(context);
    // Held as Episode* before it becomes void*, because destroy casts back to exactly that type.
    Episode* made = new FakeEpisode(*given, "np" + std::to_string(N));
    return made;
}
void destroy(void* made) { delete static_cast<Episode*>(made); }

constexpr ModuleInfo np1{kModuleAbi, "np1", &create<1>, &destroy};
constexpr ModuleInfo np2{kModuleAbi, "np2", &create<2>, &destroy};
constexpr ModuleInfo np3{kModuleAbi, "np3", &create<3>, &destroy};
constexpr ModuleInfo np4{kModuleAbi, "np4", &create<4>, &destroy};

}  // namespace

FakeEpisode::FakeEpisode(const EpisodeContext&, std::string packageName)
    : package(std::move(packageName)), clip(std::make_shared<Clip>("episode_" + package, 10)) {
    clip->setScript(1, [this] {
        clip->stop();
        clip->visible = false;
    });
    clip->setScript(5, [this] { clip->stop(); });
    clip->setScript(finishFrame, [this] {
        clip->stop();
        host->finished();
    });
    clip->added.add("onAdded", [this] { calls.push_back("added"); });
    clip->removed.add("onRemoved", [this] { calls.push_back("removed"); });
    clip->begin();
}

FakeEpisode::~FakeEpisode() {
    // The clip is shared and may outlive this episode, so the handlers that write to calls and the
    // script that uses host are taken off first.
    clip->added.clear();
    clip->removed.clear();
    clip->setScript(finishFrame, [] {});
}

void FakeEpisode::run(Host& h, const std::string& customstart) {
    host = &h;
    calls.push_back("run " + customstart + " loadSave=" + (h.loadSave() ? "1" : "0") + " sound=" +
                    std::to_string(h.soundVolume()) + " music=" + std::to_string(h.musicVolume()));
    clip->visible = true;
    clip->stopAt(5);
}

void FakeEpisode::setSnd(const std::string& what, double value) {
    calls.push_back("setSnd " + what + " " + std::to_string(static_cast<int>(value)));
}

void FakeEpisode::writeSO() { calls.push_back("writeSO"); }

EpisodeView FakeEpisode::view() const {
    EpisodeView v;
    v.frame = clip->currentFrame();
    v.playing = clip->isPlaying();
    v.atRest = !v.playing;
    return v;
}

void registerFakePackages(PackageRegistry& registry, bool withNp3) {
    registry.add(&np1);
    registry.add(&np2);
    if (withNp3) registry.add(&np3);
    registry.add(&np4);
}

}  // namespace mirlox::test
