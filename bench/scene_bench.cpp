// An episode 1 scene as the window draws it, with every item held, as a share of a 60 Hz frame: drawing it in
// the software renderer, and working out a scene the player has just entered (its ways tried on copies).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "desktop_services/desktop_lifecycle.h"
#include "episode_look/scene_look.h"
#include "episode_runtime/episode_timeline.h"
#include "episode_runtime/recording_host.h"
#include "episodes/ep1/look.h"
#include "episodes/registry.h"
#include "frontend/art_book.h"
#include "platform/audio/recording_audio.h"
#include "platform/packages/package_loader.h"
#include "platform/platform.h"
#include "platform/services/absent_services.h"
#include "platform/services/browsers.h"
#include "platform/services/fakes.h"
#include "platform_sdl/sdl_surface.h"

namespace mirlox {
namespace {

// Episode 1 at its first view, every inventory slot shown, the design doubled as at the default window.
struct FullScene {
    Log log{[](std::string_view) {}};
    RecordingAudio audio;
    Stores stores{std::filesystem::temp_directory_path() / "mirlox-scene-bench", log};
    MainQueue queue;
    PackageRegistry registry;
    PackageLoader packages{queue, log, {"np1"}, std::filesystem::temp_directory_path(), &registry};
    DesktopLifecycle lifecycle{"x86_64"};
    AbsentPlayGames playGames;
    AbsentGameCenter gameCenter;
    RecordingBrowser browser{log};
    RecordingAnalytics analytics;
    Platform platform{
        log, audio, stores, queue, packages, Services{lifecycle, browser, playGames, gameCenter, analytics}
    };
    RecordingHost host;
    std::unique_ptr<Episode> episode;
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>("GameShell");

    FullScene() {
        addEpisodePackages(registry);
        episode.reset(createEpisode(*registry.find("np1"), {log, audio, stores}));
        platform.stage.resize(1100, 800);
        root->scaleX = root->scaleY = 2;
        platform.stage.addChild(root);
        root->addChild(episode->timeline());
        episode->run(host, "");
        EpisodeMachine& m = timeline().machine();
        m.settle();
        m.tap(*m.objectNamed("s780"));  // past the intro
        m.settle();
        for (std::size_t i = 0; i < m.content().names.objects.size(); ++i)
            if (m.content().names.objects[i].kind == ObjectKind::slot && m.state.objects[i].live)
                m.setShown(static_cast<ObjId>(i), true);
        timeline().mirror();
    }
    EpisodeTimeline& timeline() { return dynamic_cast<EpisodeTimeline&>(*episode); }
};

benchmark::Counter shareOfFrame(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawFullInventorySceneSoftware(benchmark::State& state) {
    FullScene scene;
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    {
        Renderer renderer(soft, scene.log);
        renderer.draw(scene.platform.stage);
        for (auto _ : state) {
            renderer.draw(scene.platform.stage);
            SDL_RenderPresent(soft);
        }
    }
    SDL_DestroyRenderer(soft);
    state.counters["of60HzFrame"] = shareOfFrame(state);
}
BENCHMARK(BM_DrawFullInventorySceneSoftware)->Unit(benchmark::kMillisecond);

// The same scene with its pictures, as the window draws it once they are made at this size; beside it, the
// first frame at a new size, which makes every picture of the scene again.
void drawWithArt(benchmark::State& state, bool newSize) {
    FullScene scene;
    ArtBook art(MIRLOX_ART_DIR, scene.log);
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    {
        std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(soft, scene.log, std::string(), &art);
        renderer->draw(scene.platform.stage);
        for (auto _ : state) {
            if (newSize) {
                state.PauseTiming();
                renderer = std::make_unique<Renderer>(soft, scene.log, std::string(), &art);
                renderer->layOut(
                    scene.platform.stage);  // the font is loaded: only the pictures are made anew
                state.ResumeTiming();
            }
            renderer->draw(scene.platform.stage);
            SDL_RenderPresent(soft);
        }
        state.counters["pictures"] = static_cast<double>(renderer->pictures().rastersMade());
    }
    SDL_DestroyRenderer(soft);
    state.counters["of60HzFrame"] = shareOfFrame(state);
}
void BM_DrawFullInventorySceneWithArtSoftware(benchmark::State& state) { drawWithArt(state, false); }
BENCHMARK(BM_DrawFullInventorySceneWithArtSoftware)->Unit(benchmark::kMillisecond);
void BM_DrawFullInventorySceneWithArtAtANewSize(benchmark::State& state) { drawWithArt(state, true); }
BENCHMARK(BM_DrawFullInventorySceneWithArtAtANewSize)->Unit(benchmark::kMillisecond);

// A scene seen for the first time: each way is tapped on a copy and the copy settled.
void BM_WorkOutANewScene(benchmark::State& state) {
    FullScene scene;
    const EpisodeMachine& m = scene.timeline().machine();
    for (auto _ : state) {
        SceneLook look(m.content(), ep1::look());
        benchmark::DoNotOptimize(look.of(m, 0));
    }
    state.counters["of60HzFrame"] = shareOfFrame(state);
}
BENCHMARK(BM_WorkOutANewScene)->Unit(benchmark::kMillisecond);

// The same scene on a later tick: what every tick costs while the player looks at it.
void BM_MirrorASceneOnATick(benchmark::State& state) {
    FullScene scene;
    for (auto _ : state) scene.timeline().mirror();
    state.counters["of60HzFrame"] = shareOfFrame(state);
}
BENCHMARK(BM_MirrorASceneOnATick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirlox
