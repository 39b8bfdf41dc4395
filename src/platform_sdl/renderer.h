#pragma once
// Draws the stage's display list into an SDL renderer (a window's, or a software one over a surface): the
// frame as the front end draws it (frontend/role_drawing.h) on the SDL painter, with the art book's pictures.
#include <optional>
#include <string>

#include "frontend/role_drawing.h"
#include "frontend/screen_description.h"
#include "platform/log.h"
#include "sdl_painter.h"

struct SDL_Renderer;

namespace mirlox {

class Renderer {
  public:
    // `fontFile` overrides where the font is looked for; `art` (kept by the caller) gives the pictures.
    Renderer(SDL_Renderer* target, Log& log, const std::string& fontFile = {}, const ArtBook* art = nullptr)
        : painter(target, log, fontFile), art(art) {}

    Layout layOut(Stage& stage) { return mirlox::layOut(stage, painter); }
    void draw(const Layout& layout, DrawExtras extras = {}) {
        if (!extras.art) extras.art = art;
        if (extras.art) painter.preparePictures(layout, extras);
        drawFrame(painter, layout, extras);
    }
    void draw(Stage& stage, const DrawExtras& extras = {}) { draw(layOut(stage), extras); }
    // What draw() shows of the stage, measured with the same font.
    ScreenDescription describe(Stage& stage, DrawExtras extras = {}) {
        if (!extras.art) extras.art = art;
        return describeScreen(stage, painter, extras);
    }
    // The backdrop of one of the views the scene's taps lead to (a see-through backdrop on the stage carries
    // its art name), made at the size the window will draw it; false when every one is made already.
    bool makeNextView(Stage& stage, const Layout& layout) {
        if (!art || layout.design.empty()) return false;
        const Rect window{0, 0, static_cast<double>(layout.width), static_cast<double>(layout.height)};
        for (DisplayObject* o : stage.drawOrder()) {
            std::optional<Rect> part =
                o->alpha == 0 && o->role == Role::Backdrop ? ArtBook::partOf(o->art) : std::nullopt;
            std::string file = part ? art->fileFor(o->art) : std::string();
            if (!file.empty() &&
                painter.prepareAhead({file, window, false, widenedPart(*part, layout.design, window)}))
                return true;
        }
        return false;
    }

    bool hasFont() const { return painter.hasFont(); }
    const PictureCache& pictures() const { return painter.pictureCache(); }

  private:
    SdlPainter painter;
    const ArtBook* art;
};

}  // namespace mirlox
