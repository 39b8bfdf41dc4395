/*
 * Turns the JSON text of a package's views into per-frame compositions, and works out from them
 * what a view shows for a given episode state. The constructor parses the text and has a Reader
 * check each entry. The Reader resolves object and flag names to indices and drops what is
 * malformed with a log line. Places must be read before motion and views, because both look names
 * up in that table. After construction, compose copies the stored view, applies the first variant
 * whose condition holds and adds the loops of the place shown. poseAt then turns game ticks into
 * the position and opacity of one loop.
 */
#include "episode_look/view_compositions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace mirlox {

namespace {

using Json = nlohmann::json;

constexpr std::array signs{"path", "door", "climb", "closer", "back", "skip"};
constexpr std::array directions{"left", "right", "up", "down", "ahead"};
// The order must match ViewMotion::Kind, because motionOf casts the index of the matching word to
// that enum.
constexpr std::array motionKinds{"drift", "bob", "flicker", "blink", "glint"};

template <std::size_t N>
bool oneOf(const std::string& word, const std::array<const char*, N>& words) {
    // The std::string on the left makes this compare text rather than pointers. An empty word
    // matches nothing in these lists.
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

// Reads one views.json, saying in the log what it leaves out and why.
struct Reader {
    const PackageNames& names;
    Log* log;
    // Place name to picture file, filled by the constructor. It is shared by the files of a list,
    // so a later file can use places from an earlier one.
    std::unordered_map<std::string, std::string> places;

    void say(const std::string& what) const {
        // Without a log the same entries are still left out, just silently.
        if (log) log->line("look: views.json: " + what);
    }

    // The index found is the id itself: EpisodeMachine sizes state.objects from names.objects, so
    // holds can use it there directly. Where two objects share a name, the first one is found.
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

    // Accepts exactly four numbers, read as x, y, width and height. An empty box counts as
    // malformed too, so callers need only one test.
    static std::optional<Rect> boxOf(const Json& j) {
        if (!j.is_array() || j.size() != 4) return std::nullopt;
        // Every type is checked before the reads below, since get<double> throws on a value such
        // as a string.
        for (const Json& v : j)
            if (!v.is_number()) return std::nullopt;
        Rect r{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
        return r.empty() ? std::nullopt : std::optional<Rect>(r);
    }

    // Turns one single-key object into a condition, calling itself for the parts of an "all".
    // Nothing comes back on a fault, and the fault has then already been logged under `where`.
    std::optional<ViewWhen> whenOf(const Json& j, const std::string& where) const {
        if (!j.is_object() || j.size() != 1) {
            say(where + ": a when is one of flag, not, shown, hidden or all");
            return std::nullopt;
        }
        auto [key, value] = *j.items().begin();
        ViewWhen w;
        // The kind stays at its default, Kind::all. An empty list is accepted and holds in every
        // state, so it can serve as a last, unconditional variant.
        if (key == "all" && value.is_array()) {
            for (const Json& part : value) {
                auto inner = whenOf(part, where);
                // One bad part rejects the whole condition. Dropping just that part would make the
                // condition hold more often than written.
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
        // An unknown key finds no id either, so it ends in the same message as an unknown name.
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
        // A place takes precedence: when both keys are present, "picture" is not looked at, even
        // if the place turns out to be malformed.
        auto place = j.find("place");
        auto own = j.find("picture");
        if (place != j.end()) {
            auto part = j.find("part");
            std::optional<Rect> box = part == j.end() ? std::nullopt : boxOf(*part);
            // The end iterator stands for both a place that is not text and a name that is not in
            // the table, so one test below covers them.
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
            // A picture of the view's own has no part to choose. It gets the fixed 550 by 400
            // part, which matches the design one to one.
            return ViewPicture{own->get<std::string>(), ViewCompositions::ownPicturePart};
        }
        return std::nullopt;
    }

    // Reads the table of object names to boxes, for a view or a variant. A faulty entry is skipped
    // on its own and the others are kept.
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
            // The is_object test has to come first, as contains and at are meant for tables. Past
            // the check below, value is therefore known to be a table.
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
            // Sign and direction go together. With both empty the thing is no way and nothing is
            // logged. With one missing or unknown, both are cleared, but the thing keeps its box.
            if (!p.sign.empty() || !p.toward.empty())
                if (!oneOf(p.sign, signs) || !oneOf(p.toward, directions)) {
                    say(at + ": the sign \"" + p.sign + "\" toward \"" + p.toward +
                        "\" is no way's sign; it stands without one");
                    p.sign.clear(), p.toward.clear();
                }
            // A "far" that is not a boolean is ignored without a log line, leaving false.
            if (auto f = value.find("far"); f != value.end() && f->is_boolean()) p.far = f->get<bool>();
            things.push_back(std::move(p));
        }
        return things;
    }

    // A file of the folder's motion/: a plain relative name, which can reach nothing outside it.
    static bool motionFile(const std::string& name) {
        // Subfolders are allowed, as in motion/sky/cloud.svg. Two dots in a row are refused
        // anywhere, even inside a name such as motion/a..b.svg.
        return name.starts_with("motion/") && name.ends_with(".svg") &&
               name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
               name.find(':') == std::string::npos;
    }

    // A view's loops (`inDesign`: boxes in design units, within its picture) or a place's (in its own units).
    std::vector<ViewMotion> motionOf(const Json& list, const std::string& where, bool inDesign) const {
        std::vector<ViewMotion> motion;
        const Json* it = &list;
        if (!it->is_array()) {
            say(where + ": its motion is no list; it stands still");
            return motion;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The entry may be of any JSON type. It is refused only in the chain below, so the
            // lambdas and the box test before that must cope with one that is no table.
            const Json& m = (*it)[i];
            const std::string at = where + ", motion " + std::to_string(i + 1);
            auto text = [&](const char* key) {
                auto f = m.is_object() ? m.find(key) : m.end();
                return m.is_object() && f != m.end() && f->is_string() ? f->get<std::string>()
                                                                       : std::string();
            };
            auto number = [&](const char* key, double otherwise) {
                auto f = m.is_object() ? m.find(key) : m.end();
                return m.is_object() && f != m.end() && f->is_number() ? f->get<double>() : otherwise;
            };
            ViewMotion v;
            v.picture = text("picture");
            std::optional<Rect> box = m.is_object() && m.contains("box") ? boxOf(m["box"]) : std::nullopt;
            const std::string kind = text("kind");
            // The fallback of -1 lies outside the accepted range, so a missing period is reported
            // like a wrong one. A missing span becomes 0, which fails the same way for the kinds
            // that travel.
            const double period = number("period", -1);
            v.span = number("span", 0);
            const bool travels = kind == "drift" || kind == "bob";
            // The first failing test names the fault, and the order matters: the later tests read
            // the box, which is known to exist only once the box test has passed. A span must be
            // smaller than the box side it runs along, or nothing would be left for the picture.
            // The limit counts accepted loops, so faulty entries use up no room, and it applies
            // here only to a view's loops; those of a place are limited in compose.
            std::string fault;
            if (!m.is_object())
                fault = "is no table";
            else if (!motionFile(v.picture))
                fault = "its picture is no file under motion/";
            else if (!box || (inDesign && (box->x < -160 || box->y < -10 || box->x + box->w > 710 ||
                                           box->y + box->h > 410)))
                fault = "its box is no [x, y, w, h] within the view's picture";
            else if (!oneOf(kind, motionKinds))
                fault = "its kind \"" + kind + "\" is none of drift, bob, flicker, blink or glint";
            else if (!(period >= 0.5 && period <= 600))
                fault = "its period is no number of seconds from 0.5 to 600";
            else if (travels && !(v.span > 0 && v.span < (kind == "drift" ? box->w : box->h)))
                fault = "its span is no distance within its box";
            else if (inDesign && motion.size() == ViewMotion::most)
                fault = "is one loop too many (" + std::to_string(ViewMotion::most) + " a view)";
            if (!fault.empty()) {
                say(at + ": " + fault + "; left out");
                continue;
            }
            v.box = *box;
            // oneOf has already accepted the word, so the search cannot run off the end and the
            // index is a valid Kind.
            v.kind = static_cast<ViewMotion::Kind>(std::find_if(motionKinds.begin(), motionKinds.end(),
                                                                [&](const char* k) { return kind == k; }) -
                                                   motionKinds.begin());
            // Seconds become ticks at 24 a second: 0.5 gives 12 and 600 gives 14400.
            v.periodTicks = std::max(1, static_cast<int>(std::lround(period * ViewMotion::ticksPerSecond)));
            if (!travels) v.span = 0;
            motion.push_back(std::move(v));
        }
        return motion;
    }

    // Builds one view from its table. Only an entry that is no table yields nothing; a faulty
    // picture, thing, loop or variant is left out while the rest of the view stands.
    std::optional<ViewComposition> viewOf(const Json& j, const std::string& where) const {
        if (!j.is_object()) {
            say(where + " is no table; laid out automatically");
            return std::nullopt;
        }
        ViewComposition v;
        // Tells a malformed picture, which pictureOf has already logged, from an absent one, so
        // that only the latter is logged here.
        bool bad = false;
        v.picture = pictureOf(j, where, bad);
        if (!v.picture && !bad)
            say(where + " has neither a place nor a picture; it keeps its area's backdrop");
        v.things = thingsOf(j, where);
        if (auto m = j.find("motion"); m != j.end()) v.motion = motionOf(*m, where, true);
        if (auto vs = j.find("variants"); vs != j.end()) {
            if (!vs->is_array()) say(where + ": its variants are no list");
            // The is_array test is repeated in the condition because the message above does not
            // leave the function.
            for (std::size_t i = 0; vs->is_array() && i < vs->size(); ++i) {
                const Json& vj = (*vs)[i];
                const std::string at = where + ", variant " + std::to_string(i + 1);
                // contains is asked first because operator[] on a const table must not be given a
                // missing key.
                std::optional<ViewWhen> when =
                    vj.is_object() && vj.contains("when") ? whenOf(vj["when"], at) : std::nullopt;
                if (!when) {
                    // When whenOf refused the condition it has already said why, so only a missing
                    // one is reported here.
                    if (!vj.is_object() || !vj.contains("when")) say(at + " has no when; left out");
                    continue;
                }
                bool badPicture = false;
                ViewComposition::Variant variant{std::move(*when), pictureOf(vj, at, badPicture),
                                                 thingsOf(vj, at)};
                if (!variant.picture && !badPicture && vj.contains("part")) {
                    // a part alone is another part of the view's own place
                    std::optional<Rect> box = boxOf(vj["part"]);
                    // pictureOf prefers the place, so a view with both a "place" key and a picture
                    // has its file from that place. The variant reuses the file and changes only
                    // the part.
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
    // An object that is not on the current frame is not live and so counts as hidden, whatever its
    // visible field says. An id beyond the state's list counts as hidden too.
    auto shown = [&] { return id < s.objects.size() && s.objects[id].live && s.objects[id].visible; };
    switch (kind) {
        case Kind::flag:
            return id < s.flags.size() && s.flags[id];
        case Kind::notFlag:
            // The exact opposite of the flag case, so an id out of range makes this one true.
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

// A pure function of the tick: nothing is remembered between calls, so equal ticks give equal
// poses.
ViewMotion::Pose ViewMotion::poseAt(std::int64_t ticks) const {
    const std::int64_t period = std::max(1, periodTicks);
    // The second remainder keeps the phase in 0 to just below 1 for negative ticks as well. With a
    // period of 240, tick -1 gives 239, not -1.
    const double phase =
        static_cast<double>(((ticks % period) + period) % period) / static_cast<double>(period);
    Pose pose{box, 1};
    auto halfUnits = [](double v) { return std::round(v * 2) / 2; };
    // A cosine eases the way out and back: 0 at the start of the loop, the full span halfway, 0
    // again at the end. With a span of 40 and a phase of 0.1 the raw distance is about 3.82, which
    // rounds to 4.
    auto travel = [&] { return halfUnits(span * (1 - std::cos(2 * std::numbers::pi * phase)) / 2); };
    switch (kind) {
        case Kind::drift:  // there and back along the box
            // The picture is narrower than the loop's box by the span, which is the room it
            // travels in. A box 100 wide with a span of 40 holds a picture 60 wide.
            pose.box = {box.x + travel(), box.y, box.w - span, box.h};
            break;
        case Kind::bob:  // up and down within it
            pose.box = {box.x, box.y + travel(), box.w, box.h - span};
            break;
        case Kind::flicker: {  // six uneven shades a loop
            constexpr double shades[] = {1, 0.7, 0.9, 0.6, 0.85, 0.75};
            // Each shade lasts a sixth of the loop: phase 0.5 picks index 3, which is 0.6. The min
            // keeps the index within the table.
            pose.alpha = shades[std::min<std::size_t>(5, static_cast<std::size_t>(phase * 6))];
            break;
        }
        case Kind::blink:  // the closed eyes, for a moment at the start of each loop
            // With a period of 240 the picture shows for ticks 0 to 11 and is fully transparent
            // for the rest.
            pose.alpha = phase < 0.05 ? 1 : 0;
            break;
        case Kind::glint:  // a gleam that comes and goes in the first fifth of the loop
            // Half a sine wave rounded to quarters. With a period of 240, tick 6 gives 0.5, tick
            // 24 the full 1, and from tick 48 on it is 0.
            pose.alpha = phase < 0.2 ? std::round(4 * std::sin(std::numbers::pi * phase / 0.2)) / 4 : 0;
            break;
    }
    return pose;
}

const ThingPlace* ComposedView::placeOf(ObjId object) const {
    for (const ThingPlace& t : things)
        if (t.object == object) return &t;
    return nullptr;
}

ViewCompositions::ViewCompositions(const PackageNames& names, std::string_view text, Log* log) {
    // No text means no compositions, which is not a fault and is not logged.
    if (text.empty()) return;
    Reader r{names, log, {}};
    // The last argument turns parse exceptions off; text that is not JSON comes back as a
    // discarded value, tested below.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || j.is_array())) {
        r.say("cannot be read; every view is laid out automatically");
        return;
    }
    auto read = [&](const Json& file) {
        // emplace keeps an existing entry, so when two files give the same place name the first
        // file's picture stands.
        if (auto ps = file.find("places"); ps != file.end() && ps->is_object())
            for (auto& [name, picture] : ps->items()) {
                if (picture.is_string())
                    r.places.emplace(name, picture.get<std::string>());
                else
                    r.say("the place " + name + " names no file");
            }
        if (auto ms = file.find("motion"); ms != file.end()) {
            if (!ms->is_object()) r.say("its motion is no table of places; nothing moves");
            for (auto& [name, list] : ms->items()) {
                // items() also walks values that are no table, so the loop has to be left by hand
                // after the message above.
                if (!ms->is_object()) break;
                auto place = r.places.find(name);
                if (place == r.places.end()) {
                    r.say("the motion of " + name + " names no place of the file's places; left out");
                    continue;
                }
                // Keyed by the picture file, not the place name: two places with the same file
                // share their loops, and a later file adds to the list rather than replacing it.
                auto& loops = placeMotion[place->second];
                for (ViewMotion& m : r.motionOf(list, "the motion of " + name, false))
                    loops.push_back(std::move(m));
            }
        }
        auto vs = file.find("views");
        if (vs == file.end() || !vs->is_object()) {
            r.say("has no table of views; every view is laid out automatically");
            return;
        }
        for (auto& [key, value] : vs->items()) {
            int frame = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), frame);
            // The whole key must be a positive number: "12a" stops short of the end, and "0" and
            // "-3" are refused.
            if (ec != std::errc() || end != key.data() + key.size() || frame <= 0) {
                r.say("the view \"" + key + "\" is no frame; left out");
                continue;
            }
            // Can happen between two files of a list, or within one file for keys such as "7" and
            // "07", which both give 7.
            if (views.contains(frame)) {
                r.say("the view " + key + " is composed twice; the first stands");
                continue;
            }
            // A view that yields nothing is not stored, so its frame stays free for a later file
            // to compose.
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

// The pointer leads into the map, which only the constructor fills, so it must not outlive this
// object.
const ViewComposition* ViewCompositions::of(int frame) const {
    auto it = views.find(frame);
    return it == views.end() ? nullptr : &it->second;
}

// Works on copies, so the stored composition is the same for the next state. Nothing is returned
// for a frame without a composition.
std::optional<ComposedView> ViewCompositions::compose(int frame, const EpisodeState& s) const {
    const ViewComposition* v = of(frame);
    if (!v) return std::nullopt;
    // A view without a picture gets an empty file name and a default part unless a variant below
    // supplies one.
    ComposedView out{v->picture.value_or(ViewPicture{}), v->things, v->motion};
    for (const ViewComposition::Variant& variant : v->variants) {
        // Order decides: the first variant that holds is applied and the loop ends, so narrower
        // conditions belong before wider ones.
        if (!variant.when.holds(s)) continue;
        if (variant.picture) out.picture = *variant.picture;
        for (const ThingPlace& t : variant.things) {
            // A thing the view already places is replaced as a whole, sign and far included, and a
            // new one is appended. Either way the object does not appear twice.
            auto it = std::find_if(out.things.begin(), out.things.end(),
                                   [&](const ThingPlace& o) { return o.object == t.object; });
            if (it != out.things.end())
                *it = t;
            else
                out.things.push_back(t);
        }
        break;
    }
    // the place's own loops where its part shows them, in design units, after the view's own
    if (auto loops = placeMotion.find(out.picture.file);
        loops != placeMotion.end() && !out.picture.part.empty()) {
        const Rect& part = out.picture.part;
        const double sx = ownPicturePart.w / part.w, sy = ownPicturePart.h / part.h;
        for (const ViewMotion& m : loops->second) {
            // The view's own loops are already in the list and so take the places first. A loop
            // that is out of sight uses none.
            if (out.motion.size() == ViewMotion::most) break;
            ViewMotion in = m;
            // Moves the box from the place's units to the design's. For a part of 100, 50, 275,
            // 200 both scales are 2, so a box of 150, 70, 40, 30 becomes 100, 40, 80, 60.
            in.box = {(m.box.x - part.x) * sx, (m.box.y - part.y) * sy, m.box.w * sx, m.box.h * sy};
            // The span scales with the axis the loop travels along, vertical for bob, so it stays
            // smaller than the scaled box.
            in.span = m.span * (m.kind == ViewMotion::Kind::bob ? sy : sx);
            // Overlap with the full drawn area, x from -160 to 710 and y from -10 to 410, is
            // enough. Unlike a view's own loop, a place's loop may reach past the edge.
            const bool seen =
                in.box.x < 710 && in.box.y < 410 && in.box.x + in.box.w > -160 && in.box.y + in.box.h > -10;
            if (seen) out.motion.push_back(std::move(in));
        }
    }
    return out;
}

}  // namespace mirlox
