// The art folders as files: every file is named by a manifest (art.json, or views.json for the places, the
// views' own pictures and the loops of life), every name has its file, every file is an SVG picture that
// draws something at a small and at a large size, and a missing or broken one falls back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "frontend/art_book.h"
#include "platform_sdl/picture_cache.h"

namespace mirlox {
namespace {

namespace fs = std::filesystem;

// views.json, or views-NAME.json for the views of one episode of a package that plays two.
bool isViewsFile(const fs::path& file) {
    const std::string name = file.filename().string();
    return name == "views.json" || (name.starts_with("views-") && name.ends_with(".json"));
}

// Takes in each regular file except the manifests, whatever its extension, so that a stray file of
// another kind still reaches the ".svg" check in the test. The paths are made canonical because
// the test looks them up in a set of named paths, where two spellings of one file would not match.
std::set<fs::path> svgFilesUnder(const fs::path& root) {
    std::set<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "art.json" && !isViewsFile(e.path()))
            files.insert(fs::weakly_canonical(e.path()));
    return files;
}

// The places, the views' own pictures and the loops of life an episode folder's views files name.
std::set<fs::path> namedByViews(const fs::path& root) {
    // Only the folders directly under the root are searched for views files, while svgFilesUnder
    // goes down to any depth. A picture named only by a views file placed deeper would therefore
    // be reported as unnamed.
    std::set<fs::path> files;
    // weakly_canonical accepts a path whose file does not exist, so a name without a file still
    // gets into the set and the test can report it. A name that is not a string is passed over.
    auto add = [&](const fs::path& dir, const nlohmann::json& name) {
        if (name.is_string()) files.insert(fs::weakly_canonical(dir / name.get<std::string>()));
    };
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            if (!isViewsFile(e.path())) continue;
            std::ifstream in(e.path());
            // Malformed JSON makes parse throw, which fails the calling test. The result is const,
            // and indexing a const object by an absent key is not allowed, so each key below is
            // first checked with contains.
            const nlohmann::json j = nlohmann::json::parse(in);
            const fs::path dir = folder.path();
            if (j.contains("places"))
                for (const auto& file : j["places"]) add(dir, file);
            auto addLoops = [&](const nlohmann::json& loops) {
                for (const auto& loop : loops)
                    if (loop.is_object() && loop.contains("picture")) add(dir, loop["picture"]);
            };
            // The file's own "motion" holds several lists of loops, hence the extra level of
            // iteration; the "motion" of a single view, further down, is one such list and goes to
            // addLoops directly.
            if (j.contains("motion"))
                for (const auto& loops : j["motion"]) addLoops(loops);
            // This comes after the places and the loops, so a file without "views" still
            // contributes those.
            if (!j.contains("views")) continue;
            for (const auto& view : j["views"]) {
                if (view.contains("picture")) add(dir, view["picture"]);
                if (view.contains("motion")) addLoops(view["motion"]);
                if (view.contains("variants"))
                    for (const auto& variant : view["variants"])
                        if (variant.contains("picture")) add(dir, variant["picture"]);
            }
        }
    }
    return files;
}

// True as soon as one pixel is not fully transparent; colour does not matter, so black on nothing
// counts as drawn.
bool drawsSomething(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    bool any = false;
    for (int y = 0; y < rgba->h && !any; ++y) {
        // RGBA32 puts the bytes in the order R, G, B, A on any machine, so the alpha of pixel x is
        // byte 4 * x + 3: byte 11 for x = 2. Rows are stepped by pitch, which may be larger than 4
        // * w.
        auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && !any; ++x) any = row[4 * x + 3] > 0;
    }
    SDL_FreeSurface(rgba);
    return any;
}

TEST(ArtFiles, EveryFileIsNamedEveryNameHasItsFileAndEachDrawsAtTwoSizes) {
    // Any line logged while the manifests are read fails the test.
    Log log{[](std::string_view line) { ADD_FAILURE() << line; }};
    ArtBook art(MIRLOX_ART_DIR, log);
    std::set<fs::path> named;
    // The names are gathered from both kinds of manifest first and then compared with the folder,
    // so the check runs both ways: a name without a file fails here, a file without a name fails
    // in the loop over files.
    for (const fs::path& f : art.namedFiles()) {
        EXPECT_TRUE(fs::exists(f)) << f << " is named but missing";
        named.insert(fs::weakly_canonical(f));
    }
    for (const fs::path& f : namedByViews(MIRLOX_ART_DIR)) {
        EXPECT_TRUE(fs::exists(f)) << f << " is named but missing";
        named.insert(f);
    }
    // The checks above cover only what a manifest lists, so an entry left out altogether would
    // pass them. This list pins the names that must be there, each looked up with its prefix, as
    // in "shell:cards:1".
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
    // With no files the loop below would run zero times and the test would pass without checking a
    // picture.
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
            // The loader leaves the stream open, so it is closed by hand, and before the ASSERT,
            // which would return from the test without closing it.
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
            SDL_RWclose(rw);
            ASSERT_TRUE(s) << size << ": " << SDL_GetError();
            EXPECT_TRUE(drawsSomething(s)) << "nothing drawn at " << size;
            SDL_FreeSurface(s);
        }
    }
}

// A software renderer that draws into a surface of its own, so tests can read the pixels back from
// memory. The members are initialised in the order they are declared: the size must come before
// the surface, and the surface before its renderer.
struct Canvas {
    explicit Canvas(int w = 200, int h = 200) : w(w), h(h) {}
    int w, h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        // The renderer goes first because it draws into the surface.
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
    // The opening tag is never closed here, the next file has no content, and "missing.svg" is
    // never written: three different ways to fail.
    std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"";
    std::ofstream(dir / "empty.svg");
    for (const char* bad : {"missing.svg", "broken.svg", "empty.svg"}) {
        SCOPED_TRACE(bad);
        // Cleared for each file, so the count below belongs to that file alone.
        lines.clear();
        std::string file = (dir / bad).string();
        EXPECT_FALSE(cache.draw(file, {0, 0, 50, 50}, 1));
        // Another size than the first draw, so the single log line is shown to be per file and not
        // per size.
        EXPECT_FALSE(cache.draw(file, {0, 0, 80, 80}, 1));
        EXPECT_EQ(lines.size(), 1u) << "one line for the file, however often it is drawn";
    }
    std::string jar = std::string(MIRLOX_ART_DIR) + "/ep1/items/jar.svg";
    EXPECT_TRUE(cache.draw(jar, {0, 0, 50, 50}, 1));
    // Same size at another place: the position must not count as a new picture. The count of 1
    // below also shows that the failed files added nothing to it.
    EXPECT_TRUE(cache.draw(jar, {100, 100, 50, 50}, 1));
    EXPECT_EQ(cache.rastersMade(), 1u) << "the same size again comes from the cache";
    EXPECT_TRUE(cache.draw(jar, {0, 0, 90, 90}, 1));
    EXPECT_EQ(cache.rastersMade(), 2u) << "a new size is made anew";
    fs::remove_all(dir);
}

// A large picture is made in bands of rows on several threads and put together: it must be the picture made
// in one piece, row for row, and the frame's pictures made ahead are not made again when drawn. The picture
// is a stack of stripes of their own colours with edges on no whole pixel (nor on the smoothing's exact
// steps, where either neighbour may take the edge), so that a band a row out of place, or a seam that smooths
// differently, shows.
TEST(PictureCache, APictureMadeInBandsAndAheadIsThePictureMadeWhole) {
    const int w = 1100, h = 800;
    Log log{[](std::string_view line) { ADD_FAILURE() << line; }};
    fs::path dir = fs::temp_directory_path() / "mirlox_picture_bands_test";
    fs::create_directories(dir);
    const std::string stripes = (dir / "stripes.svg").string();
    {
        std::ofstream out(stripes);
        out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 550 400\" width=\"550\" "
               "height=\"400\">\n";
        // The drawing is shown at twice its own size, so the edge at 10.7321 falls at 21.4642
        // pixels, between two rows. The fill of stripe 1 comes out as #10703F, that of stripe 0 as
        // #00000F; the colours repeat after 16 stripes, so neighbours always differ.
        for (int i = 0; i < 37; ++i)
            out << "<rect x=\"" << i % 5 << ".3\" y=\"" << i * 10.7321
                << "\" width=\"540\" height=\"10.7321\" fill=\"#"
                << "0123456789ABCDEF"[i % 16] << '0' << "0123456789ABCDEF"[(i * 7) % 16] << "0"
                << "0123456789ABCDEF"[(i * 3) % 16] << "F\"/>\n";
        out << "</svg>\n";
    }
    const std::string title = std::string(MIRLOX_ART_DIR) + "/shell/title.svg";
    const std::string jar = std::string(MIRLOX_ART_DIR) + "/ep1/items/jar.svg";
    Canvas banded(w, h);
    PictureCache cache(banded.soft, log);
    // Runs before anything is drawn, so the count of 3 is one raster for each entry. The draw that
    // follows repeats the path, size and flag of the first entry, and must find it ready.
    cache.prepare({
        {stripes, {0, 0, w, h}, true},
        {title,       {100, 50, 800, 120}              },
        {jar,       {0, 0, 60, 60}  }
    });
    EXPECT_EQ(cache.rastersMade(), 3u);
    ASSERT_TRUE(cache.draw(stripes, {0, 0, w, h}, 1, true));
    EXPECT_EQ(cache.rastersMade(), 3u) << "made ahead, drawn from the cache";
    // A renderer may hold its commands back; presenting carries them out, so the surface has its
    // pixels before they are compared.
    SDL_RenderPresent(banded.soft);

    // The reference: the same file rasterised by one call at full size, then copied to a second
    // canvas of the same kind, so that both pictures go through the same blending.
    SDL_RWops* rw = SDL_RWFromFile(stripes.c_str(), "rb");
    ASSERT_TRUE(rw);
    SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    ASSERT_TRUE(whole);
    Canvas once(w, h);
    SDL_Texture* t = SDL_CreateTextureFromSurface(once.soft, whole);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(once.soft, t, nullptr, nullptr);
    SDL_RenderPresent(once.soft);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(whole);

    // worstRow stays -1 when no byte differs; otherwise it names the first row with the largest
    // difference, which helps to find a bad seam.
    int worst = 0, worstRow = -1;
    for (int y = 0; y < h; ++y) {
        auto* a = static_cast<const Uint8*>(banded.surface->pixels) + y * banded.surface->pitch;
        auto* b = static_cast<const Uint8*>(once.surface->pixels) + y * once.surface->pitch;
        // Goes through the bytes of a row, four to a pixel, so each channel is compared by itself,
        // alpha included.
        for (int x = 0; x < 4 * w; ++x)
            if (std::abs(a[x] - b[x]) > worst) worst = std::abs(a[x] - b[x]), worstRow = y;
    }
    // Allows for rounding only. Stripes 0 and 1 are 112 apart in green, so a row taken from the
    // wrong side of their edge goes far beyond 2.
    EXPECT_LE(worst, 2) << "on row " << worstRow;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mirlox
