#pragma once
// A stage a test fills with a few objects, and the helpers to build them.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace mirlox {

// A stage, a clock and a log: what the front end draws and plays.
struct StageRig {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            static std::atomic<int> counter{0};
            path = std::filesystem::temp_directory_path() /
                   ("mirlox-stage-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    std::vector<std::string> lines;
    Log log{[this](std::string_view l) { lines.emplace_back(l); }};
    Folder dir;
    Clock clock{24};
    Stage stage;
    int ticks = 0;
    void tick() {
        clock.step();
        stage.tick();
        ++ticks;
    }

    std::string file(const std::string& name) const { return (dir.path / name).string(); }
};

// An object of `role` with a hit rectangle at (x, y) of w by h in its parent's units.
template <class T = DisplayObject>
std::shared_ptr<T> placed(DisplayObject& parent, std::string name, Role role, double x, double y, double w,
                          double h) {
    auto o = std::make_shared<T>(std::move(name));
    o->role = role;
    o->x = x;
    o->y = y;
    o->bounds = {0, 0, w, h};
    parent.addChild(o);
    return o;
}

// Gives `o` a tap handler that counts its taps.
inline void countTaps(DisplayObject& o, int& taps) {
    o.tapped.add("count", [&taps](DisplayObject&) { ++taps; });
}

}  // namespace mirlox
