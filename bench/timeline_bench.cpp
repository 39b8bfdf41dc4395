// The display list's timeline: a tick of a standing timeline, and a jump that runs a frame script.
#include <benchmark/benchmark.h>

#include "platform/display/button.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace {

using namespace mirlox;

// A timeline the size of an episode's, with a few dozen objects placed on the frame it stands on.
std::shared_ptr<Clip> episodeLikeClip(Stage& stage, int& scriptRuns) {
    auto clip = std::make_shared<Clip>("tl", 2300);
    for (int i = 0; i < 40; ++i)
        clip->place(200, 800, [i] { return std::make_shared<StateButton>("s" + std::to_string(i)); });
    for (int f = 200; f <= 800; f += 3)
        clip->setScript(f, [&scriptRuns, c = clip.get()] {
            ++scriptRuns;
            c->stop();
        });
    stage.addChild(clip);
    clip->stopAt(212);
    return clip;
}

void StandingTimelineTick(benchmark::State& state) {
    Stage stage;
    int runs = 0;
    auto clip = episodeLikeClip(stage, runs);
    for (auto _ : state) stage.tick();
    benchmark::DoNotOptimize(clip->currentFrame());
}
BENCHMARK(StandingTimelineTick);

void JumpWithFrameScript(benchmark::State& state) {
    Stage stage;
    int runs = 0;
    auto clip = episodeLikeClip(stage, runs);
    bool flip = false;
    for (auto _ : state) {
        clip->playFrom(flip ? 212 : 215);  // both inside the objects' range: the jump itself and the script
        flip = !flip;
    }
    state.counters["scripts"] = runs;
}
BENCHMARK(JumpWithFrameScript);

void JumpAcrossObjectRanges(benchmark::State& state) {
    Stage stage;
    int runs = 0;
    auto clip = episodeLikeClip(stage, runs);
    bool flip = false;
    for (auto _ : state) {
        clip->stopAt(flip ? 212 : 900);  // leaving and re-entering the range makes the 40 objects afresh
        flip = !flip;
    }
}
BENCHMARK(JumpAcrossObjectRanges);

}  // namespace
