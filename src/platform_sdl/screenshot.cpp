#include "screenshot.h"

#include <png.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/store/store_file.h"
#include "sdl_surface.h"

namespace mirlox {

Surface renderToSurface(Stage& stage, int w, int h, Log& log, const std::string& fontFile,
                        const DrawExtras& extras) {
    Surface picture(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));  // the renderers' fast format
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
    // Made in memory first: the library's own file writer removes the file at the path when a write fails.
    png_alloc_size_t size = 0;
    int ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgba->pixels, rgba->pitch, nullptr);
    std::string bytes(ok ? size : 0, '\0');
    if (ok)
        ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba->pixels, rgba->pitch, nullptr);
    SDL_UnlockSurface(rgba.get());
    if (!ok) {
        log.line("shot " + file + " cannot be written: " + image.message);
        png_image_free(&image);
        return false;
    }
    bytes.resize(size);
    // Only a new file or a plain one is replaced, through a file of our own beside it, never anything else.
    const std::filesystem::path target(file);
    std::error_code ec;
    auto kind = std::filesystem::symlink_status(target, ec).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        log.line("shot " + file + " cannot be written: it is not a plain file");
        return false;
    }
    std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    FileOps ops;
    ReplaceResult written = replaceDurably(ops, folder, target.filename().string(), bytes);
    if (!written.renamed) {
        log.line("shot " + file + " cannot be written: " + written.failure);
        return false;
    }
    ::chmod(file.c_str(), 0644);  // a picture, not a save: others may look at it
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
