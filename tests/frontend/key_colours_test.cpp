// The hotspot key's colours and the walkthrough's mark, as the drawing takes them from role_looks.h: every
// pair told apart under normal vision and under each kind of colour blindness, and each one standing out from
// the grounds it is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/role_looks.h"

namespace mirlox {
namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

double linear(std::uint8_t v) {
    double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec linearRgb(Colour c) { return {linear(c.r), linear(c.g), linear(c.b)}; }

// Full-severity colour blindness, simulated in linear RGB (Machado, Oliveira and Fernandes, 2009).
const Matrix normal = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}
};
const Matrix protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}
};
const Matrix deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}
};
const Matrix tritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}
};

Vec seenWith(const Matrix& m, Vec rgb) {
    Vec out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

// Linear sRGB to CIELAB under D65.
Vec lab(Vec rgb) {
    double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE76(Vec a, Vec b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

double luminance(Colour c) {
    Vec l = linearRgb(c);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double contrast(Colour a, Colour b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Kind {
    const char* name;
    Role role;
};
const Kind kinds[] = {
    {"ways",                   Role::Hotspot},
    {"items",                  Role::Item   },
    {"places to use an item",  Role::Target },
    {"the walkthrough's mark", Role::Hint   },
};

TEST(KeyColours, EveryPairIsFortyApartForEveryEye) {
    struct Eye {
        const char* name;
        const Matrix& m;
    };
    const Eye eyes[] = {
        {"normal vision", normal      },
        {"protanopia",    protanopia  },
        {"deuteranopia",  deuteranopia},
        {"tritanopia",    tritanopia  },
    };
    for (const Eye& eye : eyes)
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            for (std::size_t j = i + 1; j < std::size(kinds); ++j) {
                SCOPED_TRACE(std::string(eye.name) + ": " + kinds[i].name + " and " + kinds[j].name);
                Vec a = lab(seenWith(eye.m, linearRgb(lookOf(kinds[i].role).tint)));
                Vec b = lab(seenWith(eye.m, linearRgb(lookOf(kinds[j].role).tint)));
                EXPECT_GE(deltaE76(a, b), 40);
            }
}

TEST(KeyColours, EachStandsThreeToOneOnTheGroundsItIsDrawnOn) {
    // the plain look's grounds, and the paper rim each frame and ring is drawn with over a pictured scene
    std::vector<Colour> grounds = {palette::stage, palette::paper};
    for (Colour c : palette::backdrops) grounds.push_back(c);
    for (const Kind& kind : kinds)
        for (Colour ground : grounds) {
            SCOPED_TRACE(std::string(kind.name) + " on " + std::to_string(ground.r) + "," +
                         std::to_string(ground.g) + "," + std::to_string(ground.b));
            EXPECT_GE(contrast(lookOf(kind.role).tint, ground), 3);
        }
    // an item's name is written on its token
    EXPECT_GE(contrast(lookOf(Role::Item).tint, lookOf(Role::Item).ink), 4.5);
}

}  // namespace
}  // namespace mirlox
