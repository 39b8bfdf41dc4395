#include "picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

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

// The whole file; nothing when it cannot be read.
std::optional<std::string> textOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return std::nullopt;
    return text.str();
}

// The SVG text rasterised at w by h pixels; null when it cannot be. Safe on any thread.
SDL_Surface* rasterise(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raster = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return raster;
}

// The same picture with its view box narrowed to (x, y, w, h) of its own units, everything inside left as it
// is; `end` is where the root's opening tag ends.
std::string narrowed(const std::string& text, std::size_t end, double x, double y, double w, double h) {
    std::ostringstream root;
    root.precision(17);
    root << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << x << ' ' << y << ' ' << w << ' ' << h
         << "\" width=\"" << w << "\" height=\"" << h << "\" preserveAspectRatio=\"none\"";
    return root.str() + text.substr(end);
}

// The root's view box and where its opening tag ends; nothing when it has none.
std::optional<std::pair<Rect, std::size_t>> viewBoxOf(const std::string& text) {
    auto at = text.find("<svg");
    auto end = at == std::string::npos ? at : text.find('>', at);
    auto v = at == std::string::npos ? at : text.find("viewBox=\"", at);
    if (end == std::string::npos || v == std::string::npos || v > end) return std::nullopt;
    Rect box;
    std::istringstream in(text.substr(v + 9));
    if (!(in >> box.x >> box.y >> box.w >> box.h) || box.empty()) return std::nullopt;
    return std::make_pair(box, end);
}

// The same picture with its view cut to the rows `top` to `top + rows` of an h pixels high raster. Empty
// when the root has no view box.
std::string rowsOf(const std::string& text, int h, int top, int rows) {
    auto view = viewBoxOf(text);
    if (!view) return {};
    const auto& [box, end] = *view;
    const double unitsPerRow = box.h / h;
    return narrowed(text, end, box.x, box.y + top * unitsPerRow, box.w, rows * unitsPerRow);
}

// A part of a picture is cached under the file's name, a line break and the part: "FILE\nX Y W H".
std::string partKey(const std::string& file, const Rect& part) {
    std::ostringstream key;
    key.precision(17);
    key << file << '\n' << part.x << ' ' << part.y << ' ' << part.w << ' ' << part.h;
    return key.str();
}

// The SVG text a cache key stands for: the file's, or for a part the file's with its view narrowed to it.
std::optional<std::string> sourceOf(const std::string& key) {
    auto cut = key.find('\n');
    if (cut == std::string::npos) return textOf(key);
    auto text = textOf(key.substr(0, cut));
    Rect part;
    std::istringstream in(key.substr(cut + 1));
    if (!text || !(in >> part.x >> part.y >> part.w >> part.h)) return std::nullopt;
    auto view = viewBoxOf(*text);
    if (!view) return std::nullopt;
    return narrowed(*text, view->second, part.x, part.y, part.w, part.h);
}

// One piece of work: a whole raster, or a band of rows of a large one.
struct Piece {
    std::size_t picture;
    int top, rows;
    SDL_Surface* raster = nullptr;
};

// Each missing picture's raster, a large one made in bands side by side: a backdrop filling a big window is
// most of a first frame's time when made by one thread. Null where a picture cannot be made.
std::vector<SDL_Surface*> rasteriseAll(const std::vector<std::tuple<std::string, int, int>>& missing) {
    const std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> texts(missing.size());
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const auto& [file, w, h] = missing[i];
        texts[i] = sourceOf(file).value_or(std::string());
        // Bands only for a picture drawn in its own shape (a backdrop): it comes out as made whole but for
        // an edge's smoothing a fifth of a pixel apart here and there.
        constexpr int bandRows = 96, largePixels = 300'000;
        int bands = w * h < largePixels ? 1 : std::clamp(h / bandRows, 1, static_cast<int>(workers));
        const double shape = aspectOf(texts[i]);
        if (shape <= 0 || std::abs(w / (h * shape) - 1) > 0.01 || rowsOf(texts[i], h, 0, h).empty())
            bands = 1;
        for (int b = 0; b < bands; ++b) {
            int top = h * b / bands, next = h * (b + 1) / bands;
            pieces.push_back({i, top, next - top});
        }
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k; (k = next++) < pieces.size();) {
            Piece& piece = pieces[k];
            const auto& [file, w, h] = missing[piece.picture];
            piece.raster = piece.rows == h ? rasterise(texts[piece.picture], w, h)
                                           : rasterise(rowsOf(texts[piece.picture], h, piece.top, piece.rows),
                                                       w, piece.rows);
        }
    };
    std::vector<std::thread> team;
    for (std::size_t t = 1; t < std::min(workers, pieces.size()); ++t) team.emplace_back(work);
    work();  // this thread takes its share too
    for (auto& t : team) t.join();

    std::vector<SDL_Surface*> rasters(missing.size(), nullptr);
    for (std::size_t k = 0; k < pieces.size();) {
        const std::size_t picture = pieces[k].picture;
        const auto& [file, w, h] = missing[picture];
        std::size_t end = k;
        bool whole = true;
        while (end < pieces.size() && pieces[end].picture == picture) whole = whole && pieces[end++].raster;
        if (end == k + 1) {
            rasters[picture] = pieces[k].raster;
        } else if (whole) {
            // the bands one under the other, row for row
            SDL_Surface* first = pieces[k].raster;
            SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, first->format->format);
            for (std::size_t b = k; all && b < end; ++b) {
                SDL_Surface* band = pieces[b].raster;
                if (band->w != w || band->h != pieces[b].rows ||
                    band->format->format != first->format->format) {
                    SDL_FreeSurface(all);
                    all = nullptr;
                    break;
                }
                for (int row = 0; row < band->h; ++row)
                    std::memcpy(static_cast<char*>(all->pixels) + (pieces[b].top + row) * all->pitch,
                                static_cast<const char*>(band->pixels) + row * band->pitch,
                                static_cast<std::size_t>(w) * 4);
            }
            rasters[picture] = all ? all : rasterise(texts[picture], w, h);
        } else {
            rasters[picture] = rasterise(texts[picture], w, h);  // as one raster, to say why it fails
        }
        if (end > k + 1)
            for (std::size_t b = k; b < end; ++b)
                if (pieces[b].raster) SDL_FreeSurface(pieces[b].raster);
        k = end;
    }
    return rasters;
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [key, p] : pictures)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

PictureCache::Picture* PictureCache::rasterAt(const std::string& file, int w, int h) {
    if (auto it = pictures.find(std::make_tuple(file, w, h)); it != pictures.end())
        return it->second.texture ? &it->second : nullptr;
    return adopt(file, w, h, rasteriseAll({std::make_tuple(file, w, h)}).front());
}

PictureCache::Picture* PictureCache::adopt(const std::string& file, int w, int h, SDL_Surface* raw) {
    Surface raster(raw);
    if (pictures.size() >= keptPictures)
        std::erase_if(pictures,
                      [&](const auto& kv) { return kv.second.lastUsed + keptPictures / 2 < draws; });
    Picture& p = pictures[std::make_tuple(file, w, h)];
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

std::optional<std::pair<int, int>> PictureCache::sizeIn(const std::string& file, const Rect& box,
                                                        bool stretch) {
    auto known = aspects.find(file);
    if (known == aspects.end()) {
        auto text = sourceOf(file);
        double aspect = text ? aspectOf(*text) : 0;
        if (aspect <= 0) log.line("art: " + file + " is missing or no SVG picture; drawn plain");
        known = aspects.emplace(file, aspect).first;
    }
    if (known->second <= 0) return std::nullopt;
    double aspect = known->second, w = box.w, h = box.h;
    if (!stretch) {
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
    }
    return std::make_pair(std::max(1, static_cast<int>(std::lround(w))),
                          std::max(1, static_cast<int>(std::lround(h))));
}

void PictureCache::prepare(const std::vector<Want>& wants) {
    std::vector<std::tuple<std::string, int, int>> missing;
    for (const Want& want : wants) {
        if (want.box.empty()) continue;
        const std::string file = want.part.empty() ? want.file : partKey(want.file, want.part);
        auto size = sizeIn(file, want.box, want.stretch);
        if (!size) continue;
        auto key = std::make_tuple(file, size->first, size->second);
        if (!pictures.count(key) && std::find(missing.begin(), missing.end(), key) == missing.end())
            missing.push_back(std::move(key));
    }
    if (missing.empty()) return;
    std::vector<SDL_Surface*> rasters = rasteriseAll(missing);
    // textures belong to the renderer's thread: they are made here, in the order the frame wants them
    for (std::size_t i = 0; i < missing.size(); ++i)
        adopt(std::get<0>(missing[i]), std::get<1>(missing[i]), std::get<2>(missing[i]), rasters[i]);
}

bool PictureCache::drawPart(const std::string& file, const Rect& part, const Rect& box, double alpha) {
    return !part.empty() && draw(partKey(file, part), box, alpha, true);
}

bool PictureCache::draw(const std::string& file, const Rect& box, double alpha, bool stretch) {
    if (alpha <= 0 || box.empty()) return true;
    auto size = sizeIn(file, box, stretch);
    if (!size) return false;
    auto [pw, ph] = *size;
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
