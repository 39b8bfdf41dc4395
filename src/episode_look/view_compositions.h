#pragma once
// How each view of a package is composed, read once from its art folder's views.json (docs/art.md): the
// picture or the part of a place it shows and the box of every thing it lists, in design units, with the
// variants that change them by what the episode holds. A malformed file or entry costs only what is
// malformed, with one log line each; a view without a composition keeps the automatic layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "episode_runtime/episode_state.h"
#include "episode_runtime/names.h"
#include "platform/display/display_object.h"
#include "platform/log.h"

namespace mirlox {

// Where one thing of a view stands; a way's sign says what kind of way it is and which way it points.
struct ThingPlace {
    ObjId object = 0;
    Rect box;            // design units
    std::string sign;    // a way's kind: path, door, climb, closer, back or skip; empty for anything else
    std::string toward;  // left, right, up, down or ahead; empty for anything but a way
    bool far = false;    // a character far off, which may stand smaller
};

// A condition on what the episode holds.
struct ViewWhen {
    enum class Kind { flag, notFlag, shown, hidden, all } kind = Kind::all;
    std::size_t id = 0;  // the flag or the object
    std::vector<ViewWhen> all;
    bool holds(const EpisodeState& s) const;
};

// A small loop of a picture's life drawn over a view (a cloud drifting, smoke rising, a fire flickering, an
// eye blinking): the look's alone, never tapped, and never outside its box.
struct ViewMotion {
    enum class Kind { drift, bob, flicker, blink, glint };
    static constexpr int ticksPerSecond = 24;  // the episodes' own rate
    static constexpr std::size_t most = 4;     // a view's loops; more are left out with a line
    std::string picture;                       // within the art folder, under motion/
    Rect box;                                  // design units: everything the loop ever covers
    Kind kind = Kind::drift;
    int periodTicks = 240;  // one whole loop
    double span = 0;        // drift and bob: how far the picture travels within the box, in design units

    struct Pose {
        Rect box;  // where the picture stands, in design units
        double alpha = 1;
        friend bool operator==(const Pose& a, const Pose& b) {
            return a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w && a.box.h == b.box.h &&
                   a.alpha == b.alpha;
        }
    };
    // The loop at `ticks` of the game clock, in whole steps (half a design unit, a few shades of opacity),
    // so that a picture at rest between steps asks for no drawing.
    Pose poseAt(std::int64_t ticks) const;
};

// A view's picture and places, or what a variant puts in their stead.
struct ViewPicture {
    std::string file;  // within the art folder ("places/meadow.svg")
    Rect part;         // the box of the picture that fills the design, in the picture's own units
};

struct ViewComposition {
    std::optional<ViewPicture> picture;  // none: a composition whose picture was malformed
    std::vector<ThingPlace> things;
    std::vector<ViewMotion> motion;  // the same in every variant
    struct Variant {
        ViewWhen when;
        std::optional<ViewPicture> picture;  // none: the view's own
        std::vector<ThingPlace> things;      // those it names; the others stay
    };
    std::vector<Variant> variants;
};

// One view as it stands now: the picture and the things' places of the first variant that holds.
struct ComposedView {
    ViewPicture picture;
    std::vector<ThingPlace> things;
    std::vector<ViewMotion> motion;
    const ThingPlace* placeOf(ObjId object) const;
};

class ViewCompositions {
  public:
    ViewCompositions() = default;  // no compositions: every view is laid out automatically
    ViewCompositions(const PackageNames& names, std::string_view text, Log* log);

    const ViewComposition* of(int frame) const;
    std::optional<ComposedView> compose(int frame, const EpisodeState& s) const;
    bool empty() const { return views.empty(); }

    // A view's own picture is drawn over its view box of -160 -10 870 420: the design is its 0 0 550 400.
    static constexpr Rect ownPicturePart{0, 0, 550, 400};

  private:
    std::unordered_map<int, ViewComposition> views;
    // A place's loops by its file, in its own units: every view that shows that part of it has them.
    std::unordered_map<std::string, std::vector<ViewMotion>> placeMotion;
};

}  // namespace mirlox
