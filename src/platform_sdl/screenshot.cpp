#include "screenshot.h"

#include <png.h>

#include "sdl_surface.h"

namespace mirlox {

Surface renderToSurface(Stage& stage, int w, int h, Log& log, const std::string& fontFile, const DrawExtras& extras) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));  // the renderers' fast format
    if (!picture) {
        log.line(std::string("picture cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(picture.get());
    if (!soft) {
        log.line(std::string("picture cannot be drawn: ") + SDL_GetError());
        return nullptr;
    }
    {
        Renderer renderer(soft, log, fontFile);  // its textures belong to `soft` and go before it
        renderer.draw(stage, extras);
        SDL_RenderPresent(soft);
    }
    SDL_DestroyRenderer(soft);
    return picture;
}

bool savePng(SDL_Surface* picture, const std::string& file, Log& log) {
    if (!picture) return false;
    Surface rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        log.line("shot " + file + " cannot be written: " + SDL_GetError());
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    SDL_LockSurface(rgba.get());
    int ok = png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr);
    SDL_UnlockSurface(rgba.get());
    if (!ok) {
        log.line("shot " + file + " cannot be written: " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool renderToPng(Stage& stage, int w, int h, const std::string& file, Log& log, const ArtBook* art,
                 bool hotspotKey) {
    DrawExtras extras;
    extras.art = art;
    extras.hotspotKey = hotspotKey;
    Surface picture = renderToSurface(stage, w, h, log, {}, extras);
    return picture && savePng(picture.get(), file, log);
}

}  // namespace mirlox
