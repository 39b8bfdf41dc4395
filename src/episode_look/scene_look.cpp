#include "episode_look/scene_look.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace mirlox {

namespace {

constexpr int restTicks = 3000;  // two minutes of timeline: a copy that has not come to rest by then never will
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

class Silence : public Audio {
  public:
    ChannelId openChannel(int) override { return 1; }
    ChannelId play(std::string_view, int, int) override { return 1; }
    void playOn(ChannelId, std::string_view, int) override {}
    void setLevel(ChannelId, int) override {}
    int level(ChannelId) const override { return 0; }
    void stop(ChannelId) override {}
    void setOwnerLevel(std::string_view, int) override {}
};

class Inert : public Host {
  public:
    bool loadSave() const override { return false; }
    int soundVolume() const override { return 0; }
    int musicVolume() const override { return 0; }
    void finished() override {}
    void getAchi(Achievement) override {}
    void delayOpenHowTo() override {}
};

struct Piece {
    ObjId id;
    double w, h;
};

// Lays pieces out in rows `width` wide from (left, top), each row centred when `centred`, into `looks` when it
// is given. Returns the height the rows take.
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

double rowsHeight(const std::vector<Piece>& pieces, double width, double gapX, double gapY) {
    return flow(pieces, 0, width, 0, gapX, gapY, false, nullptr);
}

}  // namespace

struct SceneLook::Quiet {
    Log log{[](std::string_view) {}};
    Silence audio;
    Inert host;
    EpisodeMachine copy;
    explicit Quiet(const PackageContent& content) : copy(content, log, audio, nullptr) { copy.gameRoot = &host; }

    // The frame a copy of `from` comes to rest on after a tap on `object` (none: left to play); 0 if never.
    int restsOn(const EpisodeState& from, std::optional<ObjId> object) {
        copy.state = from;
        if (object) copy.tap(*object);
        return copy.settle(restTicks) ? copy.state.frame : 0;
    }
};

SceneLook::SceneLook(const PackageContent& content, PackageLook look)
    : content(content), tables(content.names, look), quiet(std::make_unique<Quiet>(content)) {}
SceneLook::~SceneLook() = default;

std::string SceneLook::keyOf(const EpisodeState& s, bool playing, int playStart) const {
    std::string key;
    key.reserve(16 + s.flags.size() + s.objects.size() * 3 + s.attached.size() * 3);
    int at = playing ? -playStart : s.frame;  // a run of the timeline is known by where it started
    key.append(reinterpret_cast<const char*>(&at), sizeof at);
    key.push_back(static_cast<char>(s.watching && s.shown));
    for (bool f : s.flags) key.push_back(f ? '1' : '0');
    for (const ObjectState& o : s.objects)
        key.push_back(static_cast<char>((o.live ? 1 : 0) | (o.visible ? 2 : 0) | ((o.placement + 1) << 2)));
    for (const Attachment& a : s.attached) {
        key.append(reinterpret_cast<const char*>(&a.object), sizeof a.object);
        key.push_back(a.pickup ? 'p' : 'c');
    }
    key += s.gamePart;
    return key;
}

const SceneLayout& SceneLook::of(const EpisodeMachine& m, int playStart) {
    const EpisodeState& s = m.state;
    std::string key = keyOf(s, s.playing, playStart);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= cacheLimit) cache.clear();
    ++made;
    return cache.emplace(std::move(key), make(m)).first->second;
}

SceneLayout SceneLook::make(const EpisodeMachine& m) {
    const EpisodeState& s = m.state;
    const auto& objects = content.names.objects;
    SceneLayout out;
    out.objects.resize(objects.size());
    if (s.frame == 0 || !s.watching || !s.shown) return out;  // nothing to see: not on the screen yet

    auto captionOf = [&](int frame) {
        std::string_view c = tables.captionOf(frame);
        return c.empty() ? "Scene " + std::to_string(frame) : std::string(c);
    };
    auto itemName = [&](int slot) -> std::string {
        if (slot < 0 || static_cast<std::size_t>(slot) >= objects.size()) return {};
        std::string_view n = tables.itemNameOf(static_cast<ObjId>(slot));
        return std::string(n.empty() ? objects[static_cast<std::size_t>(slot)].name : n);
    };
    // The item's slot as the package names it, or else the first slot the pickup handler shows.
    auto pickedSlot = [&](ObjId id) -> int {
        if (std::optional<ObjId> slot = tables.itemOf(id, s.frame)) return *slot;
        if (const rules::PickupRule* p = m.index().pickupOf[id])
            for (const rules::Effect& e : p->effects)
                if (e.kind == rules::Effect::Kind::show && objects[e.id].kind == ObjectKind::slot) return e.id;
        return -1;
    };
    // A thing's name in the game's words; the internal name only where the package gives none.
    auto thingName = [&](ObjId id) {
        std::string_view n = tables.thingNameOf(id);
        return std::string(n.empty() ? objects[id].name : n);
    };
    auto roleOf = [&](ObjId id) {
        if (tables.hasRoles()) return tables.roleOf(id, s.frame);
        switch (objects[id].kind) {
            case ObjectKind::prop: return ObjectRole::prop;
            case ObjectKind::slot: return ObjectRole::slot;
            default: return m.index().pickupOf[id] ? ObjectRole::pickup : ObjectRole::navigation;
        }
    };

    out.shown = true;
    int frame = s.frame;
    if (s.playing) {
        int rest = quiet->restsOn(s, std::nullopt);
        out.moving = true;
        out.restsAt = rest ? captionOf(rest) : std::string("On its way");
        if (rest) frame = rest;
    } else {
        out.caption = captionOf(s.frame);
    }
    out.scene = frame;
    // The area: the one whose rows name the scene (a scene is always named), else the nearest frame before it.
    int best = 0;
    for (const rules::Area& area : content.areas) {
        auto consider = [&](int f) {
            if (f <= frame && f > best) {
                best = f;
                out.area = capitalised(area.name);
                out.areaName = std::string(area.name);
            }
        };
        for (const auto& r : area.scenes) consider(r.frame);
        for (const auto& r : area.hotspots) consider(r.frame);
    }

    std::vector<bool> wired(objects.size());
    std::vector<ObjId> order;  // the tappable objects in the order they were wired
    for (const Attachment& a : s.attached)
        if (!wired[a.object]) {
            wired[a.object] = true;
            order.push_back(a.object);
        }

    std::vector<Piece> taps, props, held;
    auto visible = [&](ObjId id) { return s.objects[id].live && s.objects[id].visible; };
    for (ObjId id : order) {
        if (!visible(id)) continue;
        ObjectLook& o = out.objects[id];
        o.drawn = true;
        ObjectRole role = roleOf(id);
        if (role == ObjectRole::slot) {
            o.role = "slot";
            o.caption = itemName(id);
            continue;
        }
        if (role == ObjectRole::pickup) {
            o.role = "item";
            o.caption = itemName(pickedSlot(id));
            if (o.caption.empty()) o.caption = thingName(id);
        } else if (role == ObjectRole::use) {
            int slot = pickedSlot(id);
            bool holding = slot >= 0 && visible(static_cast<ObjId>(slot));
            o.role = "target";
            o.caption = holding ? "Use the " + itemName(slot) : std::string("Use an item");
        } else {
            int rest = quiet->restsOn(s, id);
            o.role = "hotspot";
            o.leadsTo = rest;
            o.caption = rest == 0                              ? std::string("Go on")
                        : rest == s.frame && !s.playing        ? std::string("Look")
                                                               : "\u2192 " + captionOf(rest);
        }
        // ways and targets share one width, so a scene's choices line up; a longer name widens its own
        bool token = o.role == "item";
        double w = textWidth(o.caption, labelSize) + 24;
        taps.push_back({id, std::min(300.0, std::max(w, token ? 72.0 : 160.0)), token ? 36.0 : 40.0});
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto id = static_cast<ObjId>(i);
        ObjectLook& o = out.objects[i];
        if (!visible(id)) continue;
        if (objects[i].kind == ObjectKind::slot) {
            o.drawn = true;
            o.role = "slot";
            o.caption = itemName(id);
        } else if (!wired[i] && objects[i].kind != ObjectKind::hotspot) {
            o.drawn = true;  // a picture of its own that nobody taps
            o.role = "prop";
            o.caption = thingName(id);
            props.push_back({id, textWidth(o.caption, propSize) + 10, 14});
        }
        if (o.role == "slot") held.push_back({id, std::max(44.0, textWidth(o.caption, labelSize) + 16), 24});
    }

    using namespace sceneArea;
    constexpr double side = 10, inner = width - 2 * side;
    double stripRows = std::max(24.0, rowsHeight(held, inner - 8, 8, 6));
    out.stripBox = {side - 4, height - (18 + stripRows + 10), inner + 8, 18 + stripRows + 6};
    out.holding = !held.empty();
    flow(held, side + 4, inner - 8, out.stripBox.y + 18, 8, 6, false, &out.objects);

    double propsH = rowsHeight(props, inner, 8, 4);
    double propsTop = out.stripBox.y - 6 - propsH;
    flow(props, side, inner, propsTop, 8, 4, true, &out.objects);

    out.captionBox = {60, 10, 430, captionSize * 2};
    out.progressBox = {110, 22, 160, 5};
    const double top = optionsCorner.y + optionsCorner.h, bottom = propsTop - 8;
    double gap = 14, tapsH = rowsHeight(taps, inner, gap, gap);
    if (tapsH > bottom - top) {  // a crowded scene: flatter shapes, still big enough to tap
        gap = 8;
        for (Piece& p : taps) p.h = minTap + 6;
        tapsH = rowsHeight(taps, inner, gap, gap);
    }
    flow(taps, side, inner, top + std::max(0.0, (bottom - top - tapsH) / 2), gap, gap, true, &out.objects);
    return out;
}

}  // namespace mirlox
