// Every thing a package shows has its picture in the package's art folder: each area, each held item, and
// each pickup, use target and prop on the frames where it is one.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "episode_look/look_tables.h"
#include "frontend/art_book.h"
#include "package_table.h"
#include "platform/display/picture_keys.h"

namespace mirlox {
namespace {

// Looks up a picture in the art book for whatever a package can show, building the same kind of
// key for each: folder, kind, name and frame. The package table supplies the parameter, so each
// test runs once per package. Members are initialised from top to bottom: content and look read p,
// and art takes log, so their order must stay.
struct PackageArt : ::testing::TestWithParam<Package> {
    const Package& p = GetParam();
    const PackageContent content = p.content();
    const PackageLook look = p.look();
    // A line logged through this log fails the running test, even when the lookup itself returns a
    // file.
    Log log{[](std::string_view line) { ADD_FAILURE() << line; }};
    const ArtBook art{MIRLOX_ART_DIR, log};

    std::string folder() const { return std::string(look.artFolder); }
    std::string nameOf(ObjId id) const { return std::string(content.names.objects[id].name); }
    std::string pictureOf(ObjId id, int frame) const {
        return art.fileFor(folder() + ":object:" + nameOf(id) + ":" + std::to_string(frame));
    }
};

TEST_P(PackageArt, EveryAreaItemTargetAndPropHasAPicture) {
    ASSERT_FALSE(look.artFolder.empty());
    for (const rules::Area& area : content.areas)
        EXPECT_NE(art.fileFor(folder() + ":backdrop:0:" + std::string(area.name)), "") << area.name;
    for (std::size_t i = 0; i < content.names.objects.size(); ++i) {
        const ObjectInfo& o = content.names.objects[i];
        // Slots and props are checked on the first frame of their first range only; other frames
        // count when a role row names them.
        if (o.kind == ObjectKind::slot || o.kind == ObjectKind::prop) {
            EXPECT_NE(pictureOf(static_cast<ObjId>(i), o.ranges.at[0].first), "") << o.name;
        }
    }
    for (const RoleRow& row : look.roles) {
        // Hotspots need no picture of their own here, and slots were covered by the loop above.
        if (row.role == Role::Hotspot || row.role == Role::Slot) continue;
        const Ranges& ranges = content.names.objects[row.object].ranges;
        // Frame 0 in a row means none was given, so the first frame of the object's first range
        // stands in.
        int frame = row.frame ? row.frame : ranges.at[0].first;
        EXPECT_NE(pictureOf(row.object, frame), "") << nameOf(row.object) << " on " << frame;
    }
}

// A picture named on a frame is that frame's; elsewhere the object's own picture stands.
TEST_P(PackageArt, EveryPickupOfTheRulesHasItsItemsPicture) {
    for (const rules::PickupRule& rule : content.pickups) {
        const Ranges& ranges = content.names.objects[rule.button.id].ranges;
        int frame = rule.frame ? rule.frame : ranges.at[0].first;
        EXPECT_NE(pictureOf(rule.button.id, frame), "") << rule.handler;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, PackageArt, ::testing::ValuesIn(packages()), packageName);

// The shell's manifest names exactly the keys of picture_keys.def ("SECTION:NAME" for a section's entry), and
// each has its file.
TEST(ShellArt, TheManifestAndThePictureKeysNameTheSamePictures) {
    std::ifstream in(std::string(MIRLOX_ART_DIR) + "/shell/art.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    std::set<std::string> inManifest;
    // Sections are flattened one level: an object A holding B becomes "A:B", the form the key list
    // uses.
    for (auto& [key, value] : manifest.items()) {
        if (value.is_string()) inManifest.insert(key);
        if (value.is_object())
            for (auto& [name, file] : value.items()) inManifest.insert(key + ":" + name);
    }
    std::set<std::string> inList(pictureKeys.begin(), pictureKeys.end());
    // A set drops repeats, so a smaller size than the list's means a key was written twice.
    EXPECT_EQ(inList.size(), pictureKeys.size()) << "a key is listed twice";
    for (const std::string& key : inManifest)
        EXPECT_TRUE(inList.contains(key)) << key << " has no PictureKey";
    for (const std::string& key : inList)
        EXPECT_TRUE(inManifest.contains(key)) << key << " is not in the manifest";

    Log log{[](std::string_view line) { ADD_FAILURE() << line; }};
    const ArtBook art{MIRLOX_ART_DIR, log};
    // The index is cast to PictureKey, so the list must keep the order of the enum.
    for (std::size_t i = 0; i < pictureKeys.size(); ++i) {
        SCOPED_TRACE(pictureKeys[i]);
        auto key = static_cast<PictureKey>(i);
        EXPECT_NE(art.fileFor(key), "");
        EXPECT_EQ(art.fileFor(artName(key)), art.fileFor(key))
            << "the art name the shell sets finds the same file";
    }
}

}  // namespace
}  // namespace mirlox
