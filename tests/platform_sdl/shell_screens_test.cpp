// The shell's screens and overlays as the window draws them with the real font: every control's label sits
// inside it, no two labels collide, every tap target is big enough, the title stands out, and each card shows
// its name once with the marks its episode's progress calls for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <thread>

#include "frontend/tap_targets.h"
#include "platform/display/button.h"
#include "platform_sdl/renderer.h"
#include "platform_sdl/sdl_surface.h"
#include "shell/game_shell.h"
#include "test_platform.h"

namespace mirlox {
namespace {

// Episodes 1 and 2 finished, episode 3 half played and selected: cards with every mark there is.
constexpr const char* progressRecord = R"({"savedObject":{"episodes":[
    {"customstart":"false","file":"np1","finished":true,"name":"Episode 1","save":false,"walk":""},
    {"customstart":"false","file":"np2","finished":true,"name":"Episode 2","save":false,"walk":""},
    {"customstart":"false","file":"np3","finished":false,"name":"Episode 3","save":true,"walk":""},
    {"customstart":"ep4","file":"np4","finished":false,"name":"Episode 4","save":false,"walk":""},
    {"customstart":"ep5","file":"np4","finished":false,"name":"Episode 5","save":false,"walk":""}],
    "music":1,"selectedEpisode":3,"sound":1}})";

struct ShellOnScreen {
    TestPlatform tp;
    std::shared_ptr<GameShell> shell;
    Surface picture{SDL_CreateRGBSurfaceWithFormat(0, 1100, 800, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(soft, tp.log);

    explicit ShellOnScreen(const char* record = nullptr) {
        if (record) std::ofstream(tp.dir.path / "mirloxvenda3.json") << record;
        tp.platform.stage.resize(1100, 800);  // the default window, where the design is doubled
        shell = std::make_shared<GameShell>(tp.platform, ShellSettings{});
        shell->start();
        settle();
    }
    ~ShellOnScreen() {
        renderer.reset();  // its textures go before the renderer that holds them
        SDL_DestroyRenderer(soft);
        // Loads under way come in before the shell and the platform go.
        for (int i = 0; i < 5000 && tp.packages.pending(); ++i) {
            tp.queue.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        tp.queue.pump();
        tp.platform.stage.removeChild(*shell);
        shell.reset();
        tp.stores.waitIdle();
    }
    void settle() {
        for (int i = 0; i < 5000 && !(shell->atRest() && tp.platform.idle()); ++i) tp.platform.tick();
    }
    DisplayObject& at(const std::string& path) {
        DisplayObject* o = tp.platform.stage.findPath(path);
        if (!o) throw std::runtime_error("nothing shown at " + path);
        return *o;
    }
    void tap(const std::string& path) {
        tp.platform.stage.tap(at(path));
        settle();
    }
};

bool within(const Rect& inner, const Rect& outer) {
    constexpr double slack = 0.5;  // whole pixels of the text's own rounding
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

bool apart(const Rect& a, const Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

bool inside(const DisplayObject& o, const DisplayObject& holder) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (p == &holder) return true;
    return false;
}

void expectClean(ShellOnScreen& game, const std::string& where) {
    SCOPED_TRACE(where);
    Layout layout = game.renderer->layOut(game.tp.platform.stage);
    std::vector<const Shape*> labelled;
    for (const Shape& s : layout.shapes) {
        const std::string& name = s.object->name;
        if (!s.labelBox.empty()) labelled.push_back(&s);
        // a card's finished and closed marks carry a symbol in their disc and their word beside it
        bool progressMark = s.role == Role::Mark && (s.label == "finished" || s.label == "locked");
        bool control = s.role == Role::Button || (s.role == Role::Mark && !progressMark) ||
                       s.role == Role::Card || s.role == Role::Panel;
        if (control && !s.labelBox.empty()) {
            EXPECT_TRUE(within(s.labelBox, s.box)) << name << ": \"" << s.label << "\" spills out of it";
        }
        if (s.role == Role::Text && s.wraps && !s.labelBox.empty()) {
            EXPECT_LE(s.labelBox.w, s.box.w + 0.5) << name << " runs wider than its box";
        }
        if (s.tappable) {
            Rect own = pixelBox(game.tp.platform.stage, *s.object);
            EXPECT_GE(std::min(own.w, own.h), minTapPixels(game.tp.platform.stage) - 1e-9)
                << name << " is too small";
        }
    }
    for (std::size_t i = 0; i < labelled.size(); ++i)
        for (std::size_t j = i + 1; j < labelled.size(); ++j)
            EXPECT_TRUE(apart(labelled[i]->labelBox, labelled[j]->labelBox))
                << labelled[i]->object->name << " \"" << labelled[i]->label << "\" / "
                << labelled[j]->object->name << " \"" << labelled[j]->label << "\"";
}

// What card n shows as text: each label once, in drawing order.
std::vector<std::string> cardLabels(ShellOnScreen& game, int n) {
    Layout layout = game.renderer->layOut(game.tp.platform.stage);
    DisplayObject& card = game.at("lvl_mc_11/card" + std::to_string(n));
    std::vector<std::string> labels;
    for (const Shape& s : layout.shapes)
        if (inside(*s.object, card) && !s.labelBox.empty()) labels.push_back(s.label);
    return labels;
}

class ShellScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        ShellOnScreen probe;
        if (!probe.soft || !probe.renderer->hasFont()) GTEST_SKIP() << "no software renderer or no font here";
    }
};

TEST_F(ShellScreens, EveryScreenAndOverlayIsLegible) {
    struct Case {
        const char* where;
        const char* record;
        std::vector<std::string> taps;
        std::string press;  // held down at the end, as a finger on it
        bool settlesAtEnd;  // false: seen at once after the last tap
    } cases[] = {
        {"main menu",                     nullptr,        {},                                         "",                 true },
        {"about screen",                  nullptr,        {"mm_mc_6/i_btn"},                          "",                 true },
        {"options with sound off",        nullptr,        {"opt_btn", "menumc/snd_btn"},              "",                 true },
        {"how-to overlay",                nullptr,        {"opt_btn", "menumc/how_btn"},              "",                 true },
        {"achievements over the options", nullptr,        {"opt_btn", "menumc/achi_btn"},             "",                 true },
        {"selection, first visit",        nullptr,        {"mm_mc_6/play_btn"},                       "",                 true },
        {"selection, closed card chosen", nullptr,        {"mm_mc_6/play_btn", "card3/btn"},          "",                 true },
        {"progress, restart held",        progressRecord, {"mm_mc_6/play_btn"},                       "card3/restart_mc", true },
        {"package loading",               nullptr,        {"mm_mc_6/play_btn", "lvl_mc_11/play_btn"}, "",                 false},
    };
    for (auto& c : cases) {
        ShellOnScreen game(c.record);
        for (auto& path : c.taps) {
            game.tp.platform.stage.tap(game.at(path));
            if (c.settlesAtEnd || &path != &c.taps.back()) game.settle();
        }
        if (!c.press.empty()) game.tp.platform.stage.press(game.at(c.press));
        expectClean(game, c.where);
    }
}

TEST_F(ShellScreens, TheTitleIsTheLargestTextOfTheMainMenu) {
    ShellOnScreen game;
    Layout layout = game.renderer->layOut(game.tp.platform.stage);
    const Shape* title = nullptr;
    int largestOther = 0;
    for (const Shape& s : layout.shapes) {
        if (s.labelBox.empty()) continue;
        if (s.object->name == "title_txt")
            title = &s;
        else
            largestOther = std::max(largestOther, s.fontPixels);
    }
    ASSERT_NE(title, nullptr) << "the title is not drawn";
    EXPECT_EQ(title->label, "Mirlox");
    EXPECT_GE(title->fontPixels, 2 * largestOther);
}

TEST_F(ShellScreens, CardsShowTheirNameOnceAndTheMarksOfTheirProgress) {
    ShellOnScreen game(progressRecord);
    game.tap("mm_mc_6/play_btn");
    // Card 3 is chosen and half played; its neighbours are finished (2) and closed (4).
    using Labels = std::vector<std::string>;
    EXPECT_EQ(cardLabels(game, 3), (Labels{"Episode 3", "Restart"}));
    EXPECT_EQ(cardLabels(game, 2), (Labels{"Episode 2", "finished"}));
    EXPECT_EQ(cardLabels(game, 4), (Labels{"Episode 4", "locked"}));
    EXPECT_EQ(static_cast<StateButton&>(game.at("lvl_mc_11/play_btn")).label, "Continue");

    game.tp.platform.stage.press(game.at("card3/restart_mc"));
    EXPECT_EQ(cardLabels(game, 3), (Labels{"Episode 3", "Restart", "Start again from the beginning"}));

    game.tap("card4/btn");  // a closed card chosen: its hint, and no play button
    EXPECT_EQ(cardLabels(game, 4), (Labels{"Episode 4", "Finish Episode 3 to unlock", "locked"}));
    game.tap("card2/btn");
    EXPECT_EQ(static_cast<StateButton&>(game.at("lvl_mc_11/play_btn")).label, "Play");
}

// On a phone in landscape (844 by 390 CSS px, touch) the options keep every row within the screen at a
// finger's 44 px, 8 px or more apart, and the panel has room for two more rows, over the main menu and in an
// episode, where it has the most rows.
TEST_F(ShellScreens, TheOptionsFitAPhoneWithRoomForTwoMoreRows) {
    for (bool inEpisode : {false, true}) {
        SCOPED_TRACE(inEpisode ? "in an episode" : "over the main menu");
        ShellOnScreen game;
        Stage& stage = game.tp.platform.stage;
        stage.touchFirst = true;
        stage.resize(844, 390);
        if (inEpisode) {
            game.tap("mm_mc_6/play_btn");
            game.tap("lvl_mc_11/play_btn");
            for (int i = 0; i < 5000 && game.shell->currentWindow != "game"; ++i) {
                game.tp.queue.pump();
                game.settle();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_EQ(game.shell->currentWindow, "game");
        }
        game.tap("side_mc_3/opt_btn");
        DisplayObject& overlay = game.at("menumc");
        std::vector<TapTarget> rows;
        for (const TapTarget& t : tapTargets(stage))
            if (inside(*t.object, overlay) && t.object->name.ends_with("_btn")) rows.push_back(t);
        ASSERT_GE(rows.size(), inEpisode ? 7u : 5u) << "the switches, the ways on and Close";
        double lowest = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].object->name);
            const Rect& r = rows[i].box;
            EXPECT_GE(std::min(r.w, r.h), 44 - 1e-9);
            EXPECT_TRUE(r.y >= 0 && r.y + r.h <= 390) << "within the screen";
            lowest = std::max(lowest, r.y + r.h);
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const Rect& o = rows[j].box;
                double dx = std::max({0.0, o.x - (r.x + r.w), r.x - (o.x + o.w)});
                double dy = std::max({0.0, o.y - (r.y + r.h), r.y - (o.y + o.h)});
                EXPECT_GE(std::hypot(dx, dy), 8 - 1e-9) << "from " << rows[j].object->name;
            }
        }
        Rect panel = pixelBox(stage, game.at("menumc/bg_mc"));
        EXPECT_LE(panel.y + panel.h, 390);
        EXPECT_GE(panel.y + panel.h - lowest, 2 * (44 + 8) - 8) << "room for two more rows";
    }
}

}  // namespace
}  // namespace mirlox
