// Every walkthrough played in-process, and wherever it comes to rest (every screen, overlay and view of an
// episode) its screen described at each text size on each window shape, with the headless game's rough
// measure and with the window's own font: every text lies inside the window, inside its button or its body's
// box, inside the panel it stands on, clear of the texts beside it, and with no word broken across lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontend/role_looks.h"
#include "walkthrough_game.h"

#ifdef MIRLOX_WINDOW_FONT
#include <SDL.h>

#include "platform_sdl/text_painter.h"
#endif

namespace mirlox {
namespace {

struct WindowShape {
    int width, height;
};
constexpr WindowShape windowShapes[] = {
    {1100, 800},
    {844,  390},
    {390,  844},
    {1024, 768}
};
constexpr double textScales[] = {1, 1.25, 1.5};

bool within(const Rect& inner, const Rect& outer) {
    constexpr double slack = 1;  // the rough measure rounds a wrapped text's width up to a whole pixel
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string boxText(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
    return s.str();
}

// Whose text stands on the thing itself: a control's words, a body's lines, a plate's title, a heading.
bool holdsItsText(Role role) {
    switch (role) {
        case Role::Button:
        case Role::Unavailable:
        case Role::Text:
        case Role::Caption:
        case Role::Card:
        case Role::Panel:
            return true;
        default:
            return false;
    }
}

// The panel or card `owner` stands on: the last one drawn before it under its middle, held by the owner's own
// parent or one above it (an overlay's board beside its buttons, a card around its words); null when none.
const DescribedThing* panelUnder(const ScreenDescription& d, const DescribedThing& owner) {
    const DescribedThing* under = nullptr;
    for (const DescribedThing& t : d.things) {
        if (&t == &owner) break;
        if (t.role != Role::Panel && t.role != Role::Card) continue;
        bool holds = false;
        for (const DisplayObject* p = owner.object->parent(); p && !holds; p = p->parent())
            holds = t.object->parent() == p || t.object == p;
        const double cx = owner.box.x + owner.box.w / 2, cy = owner.box.y + owner.box.h / 2;
        if (holds && t.box.contains(cx, cy)) under = &t;
    }
    return under;
}

// The layer of the screen a thing is drawn in: 0 above the topmost shade (an open overlay), 1 beneath it.
int layerOf(const ScreenDescription& d, const std::string& path) {
    std::size_t shade = 0, at = d.things.size();
    for (std::size_t i = 0; i < d.things.size(); ++i) {
        if (d.things[i].role == Role::Shade) shade = i;
        if (d.things[i].path == path) at = i;
    }
    return shade > 0 && at < shade ? 1 : 0;
}

// What is wrong with where the texts stand, one line each; empty when every text fits.
std::vector<std::string> misfits(const ScreenDescription& d, const Rect& window, const TextMeasure& measure) {
    std::vector<std::string> wrong;
    auto ownerOf = [&](const DescribedText& text) -> const DescribedThing* {
        for (const DescribedThing& t : d.things)
            if (t.path == text.path) return &t;
        return nullptr;
    };
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const DescribedText& text = d.texts[i];
        const std::string what = "\"" + text.text + "\" at " + boxText(text.box);
        const DescribedThing* owner = ownerOf(text);
        // a thing across the window's edge (a card scrolled half out) takes its words along with it
        if (owner && !within(owner->box, window)) continue;
        if (!within(text.box, window)) wrong.push_back(what + " leaves the window");
        if (!owner) continue;
        std::istringstream words(text.text);
        for (std::string word; words >> word;)
            if (measure(word, text.size, 0, lookOf(owner->role).bold).first > text.box.w + 1)
                wrong.push_back(what + " breaks the word \"" + word + "\"");
        if (holdsItsText(owner->role) && !within(text.box, owner->box))
            wrong.push_back(what + " leaves its " + std::string(roleWord(owner->role)) + " " +
                            boxText(owner->box));
        if (const DescribedThing* panel = panelUnder(d, *owner); panel && !within(text.box, panel->box))
            wrong.push_back(what + " leaves the panel " + panel->path + " " + boxText(panel->box));
        for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
            const DescribedText& other = d.texts[j];
            if (other.path != text.path && overlap(text.box, other.box) &&
                layerOf(d, text.path) == layerOf(d, other.path))
                wrong.push_back(what + " stands over \"" + other.text + "\" at " + boxText(other.box));
        }
    }
    return wrong;
}

// The measures a screen is described with: the headless game's, and the window's font where it is built.
struct Measures {
    Log quiet{[](std::string_view) {}};
    std::vector<std::pair<std::string, TextMeasure>> all{
        {"rough", [](const std::string& t, int px, double wrap, bool) { return roughMeasure(t, px, wrap); }}
    };
#ifdef MIRLOX_WINDOW_FONT
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<TextPainter> font = std::make_unique<TextPainter>(soft, quiet, "");
    Measures() {
        all.emplace_back("the window's font", [this](const std::string& t, int px, double wrap, bool bold) {
            return font->measure(t, px, wrap, bold);
        });
    }
    ~Measures() {
        font.reset();  // its textures go before their renderer
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(surface);
    }
#endif
};

class TextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFit, EveryTextFitsItsBoxAtEveryTextSizeOnEveryWindowShape) {
    const std::filesystem::path dir = MIRLOX_WALKTHROUGHS;
    Script script(dir / (GetParam() + ".play"));
    Scratch folder("fit-" + GetParam());
    if (!script.finished.empty()) finishEpisodes(folder, script.finished);

    Game game(folder, script.extra);
    Stage& stage = game.session.platform().stage;
    Measures measures;
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        if (!game.runner.runLine(script.lines[i])) break;
        if (!game.atRest()) continue;
        const int w = stage.pixelWidth(), h = stage.pixelHeight();
        const double scale = stage.textScale;
        for (const WindowShape& shape : windowShapes)
            for (double textScale : textScales) {
                stage.textScale = textScale;
                game.runner.runLine("resize " + std::to_string(shape.width) + " " +
                                    std::to_string(shape.height));
                game.runner.runLine("tick");  // a body shared over pages follows the size at the next tick
                std::ostringstream where;
                where << "line " << i + 1 << ": " << script.lines[i] << ", " << shape.width << " x "
                      << shape.height << " at " << textScale * 100 << " %";
                DrawExtras extras;
                extras.art = &game.session.art();
                extras.ticks = game.session.platform().clock.ticks();
                for (const auto& [name, measure] : measures.all)
                    for (const std::string& wrong :
                         misfits(describeScreen(stage, measure, extras),
                                 {0, 0, double(shape.width), double(shape.height)}, measure))
                        ADD_FAILURE() << wrong << " (" << where.str() << ", " << name << ")";
            }
        stage.textScale = scale;
        game.runner.runLine("resize " + std::to_string(w) + " " + std::to_string(h));
        game.runner.runLine("tick");
    }
    game.runner.runLine("quit");
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, TextFit, ::testing::ValuesIn(walkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mirlox
