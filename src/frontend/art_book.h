#pragma once
// Which picture stands for what: the manifests (`art.json`) of the art folders, read once, and the lookup of
// an object's art name (DisplayObject::art) to a file. The front end draws that file where the name resolves
// and the file draws; everything else keeps the plain look.
//
// Art names, by who sets them:
//   "FOLDER:backdrop:FRAME:AREA"     an episode's scene: the scene's own backdrop, else its area's
//   "FOLDER:object:NAME:FRAME"       an episode object: its picture on that frame, else its own
//   "FOLDER:way:NAME:FROM:TO:SIDE"   a way from scene FROM to scene TO, on the SIDE of the scene it stands
//   "FOLDER:sign:SIGN:TOWARD"        a composed way: the shell's sign of that kind, its arrow pointing TOWARD
//                                    (left, right, up, down, ahead), drawn with the way's words under it
//   "FOLDER:picture:X,Y,W,H:FILE"    a composed view's backdrop: the part X,Y,W,H (the picture's own units)
//                                    of FILE (within the folder) fills the design (views.json, docs/art.md)
//   "FOLDER:motion:FILE"             a view's loop of life: FILE, under the folder's motion/ (views.json)
//   "shell:SECTION:NAME"             the shell's pictures by the shell manifest's sections ("cards:3")
//   "shell:NAME"                     a shell picture with a key of its own ("title", "strip cell")
// The shell's keys are the rows of platform/display/picture_keys.def; code names them by their PictureKey.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/picture_keys.h"
#include "platform/log.h"

namespace mirlox {

class ArtBook {
  public:
    ArtBook() = default;  // no art: every name resolves to nothing
    // Reads `root`/FOLDER/art.json for every folder below `root`; a manifest that cannot be read costs only
    // its folder, with one log line.
    ArtBook(const std::filesystem::path& root, Log& log);

    // The file for an art name; empty when nothing is named for it.
    std::string fileFor(std::string_view art) const;
    std::string fileFor(PictureKey key) const;  // the shell's picture
    // The way sign an art name of a way resolves to; none for anything else, and for a way whose manifest
    // names no sign.
    std::optional<PictureKey> wayKindOf(std::string_view art) const;

    // The part a composed view's backdrop shows of its picture; none for any other art name.
    static std::optional<Rect> partOf(std::string_view art);

    // Whether an art name is a view's loop of life, which is no thing of the screen.
    static bool isMotion(std::string_view art);

    // Where a composed way's sign points ("left"); empty for any other art name.
    static std::string_view signToward(std::string_view art);

    // Where `file` (as fileFor() gives it) lies within the art folder: "ep1/items/jar.svg", the same on every
    // machine.
    std::string inArt(const std::string& file) const;

    // Every file the manifests name, for the art's own checks.
    std::vector<std::filesystem::path> namedFiles() const;
    bool empty() const { return folders.empty(); }

  private:
    struct Folder {
        std::filesystem::path dir;
        std::map<std::string, std::string, std::less<>> areas, scenes, objects;
        // A way's hotspot to the sign its manifest names for it: none where that word names no sign.
        std::map<std::string, std::optional<PictureKey>, std::less<>> ways;
        std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> frames;
        std::map<std::string, std::string, std::less<>> shell;  // "SECTION:NAME" or "NAME" to file
    };
    const Folder* folder(std::string_view name) const;
    std::string in(const Folder& f, const std::string& file) const;

    std::filesystem::path root;
    std::map<std::string, Folder, std::less<>> folders;
};

}  // namespace mirlox
