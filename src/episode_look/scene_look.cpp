#include "episode_look/scene_look.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/audio/no_audio.h"

namespace mirlox {

namespace {

constexpr int restTicks =
    3000;  // two minutes of timeline: a copy that has not come to rest by then never will
constexpr double labelSize = 10, propSize = 8, captionSize = 14;  // the window's type sizes, in design units
constexpr std::size_t cacheLimit = 256;

// A generous guess at a text's width without the font: the boxes are made to hold their labels.
double textWidth(std::string_view text, double size) {
    double chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars * size * 0.58;
}

std::string capitalised(std::string_view text) {
    std::string s(text);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Answers nothing, but keeps what the copy asked of it: two taps that reach one scene may still differ there.
class Inert : public Host {
  public:
    std::string calls;
    bool loadSave() const override { return false; }
    int soundVolume() const override { return 0; }
    int musicVolume() const override { return 0; }
    void finished() override { calls += 'f'; }
    void getAchi(Achievement key) override { calls += 'a' + std::to_string(static_cast<int>(key)); }
    void delayOpenHowTo() override { calls += 'h'; }
};

// What a tap on a copy comes to: where it rests (0: never), how long it takes, and the state it leaves.
struct Outcome {
    int rest = 0;
    int ticks = 0;
    std::string calls;
    EpisodeState state;

    bool sameAs(const Outcome& o) const {
        const EpisodeState &a = state, &b = o.state;
        return rest == o.rest && calls == o.calls && a.frame == b.frame && a.playing == b.playing &&
               a.flags == b.flags && a.counters == b.counters && a.objects == b.objects &&
               a.attached == b.attached;
    }
};

struct Piece {
    ObjId id;
    double w, h;
};

// Lays pieces out in rows `width` wide from (left, top), each row centred when `centred`, into `looks` when
// it is given. Returns the height the rows take.
double flow(const std::vector<Piece>& pieces, double left, double width, double top, double gapX, double gapY,
            bool centred, std::vector<ObjectLook>* looks) {
    double y = top;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t last = first;
        double rowW = pieces[first].w, rowH = pieces[first].h;
        while (last + 1 < pieces.size() && rowW + gapX + pieces[last + 1].w <= width) {
            rowW += gapX + pieces[++last].w;
            rowH = std::max(rowH, pieces[last].h);
        }
        double x = centred ? left + (width - rowW) / 2 : left;
        for (std::size_t i = first; i <= last && looks; ++i) {
            const Piece& p = pieces[i];
            (*looks)[p.id].box = {x, y + (rowH - p.h) / 2, p.w, p.h};
            x += p.w + gapX;
        }
        y += rowH + gapY;
        first = last + 1;
    }
    return pieces.empty() ? 0 : y - top - gapY;
}

// Hotspots and targets of one scene that would carry one label but lead elsewhere or do something else there
// get labels of their own: a way that gets there sooner than the others is a skip, the rest are counted ways.
void tellApart(SceneLayout& out, const std::vector<std::pair<ObjId, Outcome>>& ways) {
    static constexpr const char* others[] = {"another", "a third", "a fourth", "a fifth", "a sixth"};
    std::vector<bool> done(ways.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if (done[i]) continue;
        const std::string label = out.objects[ways[i].first].caption;
        std::vector<std::size_t> same;  // one of each different outcome, in wiring order
        for (std::size_t j = i; j < ways.size(); ++j) {
            if (done[j] || out.objects[ways[j].first].caption != label) continue;
            done[j] = true;
            bool repeat = std::any_of(same.begin(), same.end(),
                                      [&](std::size_t k) { return ways[k].second.sameAs(ways[j].second); });
            if (!repeat) same.push_back(j);
        }
        if (same.size() < 2) continue;
        bool way = label.rfind("\u2192 ", 0) == 0;
        std::size_t fastest = same.front();
        int slowest = 0;
        for (std::size_t k : same) {
            slowest = std::max(slowest, ways[k].second.ticks);
            if (ways[k].second.ticks < ways[fastest].second.ticks) fastest = k;
        }
        std::size_t counted = 0;
        std::vector<std::string> labels;
        for (std::size_t k : same) {
            std::string l = label;
            // sooner there than another way: it skips what that way shows
            if (way && k == fastest && ways[k].second.ticks < slowest)
                l = "Skip " + label;
            else if (counted++ > 0)
                l = label + (way ? ", " : " (") + others[std::min(counted - 2, std::size(others) - 1)] +
                    (way ? " way" : " spot)");
            labels.push_back(l);
        }
        // the same outcome twice keeps the label of its first way
        for (std::size_t j = 0; j < ways.size(); ++j) {
            if (out.objects[ways[j].first].caption != label) continue;
            for (std::size_t n = 0; n < same.size(); ++n)
                if (ways[same[n]].second.sameAs(ways[j].second)) {
                    out.objects[ways[j].first].caption = labels[n];
                    break;
                }
        }
    }
}

double rowsHeight(const std::vector<Piece>& pieces, double width, double gapX, double gapY) {
    return flow(pieces, 0, width, 0, gapX, gapY, false, nullptr);
}

}  // namespace

struct SceneLook::Quiet {
    Log log{[](std::string_view) {}};
    NoAudio audio;
    Inert host;
    EpisodeMachine copy;
    explicit Quiet(const PackageContent& content) : copy(content, log, audio, nullptr) {
        copy.gameRoot = &host;
    }

    // A copy of `from` after a tap on `object` (none: left to play), settled.
    Outcome run(const EpisodeState& from, std::optional<ObjId> object) {
        copy.state = from;
        host.calls.clear();
        if (object) copy.tap(*object);
        Outcome out;
        for (; out.ticks < restTicks && !copy.atRest(); ++out.ticks) copy.tick();
        out.rest = copy.atRest() ? copy.state.frame : 0;
        out.calls = host.calls;
        out.state = copy.state;
        return out;
    }
};

SceneLook::SceneLook(const PackageContent& content, PackageLook look, Log* log)
    : content(content),
      tables(content.names, look),
      views(content.names, look.views, log),
      log(log),
      quiet(std::make_unique<Quiet>(content)),
      ahead(std::make_unique<Quiet>(content)) {}
SceneLook::~SceneLook() = default;

std::string SceneLook::keyOf(const EpisodeState& s, bool playing, int playStart) const {
    std::string key;
    key.reserve(16 + s.flags.size() + s.objects.size() * 3 + s.attached.size() * 3);
    int at = playing ? -playStart : s.frame;  // a run of the timeline is known by where it started
    key.append(reinterpret_cast<const char*>(&at), sizeof at);
    key.push_back(static_cast<char>(s.watching && s.shown));
    for (bool f : s.flags) key.push_back(f ? '1' : '0');
    // one byte an object, written in place: the key is made on every tap and most of it is objects
    const std::size_t objectsAt = key.size();
    key.resize(objectsAt + s.objects.size());
    char* out = key.data() + objectsAt;
    for (const ObjectState& o : s.objects)
        *out++ = static_cast<char>((o.live ? 1 : 0) | (o.visible ? 2 : 0) | ((o.placement + 1) << 2));
    for (const Attachment& a : s.attached) {
        key.append(reinterpret_cast<const char*>(&a.object), sizeof a.object);
        key.push_back(a.pickup ? 'p' : 'c');
    }
    key += s.gamePart;
    return key;
}

const SceneLayout& SceneLook::of(const EpisodeMachine& m, int playStart) {
    const EpisodeState& s = m.state;
    // a package without views.json is wholly automatic and says nothing; one with it, of each view it misses
    if (log && !views.empty() && !s.playing && s.frame > 0 && s.watching && s.shown && !views.of(s.frame) &&
        saidUncomposed.insert(s.frame).second)
        log->line("look: no composition for frame " + std::to_string(s.frame) + "; laid out automatically");
    std::string key = keyOf(s, s.playing, playStart);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= cacheLimit) cache.clear();
    ++made;
    return cache.emplace(std::move(key), make(m)).first->second;
}

void SceneLook::notePictureAhead(const SceneLayout& next) {
    ViewPicture picture{next.picture, next.part};
    if (next.moving && next.scene != 0) {  // a way that plays on: the view where it comes to rest
        auto rest = views.compose(next.scene, ahead->copy.state);
        picture = rest ? rest->picture : ViewPicture{};
    } else if (!next.composed) {
        return;
    }
    if (picture.file.empty()) return;
    for (const ViewPicture& p : nextPictures)
        if (p.file == picture.file && p.part.x == picture.part.x && p.part.y == picture.part.y &&
            p.part.w == picture.part.w && p.part.h == picture.part.h)
            return;
    nextPictures.push_back(std::move(picture));
    ++nextChanges;
}

bool SceneLook::workAhead(const EpisodeMachine& m) {
    const EpisodeState& s = m.state;
    if (aheadDone || s.frame == 0 || s.playing || !s.watching || !s.shown) return false;
    while (aheadNext < s.attached.size()) {
        std::size_t at = aheadNext++;
        ObjId id = s.attached[at].object;
        const ObjectState& o = s.objects[id];
        bool first = std::none_of(s.attached.begin(), s.attached.begin() + static_cast<std::ptrdiff_t>(at),
                                  [&](const Attachment& a) { return a.object == id; });
        if (!first || !o.live || !o.visible || o.tapsIgnored) continue;
        // the value right after the tap, as the timeline shows it: a run that starts where the tap left it
        EpisodeMachine& after = ahead->copy;
        after.state = s;
        ahead->host.calls.clear();
        after.tap(id);
        const EpisodeState& r = after.state;
        std::string next = keyOf(r, r.playing, r.frame);
        auto known = cache.find(next);
        if (known != cache.end()) {
            notePictureAhead(known->second);
            continue;
        }
        if (cache.size() >= cacheLimit) cache.clear();
        ++madeAhead;
        notePictureAhead(cache.emplace(std::move(next), make(after)).first->second);
        return true;
    }
    aheadDone = true;
    return false;
}

// One scene's look in the making, step by step: the scene's own caption, what takes taps there, the role
// and caption of each object, and the boxes they are laid out in.
struct SceneLook::Making {
    const PackageContent& content;
    const LookTables& tables;
    Quiet* quiet;
    const EpisodeMachine& m;
    SceneLayout& out;
    const ViewCompositions& views;
    const EpisodeState& s = m.state;
    std::optional<ComposedView> composed{};
    const std::span<const ObjectInfo> objects = content.names.objects;

    std::vector<bool> wired = std::vector<bool>(objects.size());
    std::vector<ObjId> order{};
    std::vector<bool> listed = std::vector<bool>(objects.size());
    std::vector<Piece> taps{}, props{}, held{}, strip{};

    // The names the look gives.
    std::string_view areaNameOf(int frame) const;
    std::string areaOf(int frame) const { return capitalised(areaNameOf(frame)); }
    std::string captionOf(int frame) const;
    std::string itemName(int slot) const;
    int pickedSlot(ObjId id) const;
    std::string thingName(ObjId id) const;
    Role roleOf(ObjId id) const;
    std::string wayCaption(ObjId id, const Outcome& after) const;
    bool live(ObjId id) const { return s.objects[id].live; }
    bool visible(ObjId id) const { return s.objects[id].live && s.objects[id].visible; }
    bool placedByView(ObjId id) const { return composed && composed->placeOf(id); }

    // The steps, in order.
    void nameTheScene();
    void listWhatTakesTaps();
    void giveEachObjectItsLook();
    void layOut();
    void pageTheStrip(double left, double width, double top, double row);
    void placeComposed();
};

SceneLayout SceneLook::make(const EpisodeMachine& m) {
    const EpisodeState& s = m.state;
    const auto& objects = content.names.objects;
    SceneLayout out;
    out.objects.resize(objects.size());
    if (s.frame == 0 || !s.watching || !s.shown) return out;  // nothing to see: not on the screen yet

    Making scene{content, tables, quiet.get(), m, out, views};
    scene.nameTheScene();
    scene.listWhatTakesTaps();
    scene.giveEachObjectItsLook();
    scene.layOut();
    scene.placeComposed();
    return out;
}

// The area: the one whose rows name the frame, else the nearest frame before it.
std::string_view SceneLook::Making::areaNameOf(int frame) const {
    int best = 0;
    std::string_view name;
    for (const rules::Area& area : content.areas) {
        auto consider = [&](int f) {
            if (f <= frame && f > best) {
                best = f;
                name = area.name;
            }
        };
        for (const auto& r : area.scenes) consider(r.frame);
        for (const auto& r : area.hotspots) consider(r.frame);
    }
    return name;
}

// A frame the tables give no caption (a frame the story passes on its way) is named by its area.
std::string SceneLook::Making::captionOf(int frame) const {
    std::string_view c = tables.captionOf(frame);
    if (!c.empty()) return std::string(c);
    std::string area = areaOf(frame);
    return area.empty() ? std::string("On its way") : area;
}

std::string SceneLook::Making::itemName(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= objects.size()) return {};
    std::string_view n = tables.itemNameOf(static_cast<ObjId>(slot));
    return std::string(n.empty() ? objects[static_cast<std::size_t>(slot)].name : n);
}

// The item's slot as the package names it, or else the first slot the pickup handler shows.
int SceneLook::Making::pickedSlot(ObjId id) const {
    if (std::optional<ObjId> slot = tables.itemOf(id, s.frame)) return *slot;
    if (const rules::PickupRule* p = m.index().pickupOf[id])
        for (const rules::Effect& e : p->effects)
            if (e.kind == rules::Effect::Kind::show && objects[e.id].kind == ObjectKind::slot) return e.id;
    return -1;
}

// A thing's name in the game's words; the internal name only where the package gives none.
std::string SceneLook::Making::thingName(ObjId id) const {
    std::string_view n = tables.thingNameOf(id, s.frame);
    return std::string(n.empty() ? objects[id].name : n);
}

// Where a way leads in the player's words: the scene it rests on; the thing itself where it comes back here
// or changes nothing; where it never rests, the scene it plays on to.
std::string SceneLook::Making::wayCaption(ObjId id, const Outcome& after) const {
    if (after.rest == 0) return "\u2192 " + captionOf(after.state.frame);
    if (after.rest != s.frame || s.playing) return "\u2192 " + captionOf(after.rest);
    std::string_view own = tables.thingNameOf(id, s.frame);
    return "\u2192 " + (own.empty() ? captionOf(s.frame) : capitalised(own));
}

Role SceneLook::Making::roleOf(ObjId id) const {
    if (tables.hasRoles()) return tables.roleOf(id, s.frame);
    switch (objects[id].kind) {
        case ObjectKind::prop:
            return Role::Prop;
        case ObjectKind::slot:
            return Role::Slot;
        default:
            return m.index().pickupOf[id] ? Role::Item : Role::Hotspot;
    }
}

// The scene's caption, or between scenes where the timeline comes to rest; the scene and area whose backdrop
// shows.
void SceneLook::Making::nameTheScene() {
    out.shown = true;
    int frame = s.frame;
    if (s.playing) {
        Outcome left = quiet->run(s, std::nullopt);
        out.moving = true;
        out.runTicks = left.ticks;
        out.restsAt = left.rest ? captionOf(left.rest) : std::string("On its way");
        if (left.rest) frame = left.rest;
    } else {
        out.caption = captionOf(s.frame);
    }
    out.scene = frame;
    // the view's composition: its own frame's, or between scenes that of where the timeline rests
    composed = views.compose(views.of(s.frame) ? s.frame : frame, s);
    if (composed) {
        out.composed = true;
        out.picture = composed->picture.file;
        out.part = composed->picture.part;
        out.motion = composed->motion;
    }
    out.areaName = std::string(areaNameOf(frame));
    out.area = capitalised(out.areaName);
}

// Every object that may take taps on this frame keeps its place whether it is shown now or not: the
// pickups that live here, then the hotspots the frame wires, in table order, then anything else wired.
void SceneLook::Making::listWhatTakesTaps() {
    for (const Attachment& a : s.attached) wired[a.object] = true;
    auto list = [&](ObjId id) {
        if (id < objects.size() && live(id) && !listed[id] && objects[id].kind != ObjectKind::slot) {
            listed[id] = true;
            order.push_back(id);
        }
    };
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (m.index().pickupAt(content.names, static_cast<ObjId>(i), s.frame)) list(static_cast<ObjId>(i));
    if (s.frame > 0 && static_cast<std::size_t>(s.frame) < m.index().wiringAt.size())
        for (const rules::HotspotRule* r : m.index().wiringAt[static_cast<std::size_t>(s.frame)])
            list(r->hotspot.id);
    for (const Attachment& a : s.attached) list(a.object);
}

// The role and caption of each object that lives on the frame, and the piece it takes in its row: the taps,
// then the slots in the strip and the props.
void SceneLook::Making::giveEachObjectItsLook() {
    // what each drawn hotspot and target does, for telling them apart
    std::vector<std::pair<ObjId, Outcome>> ways;
    // a slot stands in the strip, which keeps room for it; it is drawn while it is held
    auto inStrip = [&](ObjId id, ObjectLook& o) {
        o.role = Role::Slot;
        o.caption = itemName(id);
        Piece p{id, std::max(44.0, textWidth(o.caption, labelSize) + 16), 24};
        strip.push_back(p);
        o.drawn = visible(id);
        if (o.drawn) held.push_back(p);
    };
    for (ObjId id : order) {
        ObjectLook& o = out.objects[id];
        Role role = roleOf(id);
        o.drawn = wired[id] && visible(id);
        if (role == Role::Slot) {  // a slot the frame wires stands in the strip like any other
            inStrip(id, o);
            continue;
        }
        bool token = role == Role::Item;
        if (token) {
            o.role = Role::Item;
            o.caption = itemName(pickedSlot(id));
            if (o.caption.empty()) o.caption = thingName(id);
        } else if (role == Role::Target) {
            // named by what it is, never by the answer; a target the package names not yet says only that
            // something is there
            o.role = Role::Target;
            std::string_view own = tables.thingNameOf(id, s.frame);
            o.caption = own.empty() ? std::string("Something here") : capitalised(own);
            int slot = pickedSlot(id);
            o.ready = slot >= 0 && visible(static_cast<ObjId>(slot));
            if (o.drawn) ways.emplace_back(id, quiet->run(s, id));  // only what is seen needs telling apart
        } else if (o.drawn) {
            Outcome after = quiet->run(s, id);
            o.role = Role::Hotspot;
            o.leadsTo = after.rest;
            o.caption = wayCaption(id, after);
            ways.emplace_back(id, std::move(after));
        }
        if (placedByView(id)) continue;
        // ways and targets share one width, so a scene's choices line up; a longer name widens its own
        double w = o.caption.empty() ? 0 : textWidth(o.caption, labelSize) + 24;
        taps.push_back({id, std::min(300.0, std::max(w, token ? 72.0 : 160.0)), token ? 36.0 : 40.0});
    }
    tellApart(out, ways);

    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto id = static_cast<ObjId>(i);
        ObjectLook& o = out.objects[i];
        if (!live(id) || listed[i]) continue;
        if (objects[i].kind == ObjectKind::slot) {
            inStrip(id, o);
        } else if (objects[i].kind != ObjectKind::hotspot) {
            o.drawn = visible(id);  // a picture of its own that nobody taps
            o.role = Role::Prop;
            o.caption = thingName(id);
            if (!placedByView(id)) props.push_back({id, textWidth(o.caption, propSize) + 10, 14});
        }
    }
}

// The boxes: the strip at the bottom with what is held, the props above it, the caption, progress and hint
// lines at the top, and the taps in rows between.
void SceneLook::Making::layOut() {
    using namespace sceneArea;
    constexpr double side = 10, inner = width - 2 * side;
    // The strip keeps room for the frame's whole inventory up to two rows, so picking up moves nothing above
    // it; only an inventory of more rows than that makes it taller. A composed view places its things clear
    // of a one-row strip, so there the strip stays one row and pages what is held beyond it.
    constexpr double slotRow = 24, slotGap = 6;
    const double kept =
        out.composed ? slotRow : std::min(2 * slotRow + slotGap, rowsHeight(strip, inner - 8, 8, slotGap));
    double stripRows =
        out.composed ? slotRow : std::max({slotRow, rowsHeight(held, inner - 8, 8, slotGap), kept});
    out.stripBox = {side - 4, height - (18 + stripRows + 10), inner + 8, 18 + stripRows + 6};
    out.holding = !held.empty();
    if (out.composed)  // the row low in the strip, as far from the scene's things as the strip lets it
        pageTheStrip(side + 4, inner - 8, out.stripBox.y + 22, slotRow);
    else
        flow(held, side + 4, inner - 8, out.stripBox.y + 18, 8, slotGap, false, &out.objects);

    double propsH = rowsHeight(props, inner, 8, 4);
    double propsTop = out.stripBox.y - 6 - propsH;
    flow(props, side, inner, propsTop, 8, 4, true, &out.objects);

    out.captionBox = {60, 10, 430, captionSize * 2};
    out.progressBox = {110, 22, 160, 5};
    out.hintBox = {110, 32, 330, 12};
    const double top = optionsCorner.y + optionsCorner.h, bottom = propsTop - 8;
    double gap = 14, tapsH = rowsHeight(taps, inner, gap, gap);
    if (tapsH > bottom - top) {  // a crowded scene: flatter shapes, still big enough to tap
        gap = 8;
        for (Piece& p : taps) p.h = minTap + 6;
        tapsH = rowsHeight(taps, inner, gap, gap);
    }
    flow(taps, side, inner, top + std::max(0.0, (bottom - top - tapsH) / 2), gap, gap, true, &out.objects);
    for (ObjectLook& o : out.objects)
        if (!o.drawn) o.box = {};
}

// A one-row strip from `left`, `width` wide: what is held in pages of as many as fit, each page's row between
// the arrows that page it when there is more than one.
void SceneLook::Making::pageTheStrip(double left, double width, double top, double row) {
    constexpr double gap = 16, arrow = 24;
    constexpr std::size_t most = 7;  // items on a page
    // each held item in a cell as wide as the row is tall, evenly spaced: its picture is square
    for (Piece& p : held) p.w = p.h = row;
    double all = 0;
    for (const Piece& p : held) all += (all > 0 ? gap : 0) + p.w;
    if (all > width || held.size() > most) {
        out.stripBackBox = {left, top, arrow, row};
        out.stripMoreBox = {left + width - arrow, top, arrow, row};
        left += arrow + gap;
        width -= 2 * (arrow + gap);
    }
    double x = left;
    int page = 0;
    std::size_t onPage = 0;
    for (const Piece& p : held) {
        if (x > left && (x + p.w > left + width || onPage == most)) {
            ++page;
            x = left;
            onPage = 0;
        }
        ++onPage;
        ObjectLook& o = out.objects[p.id];
        o.box = {x, top + (row - p.h) / 2, std::min(p.w, width), p.h};
        o.stripPage = page;
        x += p.w + gap;
    }
    out.stripPages = page + 1;
}

// What the composition places stands where it says; a way gets its sign, a character its distance.
void SceneLook::Making::placeComposed() {
    if (!composed) return;
    for (const ThingPlace& t : composed->things) {
        if (t.object >= out.objects.size()) continue;
        ObjectLook& o = out.objects[t.object];
        o.composed = true;
        o.sign = t.sign;
        o.toward = t.toward;
        o.far = t.far;
        o.box = o.drawn ? t.box : Rect{};
        // a skip says what it skips, never where it leads
        if (t.sign == "skip" && o.role == Role::Hotspot)
            o.caption = out.areaName.find("end") != std::string::npos ? "Skip the ending" : "Skip the intro";
    }
}

}  // namespace mirlox
