// Where a player feels the game's speed, each figure as its share of a 60 Hz frame (or of its reference) and
// as its ratio to its budget (at most 1 keeps the budget):
//   a tick of a standing episode 5 scene             share of a frame, budget 1e-4
//   a first click into a scene, per walkthrough      share of a frame (median and worst), budget 1e-3
//   drawing the busiest screen at 1100 x 800         share of a frame, budget 0.15 (software and accelerated)
//   start-up to the first drawn main menu            over a minimal window program, budget 1.5 and 400 ms
// The game is the real one: a session with the shell plays the walkthrough scripts headless.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_session.h"
#include "app/game/paths.h"
#include "app/script_runner.h"
#include "frontend/art_book.h"
#include "frontend/layout.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"
#include "platform_sdl/renderer.h"
#include "platform_sdl/sdl_surface.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIRLOX_CALLGRIND 1
#endif

extern char** environ;

namespace mirlox {
namespace {

constexpr double frame60 = 1.0 / 60;
constexpr double tickBudget = 1e-4, clickBudget = 1e-3, drawBudget = 0.15, startUpBudget = 1.5,
                 startUpMs = 400;

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double lowest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A folder of saves and player settings of its own, gone afterwards.
struct Scratch {
    std::filesystem::path path;
    explicit Scratch(const std::string& what) {
        path = std::filesystem::temp_directory_path() /
               ("mirlox-felt-" + what + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "config");
        setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);  // no player settings of the machine's own
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The loop's wall time per iteration as a share of a 60 Hz frame, and that share over its budget.
void report(benchmark::State& state, double loopSeconds, double budget) {
    double share = loopSeconds /
                   static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) / frame60;
    state.counters["ofFrame"] = share;
    state.counters["ofBudget"] = share / budget;
}

std::vector<std::string> scriptLines(int episode) {
    std::ifstream in(std::string(MIRLOX_WALKTHROUGHS) + "/ep" + std::to_string(episode) + ".play");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::pair<double, double> roughly(const std::string& text, int pixels, double wrap, bool) {
    return roughMeasure(text, pixels, wrap);
}

bool isTap(const std::string& line) { return line.rfind("tap ", 0) == 0 || line.rfind("click ", 0) == 0; }

// One headless run of the game on a saves folder: the session, and a runner that plays lines on it.
struct Game {
    Log log{[](std::string_view) {}};
    SilentAudio audio;
    RecordingBrowser browser{log};
    GameSession session;
    std::ostringstream out, err;
    ScriptRunner runner{session, out, err};

    static Options optionsFor(const Scratch& folder) {
        Options o;
        o.headless = true;
        o.dataDir = (folder.path / "data").string();
        o.seeded = true;
        o.seed = 1;
        return o;
    }
    explicit Game(const Scratch& folder) : session(optionsFor(folder), log, audio, browser) {}
    ~Game() { session.quit(); }

    bool inScene() {
        auto s = session.state();
        return s["window"] == "game" && s["frame"].is_number();
    }
    int frame() {
        auto s = session.state();
        return s["frame"].is_number() ? s["frame"].get<int>() : 0;
    }
};

// Plays episodes 1 to `last` in turn on one saves folder, as a player finishing each before the next;
// `onLine` sees every line of episode `last` before it runs and may run it itself (then it returns true).
template <class OnLine>
void playUpTo(int last, const Scratch& folder, OnLine onLine) {
    for (int episode = 1; episode <= last; ++episode) {
        Game game(folder);
        for (const std::string& line : scriptLines(episode)) {
            if (episode == last && onLine(game, line)) continue;
            if (!game.runner.runLine(line)) break;
        }
    }
}

// Rounds of play of every walkthrough, keeping for each first click into a scene its fastest round: the click
// itself (the jump, the scene's script, the look of the scene) and the layout the window makes of it. Each
// scene the play comes to rest on is looked at for a second before the next tap, as a player would.
void BM_FirstClickIntoAScene(benchmark::State& state) {
    const int rounds = 5;
    std::map<int, std::vector<double>> best;  // by episode, by first click in play order
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            Scratch folder("clicks");
            for (int episode = 1; episode <= 5; ++episode) {
                std::set<int> seen;
                std::size_t nth = 0;
                Game game(folder);
                for (const std::string& line : scriptLines(episode)) {
                    bool timed = isTap(line) && game.inScene();
#ifdef MIRLOX_CALLGRIND
                    // Under `valgrind --tool=callgrind --collect-atstart=no`, the taps of the first round are
                    // collected: the instructions of every tap into a scene, free of the machine's load.
                    const bool counted = timed && round == 0 && RUNNING_ON_VALGRIND;
                    if (counted) CALLGRIND_TOGGLE_COLLECT;
#endif
                    auto t0 = Clock::now();
                    bool going = game.runner.runLine(line);
                    if (timed) benchmark::DoNotOptimize(layOut(game.session.platform().stage, roughly));
                    auto took = seconds(Clock::now() - t0);
#ifdef MIRLOX_CALLGRIND
                    if (counted) CALLGRIND_TOGGLE_COLLECT;
#endif
                    if (timed && game.inScene() && seen.insert(game.frame()).second) {
                        auto& times = best[episode];
                        if (times.size() <= nth) times.push_back(took);
                        times[nth] = std::min(times[nth], took);
                        ++nth;
                    }
                    if (game.inScene()) seen.insert(game.frame());
                    if (!going) break;
                    // a player looks at a scene for a while before the next tap: a second of ticks
                    if (line.rfind("settle", 0) == 0 && game.inScene()) game.runner.runLine("tick 24");
                }
            }
        }
    }
    double worst = 0, worstMedian = 0;
    for (auto& [episode, times] : best) {
        std::string ep = "ep" + std::to_string(episode);
        double m = median(times) / frame60, w = *std::max_element(times.begin(), times.end()) / frame60;
        state.counters[ep + "Median"] = m;
        state.counters[ep + "Worst"] = w;
        state.counters[ep + "Clicks"] = static_cast<double>(times.size());
        worst = std::max(worst, w);
        worstMedian = std::max(worstMedian, m);
    }
    state.counters["worstOfFrame"] = worst;
    state.counters["ofBudget"] = worstMedian / clickBudget;  // the slowest walkthrough's median click
}
BENCHMARK(BM_FirstClickIntoAScene)->Iterations(1)->Unit(benchmark::kMillisecond);

// Episode 5 standing on its first scene after the player's first tap there: the game's whole tick.
void BM_TickOfAStandingScene(benchmark::State& state) {
    Scratch folder("tick");
    std::unique_ptr<Game> kept;
    bool tapped = false;
    Game* standing = nullptr;
    playUpTo(5, folder, [&](Game& game, const std::string& line) {
        if (standing) return true;
        if (isTap(line) && game.inScene()) tapped = true;
        if (tapped && line.rfind("settle", 0) == 0) {
            game.runner.runLine(line);
            standing = &game;
#ifdef MIRLOX_CALLGRIND
            // Under `valgrind --tool=callgrind --collect-atstart=no`, exactly 1000 ticks are collected: the
            // instructions of one tick, free of the machine's load.
            static bool counted = false;  // once a run: the benchmark itself runs several times
            if (RUNNING_ON_VALGRIND && !counted) {
                counted = true;
                CALLGRIND_TOGGLE_COLLECT;
                for (int i = 0; i < 1000; ++i) game.session.platform().tick();
                CALLGRIND_TOGGLE_COLLECT;
            }
#endif
            auto t0 = Clock::now();
            for (auto _ : state) game.session.platform().tick();
            report(state, seconds(Clock::now() - t0), tickBudget);
            return true;
        }
        return false;
    });
    if (!standing) {
        state.SkipWithError("episode 5 never stood on a scene");
        return;
    }
}
// Repeated, with the fastest run beside the median: the machine is shared, and load only ever adds time.
void repeated(benchmark::internal::Benchmark* b) {
    b->UseRealTime()->Repetitions(5)->ComputeStatistics("min", lowest)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TickOfAStandingScene)->Unit(benchmark::kMicrosecond)->Apply(repeated);

// The achievements overlay over the main menu, the busiest screen of the game, on a stage of 1100 x 800.
struct BusiestScreen {
    Scratch folder{"draw"};
    Game game{folder};
    BusiestScreen() {
        game.session.platform().stage.resize(1100, 800);
        for (const char* line : {"settle", "tap side_mc_3/opt_btn", "settle", "tap achi_btn", "settle"})
            game.runner.runLine(line);
    }
};

void drawLoop(benchmark::State& state, SDL_Renderer* target, Stage& stage, Log& log) {
    {
        Renderer renderer(target, log);
        renderer.draw(stage);  // the texts are made once, as in a window that shows the screen for a while
        auto t0 = Clock::now();
        for (auto _ : state) {
            renderer.draw(stage);
            SDL_RenderPresent(target);
        }
        report(state, seconds(Clock::now() - t0), drawBudget);
    }
}

void BM_DrawBusiestScreenSoftware(benchmark::State& state) {
    BusiestScreen screen;
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    drawLoop(state, soft, screen.game.session.platform().stage, screen.game.log);
    SDL_DestroyRenderer(soft);
}
BENCHMARK(BM_DrawBusiestScreenSoftware)->Unit(benchmark::kMillisecond)->Apply(repeated);

// The first frame after a way is taken, at 1100 x 800 on the software renderer with the pictures: episode 1's
// first scene looked at for two seconds (the window making the next views' pictures on the frames that
// change nothing, or not when `state.range(0)` is 0), then the way closer, among the roots, and the frame
// that shows it timed: its pictures made and drawn. Five rounds, each on a fresh game and a fresh picture
// cache.
void BM_FirstFrameAfterAWay(benchmark::State& state) {
    const bool ahead = state.range(0) != 0;
    Scratch folder("way");
    Log quiet{[](std::string_view) {}};
    ArtBook art(MIRLOX_ART_DIR, quiet);
    std::vector<double> frames;
    std::size_t made = 0, total = 0;  // the rasters the timed frames made, and all the rounds made
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            Game game(folder);
            Stage& stage = game.session.platform().stage;
            stage.resize(1100, 800);
            for (const char* line : {"settle", "tap mm_mc_6/play_btn", "settle", "tap card1/btn", "settle",
                                     "tap play_btn", "settle", "tap s780", "settle"})
                game.runner.runLine(line);
            Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888));
            SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
            {
                Renderer renderer(soft, game.log, {}, &art);
                renderer.draw(stage);
                for (int tick = 0; tick < 48; ++tick) {
                    game.session.platform().tick();
                    if (ahead) renderer.makeNextView(stage, renderer.layOut(stage));
                }
                game.runner.runLine("tap s3_212");
                game.runner.runLine("settle");
                const std::size_t before = renderer.pictures().rastersMade();
                auto t0 = Clock::now();
                renderer.draw(stage);
                frames.push_back(seconds(Clock::now() - t0));
                made += renderer.pictures().rastersMade() - before;
                total += renderer.pictures().rastersMade();
            }
            SDL_DestroyRenderer(soft);
        }
    }
    state.counters["min_ms"] = lowest(frames) * 1000;
    state.counters["median_ms"] = median(frames) * 1000;
    state.counters["made_in_frame"] = static_cast<double>(made) / 5;
    state.counters["made_all"] = static_cast<double>(total) / 5;
}
BENCHMARK(BM_FirstFrameAfterAWay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same in a hidden window's accelerated renderer, where the machine has one (a software GL driver
// counts).
void BM_DrawBusiestScreenAccelerated(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    BusiestScreen screen;
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1100, 800, SDL_WINDOW_HIDDEN);
    SDL_Renderer* gpu = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!gpu) {
        state.SkipWithError(SDL_GetError());
    } else {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(gpu, &info);
        state.SetLabel(info.name);
        drawLoop(state, gpu, screen.game.session.platform().stage, screen.game.log);
        SDL_DestroyRenderer(gpu);
    }
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// GL drivers work on threads of their own: only wall time tells what a frame costs.
BENCHMARK(BM_DrawBusiestScreenAccelerated)->Unit(benchmark::kMillisecond)->Apply(repeated);

// Seconds from starting `program` until it prints a line holding `sign`; the program is then told to quit.
double secondsUntil(const std::string& program, std::vector<std::string> args, const std::string& sign) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    auto t0 = Clock::now();
    int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double took = -1;
    if (failed == 0) {
        FILE* out = fdopen(pipeEnds[0], "r");
        char buffer[1024];
        while (fgets(buffer, sizeof buffer, out))
            if (std::string(buffer).find(sign) != std::string::npos) {
                took = seconds(Clock::now() - t0);
                break;
            }
        kill(child, SIGTERM);
        while (fgets(buffer, sizeof buffer, out)) {
        }
        fclose(out);
        int status = 0;
        waitpid(child, &status, 0);
    } else {
        close(pipeEnds[0]);
    }
    return took;
}

// The game's start-up to its first drawn main menu beside a minimal window program (a window, one frame), in
// pairs, so that both see the same load.
void BM_StartUpToTheMainMenu(benchmark::State& state) {
    Scratch folder("start");
    std::string bin = executableDir().string();
    std::vector<double> game, minimal, ratio;
    for (auto _ : state) {
        double m = secondsUntil(bin + "/mirlox_minimal_window", {}, "drawn");
        double g =
            secondsUntil(bin + "/mirlox", {"--data-dir", (folder.path / "data").string()}, "main menu");
        if (g < 0 || m < 0) {
            state.SkipWithError("a program never drew (is there a display?)");
            return;
        }
        game.push_back(g);
        minimal.push_back(m);
        ratio.push_back(g / m);
    }
    state.counters["gameMsMin"] = lowest(game) * 1000;
    state.counters["gameMsMedian"] = median(game) * 1000;
    state.counters["minimalMsMin"] = lowest(minimal) * 1000;
    state.counters["minimalMsMedian"] = median(minimal) * 1000;
    state.counters["ratioMin"] = lowest(ratio);
    state.counters["ratioMedian"] = median(ratio);
    state.counters["ofBudget"] = std::max(median(ratio) / startUpBudget, median(game) * 1000 / startUpMs);
}
BENCHMARK(BM_StartUpToTheMainMenu)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirlox
