/*
 * Finds the picture file for an art name such as "folder:object:name:frame", or for a picture key.
 * The constructor reads the art.json of each folder under the root into tables, and later calls
 * only look things up there. An empty string means that no picture is known, and it passes through
 * the helpers unchanged, so that one lookup can fall back on the next. The "shell" folder is
 * special: its table holds the pictures for the keys, and the signs of the other folders' ways are
 * found through it.
 */
#include "art_book.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace mirlox {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// A missing or misshapen table leaves the target as it was, and values that are not strings are
// skipped. A name already in the target keeps its first file, as emplace does not overwrite.
void readTable(const nlohmann::json& j, const char* key, Table& into) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    for (auto& [name, file] : it->items())
        if (file.is_string()) into.emplace(name, file.get<std::string>());
}

// The art name split at its colons; the last part keeps any colons of its own (an area's name has none).
std::vector<std::string_view> partsOf(std::string_view art, std::size_t count) {
    std::vector<std::string_view> parts;
    // With a count of 3, "a:b:c:d" gives "a", "b" and "c:d". A shorter name gives fewer parts,
    // which is why callers check the size before indexing. The parts are views into the art name
    // and must not outlive it.
    while (parts.size() + 1 < count) {
        auto at = art.find(':');
        if (at == std::string_view::npos) break;
        parts.push_back(art.substr(0, at));
        art.remove_prefix(at + 1);
    }
    parts.push_back(art);
    return parts;
}

// The sign each way of an episode's manifest names; a word that names no sign is logged, and that way keeps
// the plain look.
void readWays(const nlohmann::json& j, const std::filesystem::path& manifest, Log& log,
              std::map<std::string, std::optional<PictureKey>, std::less<>>& into) {
    Table words;
    readTable(j, "ways", words);
    for (auto& [hotspot, word] : words) {
        if (word.empty()) continue;  // no word of its own: the sign comes from where the way leads
        std::optional<PictureKey> sign = waySignNamed(word);
        if (!sign)
            log.line("art: " + manifest.string() + " gives the way " + hotspot + " the sign \"" + word +
                     "\", which is no way sign; it is drawn plain");
        // An unknown word is stored as an empty sign on purpose: wayKindOf() finds the entry and
        // stops there. A way left out of the table, as with an empty word, goes on to the rules
        // about scenes.
        into.emplace(hotspot, sign);
    }
}

std::string found(const Table& t, std::string_view key) {
    auto it = t.find(key);
    return it == t.end() ? std::string() : it->second;
}

}  // namespace

ArtBook::ArtBook(const std::filesystem::path& root, Log& log) : root(root) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        if (!entry.is_directory(ec)) continue;
        auto manifest = entry.path() / "art.json";
        std::ifstream in(manifest);
        // Parsing is told not to throw, so broken JSON comes back as a discarded value, and a bad
        // manifest costs only its own folder.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!in || j.is_discarded() || !j.is_object()) {
            log.line("art: " + manifest.string() + " cannot be read; its pictures are drawn plain");
            continue;
        }
        Folder f;
        f.dir = entry.path();
        readTable(j, "areas", f.areas);
        readTable(j, "scenes", f.scenes);
        readTable(j, "objects", f.objects);
        if (auto fr = j.find("frames"); fr != j.end() && fr->is_object())
            for (auto& [name, byFrame] : fr->items()) readTable(fr.value(), name.c_str(), f.frames[name]);
        // Flattens the manifest into one table: a string at the top keeps its key, and one inside
        // an object gets "key:name", so the entry "left" under "ways" becomes "ways:left". The
        // frames are nested one level deeper and are left out.
        for (auto& [key, value] : j.items()) {
            if (value.is_string()) f.shell.emplace(key, value.get<std::string>());
            if (value.is_object() && key != "frames")
                for (auto& [name, file] : value.items())
                    if (file.is_string()) f.shell.emplace(key + ":" + name, file.get<std::string>());
        }
        // the shell's own "ways" are the signs' pictures, not an episode's ways
        if (entry.path().filename() != "shell") readWays(j, manifest, log, f.ways);
        folders.emplace(entry.path().filename().string(), std::move(f));
    }
    if (ec) log.line("art: " + root.string() + " cannot be read; the game is drawn plain");
}

const ArtBook::Folder* ArtBook::folder(std::string_view name) const {
    auto it = folders.find(name);
    return it == folders.end() ? nullptr : &it->second;
}

std::string ArtBook::in(const Folder& f, const std::string& file) const {
    return file.empty() ? std::string() : (f.dir / file).string();
}

std::optional<PictureKey> ArtBook::wayKindOf(std::string_view art) const {
    auto p = partsOf(art, 6);
    if (p.size() != 6 || p[1] != "way") return {};
    const Folder* f = folder(p[0]);
    if (!f) return {};
    if (auto it = f->ways.find(p[2]); it != f->ways.end()) return it->second;  // the manifest's own word wins
    // A scene counts as a close-up when it has a picture of its own in the "scenes" table. If 20
    // is listed there and 10 is not, the way from 10 to 20 is a step closer and the way from 20 to
    // 10 leads back. When both or neither are listed, the word in the last part of the art name
    // decides. The test for "0" comes before these, so it wins even from a close-up.
    bool closeUpFrom = f->scenes.contains(p[3]), closeUpTo = f->scenes.contains(p[4]);
    if (p[4] == "0") return PictureKey::wayPath;  // on into what comes next
    if (p[3] == p[4] || (closeUpTo && !closeUpFrom)) return PictureKey::wayCloser;
    if (closeUpFrom && !closeUpTo) return PictureKey::wayBack;
    return waySignNamed(p[5]);
}

std::string ArtBook::fileFor(PictureKey key) const {
    const Folder* shell = folder("shell");
    return shell ? in(*shell, found(shell->shell, manifestKey(key))) : std::string();
}

std::string ArtBook::fileFor(std::string_view art) const {
    auto kind = partsOf(art, 3);
    if (kind.size() < 2) return {};
    const Folder* f = folder(kind[0]);
    if (!f) return {};
    // Cuts off "shell:", six characters, and keeps any later colons, as the flattened keys hold
    // them too. The size check above guarantees that the first colon is there.
    if (kind[0] == "shell") return in(*f, found(f->shell, art.substr(6)));
    if (kind[1] == "sign") {
        auto p = partsOf(art, 4);
        std::optional<PictureKey> sign = p.size() == 4 ? waySignNamed(p[2]) : std::nullopt;
        return sign ? fileFor(*sign) : std::string();
    }
    if (kind[1] == "picture") {
        auto p = partsOf(art, 4);
        return p.size() == 4 && partOf(art) ? in(*f, std::string(p[3])) : std::string();
    }
    if (kind[1] == "motion") {  // a view's loop of life: a file of the folder's motion/ alone
        std::string_view file = kind.size() == 3 ? kind[2] : std::string_view();
        // Art names of this kind carry the file itself, with no manifest entry to check it
        // against. "motion/a.webm" passes, while "motion/../a.webm", a backslash or a missing
        // third part gives an empty string.
        bool plain = file.starts_with("motion/") && file.find("..") == std::string_view::npos &&
                     file.find('\\') == std::string_view::npos;
        return plain ? in(*f, std::string(file)) : std::string();
    }
    if (kind[1] == "backdrop") {
        auto p = partsOf(art, 4);
        if (p.size() != 4) return {};
        std::string file = found(f->scenes, p[2]);
        // The scene's own picture comes first, and the area's picture is used only when the scene
        // has none.
        return in(*f, file.empty() ? found(f->areas, p[3]) : file);
    }
    if (kind[1] == "object") {
        auto p = partsOf(art, 4);
        if (p.size() != 4) return {};
        // A picture for this very frame wins; without one, the object's general picture is used.
        if (auto it = f->frames.find(p[2]); it != f->frames.end())
            if (std::string file = found(it->second, p[3]); !file.empty()) return in(*f, file);
        return in(*f, found(f->objects, p[2]));
    }
    if (kind[1] == "way") {
        auto p = partsOf(art, 6);
        if (p.size() != 6) return {};
        // a way that is a thing or a character has a picture of its own
        std::string own =
            fileFor(std::string(p[0]) + ":object:" + std::string(p[2]) + ":" + std::string(p[3]));
        // The way is first looked up as an object, with its fourth part in the place of the frame,
        // and only then gets a sign from the shell.
        if (!own.empty()) return own;
        std::optional<PictureKey> sign = wayKindOf(art);
        return sign ? fileFor(*sign) : std::string();
    }
    return {};
}

bool ArtBook::isMotion(std::string_view art) {
    auto p = partsOf(art, 3);
    return p.size() == 3 && p[1] == "motion";
}

// Gives the last part of a sign's name, which fileFor() does not use to pick the picture. The view
// points into the caller's string.
std::string_view ArtBook::signToward(std::string_view art) {
    auto p = partsOf(art, 4);
    return p.size() == 4 && p[1] == "sign" ? p[3] : std::string_view();
}

std::optional<Rect> ArtBook::partOf(std::string_view art) {
    auto p = partsOf(art, 4);
    if (p.size() != 4 || p[1] != "picture") return std::nullopt;
    Rect r;
    char comma1 = 0, comma2 = 0, comma3 = 0;
    std::istringstream in{std::string(p[2])};
    // Reading a char accepts any character, so the commas are checked afterwards. "10,20,30,40"
    // gives x 10, y 20, w 30 and h 40; "10;20;30;40" and an empty rectangle give nothing.
    if (!(in >> r.x >> comma1 >> r.y >> comma2 >> r.w >> comma3 >> r.h) || comma1 != ',' || comma2 != ',' ||
        comma3 != ',' || r.empty())
        return std::nullopt;
    return r;
}

std::string ArtBook::inArt(const std::string& file) const {
    // Works on the text of the paths alone and gives forward slashes: with the root "art",
    // "art/x/a.png" becomes "x/a.png".
    return std::filesystem::path(file).lexically_relative(root).generic_string();
}

std::vector<std::filesystem::path> ArtBook::namedFiles() const {
    std::vector<std::filesystem::path> files;
    auto add = [&](const Folder& f, const Table& t) {
        for (auto& [name, file] : t) files.push_back(f.dir / file);
    };
    for (auto& [name, f] : folders) {
        // The shell's flattened table already holds what its areas, scenes and objects name, so
        // adding those as well would list files twice. The ways of other folders are left out
        // because they hold signs, not files.
        if (name == "shell") {
            add(f, f.shell);
            continue;
        }
        add(f, f.areas);
        add(f, f.scenes);
        add(f, f.objects);
        for (auto& [object, byFrame] : f.frames) add(f, byFrame);
    }
    return files;
}

}  // namespace mirlox
