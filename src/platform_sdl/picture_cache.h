#pragma once
// The pictures of one SDL renderer: each SVG file rasterised at the pixel size it is drawn at and kept as a
// texture, made again only when that size changes. A file that cannot be read or drawn is remembered as
// such, with one log line, and is never tried again.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/log.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace mirlox {

class PictureCache {
  public:
    PictureCache(SDL_Renderer* target, Log& log) : target(target), log(log) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // `file` fitted into `box` keeping its shape, or filling it when `stretch`; false for a file that does
    // not draw.
    bool draw(const std::string& file, const Rect& box, double alpha, bool stretch = false);
    // The part (x, y, w, h of the picture's own units) of `file` filling `box`: its view box narrowed to the
    // part, made at the box's size like any picture.
    bool drawPart(const std::string& file, const Rect& part, const Rect& box, double alpha);
    // Made rasters so far, for tests and the benchmark: the same picture at the same size is made once.
    std::size_t rastersMade() const { return made; }

    // A picture a frame is about to draw, as draw() is given it.
    struct Want {
        std::string file;
        Rect box;
        bool stretch = false;
        Rect part{};  // a part of the picture (drawPart), or empty for the whole
    };
    // Makes the rasters of `wants` that are not made yet, several at once on worker threads (the first frame
    // and the first after a resize need many), so that the draws that follow find them made.
    void prepare(const std::vector<Want>& wants);

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;   // the raster's pixels
        double aspect = 1;  // the file's own width over height
        std::uint64_t lastUsed = 0;
    };
    Picture* rasterAt(const std::string& file, int w, int h);
    // The raster's size for `file` in `box`; nothing for a file that does not draw (said once in the log).
    std::optional<std::pair<int, int>> sizeIn(const std::string& file, const Rect& box, bool stretch);
    // Keeps `raster` (made by a worker, or null when it could not be) as the texture of that file and size.
    Picture* adopt(const std::string& file, int w, int h, SDL_Surface* raster);

    SDL_Renderer* target;
    Log& log;
    std::map<std::tuple<std::string, int, int>, Picture> pictures;  // by file and raster size
    std::map<std::string, double, std::less<>> aspects;  // the files read so far; 0 for a broken one
    std::uint64_t draws = 0;
    std::size_t made = 0;
};

}  // namespace mirlox
