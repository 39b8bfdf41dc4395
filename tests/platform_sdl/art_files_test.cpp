// The art folders as files: every file is named by a manifest, every name has its file, every file is an SVG
// picture that draws something at a small and at a large size, and a missing or broken one falls back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "frontend/art_book.h"
#include "platform_sdl/picture_cache.h"

namespace mirlox {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> svgFilesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "art.json")
            files.insert(fs::weakly_canonical(e.path()));
    return files;
}

bool drawsSomething(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    bool any = false;
    for (int y = 0; y < rgba->h && !any; ++y) {
        auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && !any; ++x) any = row[4 * x + 3] > 0;
    }
    SDL_FreeSurface(rgba);
    return any;
}

TEST(ArtFiles, EveryFileIsNamedEveryNameHasItsFileAndEachDrawsAtTwoSizes) {
    Log log{[](std::string_view line) { ADD_FAILURE() << line; }};
    ArtBook art(MIRLOX_ART_DIR, log);
    std::set<fs::path> named;
    for (const fs::path& f : art.namedFiles()) {
        EXPECT_TRUE(fs::exists(f)) << f << " is named but missing";
        named.insert(fs::weakly_canonical(f));
    }
    for (const char* shellName : {"title",
                                  "cards:1",
                                  "cards:2",
                                  "cards:3",
                                  "cards:4",
                                  "cards:5",
                                  "panels:options",
                                  "panels:howto",
                                  "panels:achievements",
                                  "backdrops:main menu",
                                  "backdrops:about",
                                  "backdrops:selection",
                                  "marks:finished",
                                  "marks:locked",
                                  "strip cell",
                                  "target ring",
                                  "ways:left",
                                  "ways:right",
                                  "ways:up",
                                  "ways:down",
                                  "ways:back",
                                  "ways:door",
                                  "ways:path",
                                  "ways:closer"})
        EXPECT_NE(art.fileFor(std::string("shell:") + shellName), "") << shellName;
    std::set<fs::path> files = svgFilesUnder(MIRLOX_ART_DIR);
    ASSERT_FALSE(files.empty());
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.string());
        EXPECT_TRUE(named.contains(f)) << "no manifest names it";
        EXPECT_EQ(f.extension(), ".svg");
        std::ifstream in(f);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
        EXPECT_NE(text.find("viewBox=\""), std::string::npos);
        EXPECT_NE(text.find("</svg>"), std::string::npos) << "cut short";
        for (int size : {48, 400}) {
            SDL_RWops* rw = SDL_RWFromFile(f.c_str(), "rb");
            ASSERT_TRUE(rw);
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
            SDL_RWclose(rw);
            ASSERT_TRUE(s) << size << ": " << SDL_GetError();
            EXPECT_TRUE(drawsSomething(s)) << "nothing drawn at " << size;
            SDL_FreeSurface(s);
        }
    }
}

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(surface);
    }
};

TEST(PictureCache, AMissingOrBrokenFileFallsBackWithOneLineAndAPictureIsMadeOncePerSize) {
    Canvas canvas;
    std::vector<std::string> lines;
    Log log{[&](std::string_view l) { lines.emplace_back(l); }};
    PictureCache cache(canvas.soft, log);
    fs::path dir = fs::temp_directory_path() / "mirlox_picture_cache_test";
    fs::create_directories(dir);
    std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"";
    std::ofstream(dir / "empty.svg");
    for (const char* bad : {"missing.svg", "broken.svg", "empty.svg"}) {
        SCOPED_TRACE(bad);
        lines.clear();
        std::string file = (dir / bad).string();
        EXPECT_FALSE(cache.draw(file, {0, 0, 50, 50}, 1));
        EXPECT_FALSE(cache.draw(file, {0, 0, 80, 80}, 1));
        EXPECT_EQ(lines.size(), 1u) << "one line for the file, however often it is drawn";
    }
    std::string jar = std::string(MIRLOX_ART_DIR) + "/ep1/items/jar.svg";
    EXPECT_TRUE(cache.draw(jar, {0, 0, 50, 50}, 1));
    EXPECT_TRUE(cache.draw(jar, {100, 100, 50, 50}, 1));
    EXPECT_EQ(cache.rastersMade(), 1u) << "the same size again comes from the cache";
    EXPECT_TRUE(cache.draw(jar, {0, 0, 90, 90}, 1));
    EXPECT_EQ(cache.rastersMade(), 2u) << "a new size is made anew";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mirlox
