// Shadows under panels, cards and buttons, and an overlay's shade under its panel: drawing only what the
// plate leaves showing gives the same picture, pixel for pixel, as the whole shadow or shade painted over.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/role_drawing.h"
#include "platform/display/button.h"
#include "platform_sdl/sdl_painter.h"
#include "platform_sdl/sdl_surface.h"
#include "sdl_rig.h"

namespace mirlox {
namespace {

// The painter as it was: every shadow drawn in full under its plate.
class FullShadows : public SdlPainter {
  public:
    using SdlPainter::SdlPainter;
    void fillRoundedUnder(const Rect& box, double radius, Colour colour, double alpha, const Rect&,
                          double) override {
        fillRounded(box, radius, colour, alpha);
    }
    void fillUnder(const Rect& box, Colour colour, double alpha, const Rect&, double) override {
        fill(box, colour, alpha);
    }
};

Surface drawn(Stage& stage, bool full, const SDL_Rect* clip, Log& log) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, stage.pixelWidth(), stage.pixelHeight(), 32,
                                             SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(s.get());
    {
        std::unique_ptr<SdlPainter> painter =
            full ? std::make_unique<FullShadows>(soft, log) : std::make_unique<SdlPainter>(soft, log);
        if (clip) SDL_RenderSetClipRect(soft, clip);
        drawFrame(*painter, layOut(stage, *painter));
        SDL_RenderPresent(soft);
    }
    SDL_DestroyRenderer(soft);
    return s;
}

// Plates at whole and fractional places, at scales that make the shadow's offset and radius odd and even,
// some overlapping, some see-through (whose shadow must show through them), some in a button's lit looks.
TEST(Shadows, OnlyTheVisibleBandsGiveTheSamePicture) {
    StageRig rig;
    for (double scale : {1.0, 1.37, 2.0, 2.6}) {
        SCOPED_TRACE(scale);
        Stage& stage = rig.stage;
        stage.removeChildren();
        stage.resize(700, 500);
        auto root = placed(stage, "root", Role::None, 0, 0, 0, 0);
        root->scaleX = root->scaleY = scale;
        const Role roles[] = {Role::Panel, Role::Card, Role::None, Role::Button};
        for (int i = 0; i < 24; ++i) {
            double x = 3.3 + (i * 41.7) * 0.5, y = 2.6 + (i % 5) * 37.45;
            auto o = placed<StateButton>(*root, "o" + std::to_string(i), roles[i % 4], x, y, 20 + i * 3.1,
                                         12 + (i % 7) * 4.3);
            o->label = i % 3 ? "Label" : "";
            o->tapped.add("t", [](DisplayObject&) {});
            if (i % 6 == 5) o->alpha = 0.6;
            if (i % 8 == 3) o->onPressState();
        }
        // an overlay over them: its shade over the whole stage, then its panel with a button on it
        auto overlay = placed(*root, "overlay", Role::None, 0, 0, 0, 0);
        placed(*overlay, "shade", Role::Shade, 0, 0, 700 / scale, 500 / scale);
        auto panel = placed(*overlay, "panel", Role::Panel, 40.4 / scale + 7, 30.7, 150.3, 110.2);
        panel->caption = "Achievements";
        placed<StateButton>(*panel, "close", Role::Button, 10.5, 70.2, 60, 24)->label = "Close";
        Surface full = drawn(stage, true, nullptr, rig.log), bands = drawn(stage, false, nullptr, rig.log);
        ASSERT_EQ(full->pitch, bands->pitch);
        EXPECT_EQ(std::memcmp(full->pixels, bands->pixels, static_cast<std::size_t>(full->pitch) * full->h),
                  0);
        // a clip the renderer already has (a part of the window being drawn) stays in force
        SDL_Rect clip{57, 31, 203, 170};
        Surface fullClipped = drawn(stage, true, &clip, rig.log),
                bandsClipped = drawn(stage, false, &clip, rig.log);
        EXPECT_EQ(std::memcmp(fullClipped->pixels, bandsClipped->pixels,
                              static_cast<std::size_t>(full->pitch) * full->h),
                  0);
    }
}

}  // namespace
}  // namespace mirlox
