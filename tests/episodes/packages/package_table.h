#pragma once
// The four episode packages, with what their shared tests need to know of each: the table those tests run
// over.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "episode_look/look_rows.h"
#include "episode_runtime/package.h"
#include "episodes/package_run.h"

namespace mirlox {

// A package on a machine, addressed by the plain ids of its names.
using AnyRun = PackageRun<ObjId, FlagId>;

template <ObjectName O>
constexpr ObjId id(O o) {
    return static_cast<ObjId>(o);
}

struct SavedAt {
    SavedName name;
    std::vector<std::size_t> at;  // its positions in the stored list
};

struct CaptionAt {
    int frame;
    bool captioned;
};

inline constexpr int unchecked = -2;

struct RoleAt {
    ObjId object;
    int frame;
    Role role;
    int item = unchecked;  // the slot the look names for it, -1 for none
};

// A tap of a walkthrough and the scene where the timeline comes to rest after it.
struct PlayStep {
    ObjId tap;
    int rest;
};

// A whole play in a valid order, started with the part selector's `part`, up to the finish frame `end`.
struct Play {
    std::string_view part;
    int end;
    std::vector<PlayStep> steps;
    bool restsAsWalkedIn = true;  // where it rests it offers the taps a walk into the scene offers
};

struct Package {
    std::string_view name;
    PackageContent (*content)();
    PackageLook (*look)();         // the captions, item names and roles the window reads
    std::string_view part;         // the part selector's value a play starts with
    int slotsOnlyFrame;            // a frame that holds nothing but the slots
    std::vector<Play> (*plays)();  // the walkthroughs of the package's own tests

    // The stored list, written by a play of `savedPart` into `store`.
    std::string_view savedPart;
    std::string_view store;
    std::size_t savedSize;
    std::vector<SavedAt> saved;

    std::size_t pickups;        // handlers
    std::size_t itemsPickedUp;  // slots the handlers show
    int stopScenes;             // scene rules that stop

    // What the window reads.
    std::vector<CaptionAt> captions;
    int targets;                                  // cases that take the item of a slot
    int pickupsInCases;                           // cases that give an item, hiding the button they answer
    std::vector<RoleAt> waysThatTakeAnItem = {};  // cases that take an item on a way elsewhere: no use of it
    std::vector<RoleAt> roles;
};

std::vector<Package> packages();

// Tests named and printed after the package ("np1").
inline void PrintTo(const Package& p, std::ostream* os) { *os << p.name; }
inline std::string packageName(const ::testing::TestParamInfo<Package>& info) {
    return std::string(info.param.name);
}

}  // namespace mirlox
