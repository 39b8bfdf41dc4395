#include "picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "sdl_surface.h"

namespace mirlox {

namespace {

constexpr std::size_t keptPictures = 400;  // beyond this, pictures not drawn lately are let go

// The SVG's own size from its width and height (or viewBox); 0 when the file is not an SVG we can read.
double aspectOf(const std::string& text) {
    auto at = text.find("<svg");
    if (at == std::string::npos) return 0;
    auto end = text.find('>', at);
    std::string head = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    auto number = [&](const std::string& attr) {
        auto p = head.find(" " + attr + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(head.c_str() + p + attr.size() + 3);
    };
    double w = number("width"), h = number("height");
    if (w > 0 && h > 0) return w / h;
    auto v = head.find("viewBox=\"");
    if (v == std::string::npos) return 0;
    std::istringstream box(head.substr(v + 9));
    double x, y, vw, vh;
    return (box >> x >> y >> vw >> vh) && vw > 0 && vh > 0 ? vw / vh : 0;
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [key, p] : pictures)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

PictureCache::Picture* PictureCache::rasterAt(const std::string& file, int w, int h) {
    auto key = std::make_tuple(file, w, h);
    if (auto it = pictures.find(key); it != pictures.end()) return it->second.texture ? &it->second : nullptr;
    if (pictures.size() >= keptPictures)
        std::erase_if(pictures,
                      [&](const auto& kv) { return kv.second.lastUsed + keptPictures / 2 < draws; });
    Picture& p = pictures[key];
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Surface raster(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (raster) p.texture = SDL_CreateTextureFromSurface(target, raster.get());
    if (!p.texture) {
        log.line("art: " + file + " cannot be drawn (" + SDL_GetError() + "); drawn plain");
        aspects[file] = 0;
        return nullptr;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.w = raster->w;
    p.h = raster->h;
    ++made;
    return &p;
}

bool PictureCache::draw(const std::string& file, const Rect& box, double alpha, bool stretch) {
    if (alpha <= 0 || box.empty()) return true;
    auto known = aspects.find(file);
    if (known == aspects.end()) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        double aspect = in ? aspectOf(text.str()) : 0;
        if (aspect <= 0) log.line("art: " + file + " is missing or no SVG picture; drawn plain");
        known = aspects.emplace(file, aspect).first;
    }
    if (known->second <= 0) return false;
    double aspect = known->second, w = box.w, h = box.h;
    if (!stretch) {
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
    }
    int pw = std::max(1, static_cast<int>(std::lround(w))),
        ph = std::max(1, static_cast<int>(std::lround(h)));
    Picture* p = rasterAt(file, pw, ph);
    if (!p) return false;
    p->lastUsed = ++draws;
    SDL_FRect at{static_cast<float>(box.x + (box.w - pw) / 2), static_cast<float>(box.y + (box.h - ph) / 2),
                 static_cast<float>(pw), static_cast<float>(ph)};
    SDL_SetTextureAlphaMod(p->texture, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255));
    SDL_RenderCopyF(target, p->texture, nullptr, &at);
    return true;
}

}  // namespace mirlox
