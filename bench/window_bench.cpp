// Drawing the busiest screen in the software renderer, as a share of a 60 Hz frame, and the window's
// processor time at rest.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/display/button.h"
#include "platform_sdl/sdl_surface.h"
#include "platform_sdl/window_front_end.h"

namespace mirlox {
namespace {

// A scene with its strip and an overlay open over it: about four hundred objects, most of them labelled.
void fillBusyScreen(Stage& stage) {
    stage.resize(1100, 800);
    auto root = std::make_shared<DisplayObject>("GameShell");
    root->scaleX = root->scaleY = 2;
    stage.addChild(root);
    auto add = [](DisplayObject& parent, auto object, Role role, double x, double y, double w, double h) {
        object->role = role;
        object->x = x, object->y = y, object->bounds = {0, 0, w, h};
        parent.addChild(object);
        return object;
    };
    auto noop = [](DisplayObject&) {};
    add(*root, std::make_shared<DisplayObject>("bg"), Role::Backdrop, 0, 0, 550, 400)->caption = "junction";
    add(*root, std::make_shared<TextField>("cap", "The junction by the old pipe"), Role::Caption, 0, 8, 550,
        30);
    const Role roles[] = {Role::Hotspot, Role::Item, Role::Target, Role::Prop};
    for (int i = 0; i < 300; ++i) {
        auto o = add(*root, std::make_shared<StateButton>("s" + std::to_string(i)), roles[i % 4],
                     10 + (i * 37) % 520, 40 + (i * 53) % 290, 14 + i % 20, 10 + i % 15);
        o->caption = "place " + std::to_string(i);
        if (i % 4 != 3) o->tapped.add("dispatch", noop);
    }
    auto strip = add(*root, std::make_shared<DisplayObject>("inventory"), Role::Panel, 0, 350, 550, 50);
    for (int i = 0; i < 12; ++i)
        add(*strip, std::make_shared<DisplayObject>("slot" + std::to_string(i)), Role::Slot, 5 + i * 45, 8,
            40, 34)
            ->caption = "item " + std::to_string(i);
    auto menu = add(*root, std::make_shared<DisplayObject>("menumc"), Role::Panel, 175, 40, 200, 300);
    menu->caption = "Options";
    for (int i = 0; i < 7; ++i) {
        auto b = add(*menu, std::make_shared<StateButton>("btn" + std::to_string(i)), Role::None, 30,
                     40 + i * 36, 140, 28);
        b->label = "Option " + std::to_string(i);
        b->tapped.add("t", noop);
    }
    for (int i = 0; i < 60; ++i)
        add(*root,
            std::make_shared<TextField>("t" + std::to_string(i), "a line of body text " + std::to_string(i)),
            Role::Text, (i % 3) * 180, 300 + (i / 3) * 2, 170, 20);
}

// The iteration's time as a share of one frame at 60 Hz (1 = the whole frame).
benchmark::Counter shareOf60HzFrame(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawBusyScreenSoftware(benchmark::State& state) {
    Log log([](std::string_view) {});
    Stage stage;
    fillBusyScreen(stage);
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    {
        Renderer renderer(soft, log);
        renderer.draw(stage);  // the texts are made once, as in a window that shows the screen for a while
        for (auto _ : state) {
            renderer.draw(stage);
            SDL_RenderPresent(soft);
        }
    }
    SDL_DestroyRenderer(soft);
    state.counters["of60HzFrame"] = shareOf60HzFrame(state);
}
BENCHMARK(BM_DrawBusyScreenSoftware)->Unit(benchmark::kMillisecond);

void BM_LayOutBusyScreen(benchmark::State& state) {
    Stage stage;
    fillBusyScreen(stage);
    auto measure = [](const std::string& t, int px, double wrap, bool) { return roughMeasure(t, px, wrap); };
    for (auto _ : state) benchmark::DoNotOptimize(layOut(stage, measure));
    state.counters["of60HzFrame"] = shareOf60HzFrame(state);
}
BENCHMARK(BM_LayOutBusyScreen)->Unit(benchmark::kMillisecond);

// A main menu: a title, three buttons and the side strip's options button.
void fillMenu(Stage& stage) {
    auto root = std::make_shared<DisplayObject>("GameShell");
    root->scaleX = root->scaleY = 2;
    stage.addChild(root);
    auto title = std::make_shared<TextField>("title", "Mirlox");
    title->role = Role::Title;
    title->x = 150, title->y = 80, title->bounds = {0, 0, 250, 50};
    root->addChild(title);
    const char* names[] = {"play_btn", "i_btn", "f_btn", "opt_btn"};
    for (int i = 0; i < 4; ++i) {
        auto b = std::make_shared<StateButton>(names[i]);
        b->label = names[i];
        b->x = 50 + i * 120, b->y = 250, b->bounds = {0, 0, 100, 40};
        b->tapped.add("t", [](DisplayObject&) {});
        root->addChild(b);
    }
}

// A second of the window standing on a screen (0: the main menu, 1: the busy screen): processor seconds per
// second of real time.
void BM_WindowAtRest(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log log([](std::string_view) {});
    Stage stage;
    Clock clock(24);
    WindowFrontEnd window(stage, clock, log,
                          [&] {
                              clock.step();
                              stage.tick();
                          },
                          {});
    std::string why;
    if (!window.open(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    if (state.range(0) == 0)
        fillMenu(stage);
    else
        fillBusyScreen(stage);
    window.present();
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        std::clock_t c0 = std::clock();
        auto t0 = std::chrono::steady_clock::now();
        auto end = clock.ticks() + 24;
        window.run([&] { return clock.ticks() >= end; });
        cpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["cpuShareAtRest"] = cpu / wall;
}
BENCHMARK(BM_WindowAtRest)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirlox
