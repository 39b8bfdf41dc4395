// png_check W H FILE...: every picture is W by H pixels and shows something (more than a few colours).
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

// Checks each named picture by decoding it to RGB with libpng, then comparing its size and
// counting its distinct colours. A bad file is reported and counted but doesn't stop the rest; the
// exit status is 0 if all pass, 1 if some fail, 2 for too few arguments.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: png_check W H FILE...\n");
        return 2;
    }
    unsigned w = static_cast<unsigned>(std::atoi(argv[1])), h = static_cast<unsigned>(std::atoi(argv[2]));
    int bad = 0;
    for (int i = 3; i < argc; ++i) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::vector<unsigned char> pixels;
        if (png_image_begin_read_from_file(&image, argv[i])) {
            image.format = PNG_FORMAT_RGB;
            pixels.resize(PNG_IMAGE_SIZE(image));
            // An emptied buffer marks a failed decode, so it shares the report below with a file
            // that couldn't be opened.
            if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
        }
        if (pixels.empty()) {
            std::printf("%s: not a picture (%s)\n", argv[i], image.message);
            ++bad;
            continue;
        }
        std::set<unsigned> colours;
        // Stops at 1000 colours to bound the set; the report then prints "1000+".
        for (std::size_t p = 0; p + 2 < pixels.size() && colours.size() < 1000; p += 3)
            colours.insert(pixels[p] << 16 | pixels[p + 1] << 8 | pixels[p + 2]);
        // Three colours still count as blank, four pass.
        bool ok = image.width == w && image.height == h && colours.size() >= 4;
        std::printf("%s: %ux%u, %zu%s colours%s\n", argv[i], image.width, image.height, colours.size(),
                    colours.size() >= 1000 ? "+" : "", ok ? "" : "  <- wrong size or blank");
        bad += !ok;
    }
    return bad ? 1 : 0;
}
