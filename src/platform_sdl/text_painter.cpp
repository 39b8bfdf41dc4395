/*
 * Renders strings into textures through SDL2_ttf and copies those to the renderer. Measuring and
 * drawing both go through drawn(), which looks the string up in the cache and renders it only on a
 * miss, so a measured size comes from a real rendering. An empty fontFile is the shared sign that
 * text is off: measuring then falls back to a rough estimate and drawing does nothing. The
 * renderer has to outlive this object, whose destructor frees textures made on it.
 */
#include "text_painter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "frontend/layout.h"

namespace mirlox {

std::string findFont(const std::string& preferred) {
    std::error_code ec;
    if (!preferred.empty() && std::filesystem::is_regular_file(preferred, ec)) return preferred;
    for (const char* place :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"})
        if (std::filesystem::is_regular_file(place, ec)) return place;
    return {};
}

TextPainter::TextPainter(SDL_Renderer* target, Log& log, const std::string& preferredFont)
    : target(target), log(log) {
    std::string file = findFont(preferredFont);
    if (file.empty()) {
        log.line("no font found: drawing shapes without text");
        return;
    }
    if (TTF_Init() != 0) {
        log.line(std::string("text cannot be drawn: ") + TTF_GetError());
        return;
    }
    // Set only once TTF_Init() has succeeded, so that the destructor calls TTF_Quit() just for a
    // start that worked.
    started = true;
    fontFile = file;
    std::error_code ec;
    // DejaVuSans.ttf gives DejaVuSans-Bold.ttf in the same folder; without such a file, bold text
    // is drawn with the regular font.
    std::filesystem::path bold = std::filesystem::path(file).replace_extension().string() + "-Bold.ttf";
    boldFile = std::filesystem::is_regular_file(bold, ec) ? bold.string() : file;
}

TextPainter::~TextPainter() {
    forget();
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit().
    for (auto& [key, f] : fonts) TTF_CloseFont(f);
    if (started) TTF_Quit();
}

void TextPainter::forget() {
    for (auto& [key, d] : cache) SDL_DestroyTexture(d.texture);
    cache.clear();
}

TTF_Font* TextPainter::font(int pixels, bool bold) {
    auto key = std::pair(pixels, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldFile : fontFile).c_str(), pixels);
    if (!f) {
        log.line("font cannot be opened, drawing shapes without text: " + std::string(TTF_GetError()));
        // This makes ready() false, so drawn() returns before it gets here again and the failure
        // is logged once.
        fontFile.clear();
        return nullptr;
    }
    fonts[key] = f;
    return f;
}

// Each colour is drawn into its own texture: a copy without colour modulation takes the renderers' fast path.
const TextPainter::Drawn* TextPainter::drawn(const std::string& text, int pixels, double wrapWidth, bool bold,
                                             Colour colour) {
    if (!ready() || text.empty()) return nullptr;
    // A width between 0 and 1 becomes 1, since 0 stands for no wrapping.
    int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0;
    Key key{text, pixels, wrap, bold,
            std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b};
    if (auto it = cache.find(key); it != cache.end()) return &it->second;
    if (cache.size() > 1500) forget();  // texts of screens long gone
    TTF_Font* f = font(pixels, bold);
    if (!f) return nullptr;
    SDL_Color c{colour.r, colour.g, colour.b, 255};
    SDL_Surface* s = wrap ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, static_cast<Uint32>(wrap))
                          : TTF_RenderUTF8_Blended(f, text.c_str(), c);
    if (!s) return nullptr;
    Drawn d{SDL_CreateTextureFromSurface(target, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!d.texture) return nullptr;
    SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
    return &cache.emplace(std::move(key), d).first->second;
}

std::pair<double, double> TextPainter::measure(const std::string& text, int pixels, double wrapWidth,
                                               bool bold) {
    // Measuring caches the string in ink; drawing it in another colour makes a second texture.
    if (const Drawn* d = drawn(text, pixels, wrapWidth, bold, palette::ink)) return {d->w, d->h};
    return roughMeasure(text, pixels, wrapWidth);
}

void TextPainter::draw(const std::string& text, int pixels, double wrapWidth, bool bold, double x, double y,
                       Colour colour, double alpha) {
    if (alpha <= 0) return;
    const Drawn* d = drawn(text, pixels, wrapWidth, bold, colour);
    if (!d) return;
    // Opacity is no part of the key but is set at each copy, so a fading text keeps one texture:
    // alpha 0.5 with colour.a 200 gives 100.
    SDL_SetTextureAlphaMod(d->texture, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * colour.a));
    SDL_Rect to{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), d->w,
                d->h};  // whole pixels: a plain copy
    SDL_RenderCopy(target, d->texture, nullptr, &to);
}

}  // namespace mirlox
