#include "episode_look/view_compositions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace mirlox {

namespace {

using Json = nlohmann::json;

constexpr std::array signs{"path", "door", "climb", "closer", "back", "skip"};
constexpr std::array directions{"left", "right", "up", "down", "ahead"};

template <std::size_t N>
bool oneOf(const std::string& word, const std::array<const char*, N>& words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

// Reads one views.json, saying in the log what it leaves out and why.
struct Reader {
    const PackageNames& names;
    Log* log;
    std::unordered_map<std::string, std::string> places;

    void say(const std::string& what) const {
        if (log) log->line("look: views.json: " + what);
    }

    std::optional<std::size_t> objectNamed(const std::string& name) const {
        for (std::size_t i = 0; i < names.objects.size(); ++i)
            if (names.objects[i].name == name) return i;
        return std::nullopt;
    }
    std::optional<std::size_t> flagNamed(const std::string& name) const {
        for (std::size_t i = 0; i < names.flags.size(); ++i)
            if (names.flags[i] == name) return i;
        return std::nullopt;
    }

    static std::optional<Rect> boxOf(const Json& j) {
        if (!j.is_array() || j.size() != 4) return std::nullopt;
        for (const Json& v : j)
            if (!v.is_number()) return std::nullopt;
        Rect r{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
        return r.empty() ? std::nullopt : std::optional<Rect>(r);
    }

    std::optional<ViewWhen> whenOf(const Json& j, const std::string& where) const {
        if (!j.is_object() || j.size() != 1) {
            say(where + ": a when is one of flag, not, shown, hidden or all");
            return std::nullopt;
        }
        auto [key, value] = *j.items().begin();
        ViewWhen w;
        if (key == "all" && value.is_array()) {
            for (const Json& part : value) {
                auto inner = whenOf(part, where);
                if (!inner) return std::nullopt;
                w.all.push_back(std::move(*inner));
            }
            return w;
        }
        if (!value.is_string()) {
            say(where + ": the when's " + key + " names no flag or object");
            return std::nullopt;
        }
        const std::string name = value.get<std::string>();
        bool flag = key == "flag" || key == "not", object = key == "shown" || key == "hidden";
        std::optional<std::size_t> id = flag ? flagNamed(name) : object ? objectNamed(name) : std::nullopt;
        if (!id) {
            say(where + ": the when " + key + " \"" + name + "\" names no " + (object ? "object" : "flag") +
                " of the episode");
            return std::nullopt;
        }
        w.id = *id;
        w.kind = key == "flag"    ? ViewWhen::Kind::flag
                 : key == "not"   ? ViewWhen::Kind::notFlag
                 : key == "shown" ? ViewWhen::Kind::shown
                                  : ViewWhen::Kind::hidden;
        return w;
    }

    // The picture a view or a variant names; nothing when it names none. `bad` is set where it is malformed.
    std::optional<ViewPicture> pictureOf(const Json& j, const std::string& where, bool& bad) const {
        auto place = j.find("place");
        auto own = j.find("picture");
        if (place != j.end()) {
            auto part = j.find("part");
            std::optional<Rect> box = part == j.end() ? std::nullopt : boxOf(*part);
            auto file = place->is_string() ? places.find(place->get<std::string>()) : places.end();
            if (file == places.end() || !box) {
                say(where + ": its place is no place of the file's places, or its part no [x, y, w, h]");
                bad = true;
                return std::nullopt;
            }
            return ViewPicture{file->second, *box};
        }
        if (own != j.end()) {
            if (!own->is_string() || own->get<std::string>().empty()) {
                say(where + ": its picture is no file name");
                bad = true;
                return std::nullopt;
            }
            return ViewPicture{own->get<std::string>(), ViewCompositions::ownPicturePart};
        }
        return std::nullopt;
    }

    std::vector<ThingPlace> thingsOf(const Json& j, const std::string& where) const {
        std::vector<ThingPlace> things;
        auto it = j.find("things");
        if (it == j.end()) return things;
        if (!it->is_object()) {
            say(where + ": its things are no table of names");
            return things;
        }
        for (auto& entry : it->items()) {
            // named, not bound: a lambda below reads the entry, and a structured binding cannot be captured
            const std::string& name = entry.key();
            const nlohmann::json& value = entry.value();
            const std::string at = where + ", " + name;
            std::optional<std::size_t> id = objectNamed(name);
            std::optional<Rect> box =
                value.is_object() && value.contains("box") ? boxOf(value.at("box")) : std::nullopt;
            if (!id || !box) {
                say(at + ": " +
                    (!id ? "no object of the episode has that name" : "its box is no [x, y, w, h]") +
                    "; laid out automatically");
                continue;
            }
            ThingPlace p{static_cast<ObjId>(*id), *box, {}, {}, false};
            auto text = [&](const char* key) {
                auto f = value.find(key);
                return f != value.end() && f->is_string() ? f->get<std::string>() : std::string();
            };
            p.sign = text("sign");
            p.toward = text("toward");
            if (!p.sign.empty() || !p.toward.empty())
                if (!oneOf(p.sign, signs) || !oneOf(p.toward, directions)) {
                    say(at + ": the sign \"" + p.sign + "\" toward \"" + p.toward +
                        "\" is no way's sign; it stands without one");
                    p.sign.clear(), p.toward.clear();
                }
            if (auto f = value.find("far"); f != value.end() && f->is_boolean()) p.far = f->get<bool>();
            things.push_back(std::move(p));
        }
        return things;
    }

    std::optional<ViewComposition> viewOf(const Json& j, const std::string& where) const {
        if (!j.is_object()) {
            say(where + " is no table; laid out automatically");
            return std::nullopt;
        }
        ViewComposition v;
        bool bad = false;
        v.picture = pictureOf(j, where, bad);
        if (!v.picture && !bad)
            say(where + " has neither a place nor a picture; it keeps its area's backdrop");
        v.things = thingsOf(j, where);
        if (auto vs = j.find("variants"); vs != j.end()) {
            if (!vs->is_array()) say(where + ": its variants are no list");
            for (std::size_t i = 0; vs->is_array() && i < vs->size(); ++i) {
                const Json& vj = (*vs)[i];
                const std::string at = where + ", variant " + std::to_string(i + 1);
                std::optional<ViewWhen> when =
                    vj.is_object() && vj.contains("when") ? whenOf(vj["when"], at) : std::nullopt;
                if (!when) {
                    if (!vj.is_object() || !vj.contains("when")) say(at + " has no when; left out");
                    continue;
                }
                bool badPicture = false;
                ViewComposition::Variant variant{std::move(*when), pictureOf(vj, at, badPicture),
                                                 thingsOf(vj, at)};
                if (!variant.picture && !badPicture && vj.contains("part")) {
                    // a part alone is another part of the view's own place
                    std::optional<Rect> box = boxOf(vj["part"]);
                    if (box && v.picture && j.contains("place"))
                        variant.picture = ViewPicture{v.picture->file, *box};
                    else {
                        say(at + (box ? ": a part alone needs the view to show a place"
                                      : ": its part is no [x, y, w, h]"));
                        badPicture = true;
                    }
                }
                if (badPicture) continue;  // said already: the variant is left out, the view stays
                v.variants.push_back(std::move(variant));
            }
        }
        return v;
    }
};

}  // namespace

bool ViewWhen::holds(const EpisodeState& s) const {
    auto shown = [&] { return id < s.objects.size() && s.objects[id].live && s.objects[id].visible; };
    switch (kind) {
        case Kind::flag:
            return id < s.flags.size() && s.flags[id];
        case Kind::notFlag:
            return !(id < s.flags.size() && s.flags[id]);
        case Kind::shown:
            return shown();
        case Kind::hidden:
            return !shown();
        case Kind::all:
            return std::all_of(all.begin(), all.end(), [&](const ViewWhen& w) { return w.holds(s); });
    }
    return false;
}

const ThingPlace* ComposedView::placeOf(ObjId object) const {
    for (const ThingPlace& t : things)
        if (t.object == object) return &t;
    return nullptr;
}

ViewCompositions::ViewCompositions(const PackageNames& names, std::string_view text, Log* log) {
    if (text.empty()) return;
    Reader r{names, log, {}};
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || j.is_array())) {
        r.say("cannot be read; every view is laid out automatically");
        return;
    }
    auto read = [&](const Json& file) {
        if (auto ps = file.find("places"); ps != file.end() && ps->is_object())
            for (auto& [name, picture] : ps->items()) {
                if (picture.is_string())
                    r.places.emplace(name, picture.get<std::string>());
                else
                    r.say("the place " + name + " names no file");
            }
        auto vs = file.find("views");
        if (vs == file.end() || !vs->is_object()) {
            r.say("has no table of views; every view is laid out automatically");
            return;
        }
        for (auto& [key, value] : vs->items()) {
            int frame = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), frame);
            if (ec != std::errc() || end != key.data() + key.size() || frame <= 0) {
                r.say("the view \"" + key + "\" is no frame; left out");
                continue;
            }
            if (views.contains(frame)) {
                r.say("the view " + key + " is composed twice; the first stands");
                continue;
            }
            if (auto v = r.viewOf(value, "view " + key)) views.emplace(frame, std::move(*v));
        }
    };
    // A package that plays more than one episode may keep each one's views in a file of its own: the build
    // hands them over as a list, read one after the other as if they were one file.
    if (j.is_object()) {
        read(j);
        return;
    }
    for (const Json& file : j) {
        if (file.is_object())
            read(file);
        else
            r.say("one of the views files cannot be read; its views are laid out automatically");
    }
}

const ViewComposition* ViewCompositions::of(int frame) const {
    auto it = views.find(frame);
    return it == views.end() ? nullptr : &it->second;
}

std::optional<ComposedView> ViewCompositions::compose(int frame, const EpisodeState& s) const {
    const ViewComposition* v = of(frame);
    if (!v) return std::nullopt;
    ComposedView out{v->picture.value_or(ViewPicture{}), v->things};
    for (const ViewComposition::Variant& variant : v->variants) {
        if (!variant.when.holds(s)) continue;
        if (variant.picture) out.picture = *variant.picture;
        for (const ThingPlace& t : variant.things) {
            auto it = std::find_if(out.things.begin(), out.things.end(),
                                   [&](const ThingPlace& o) { return o.object == t.object; });
            if (it != out.things.end())
                *it = t;
            else
                out.things.push_back(t);
        }
        break;
    }
    return out;
}

}  // namespace mirlox
