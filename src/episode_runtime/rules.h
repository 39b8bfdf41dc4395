#pragma once
// The vocabulary of episode rule tables: one row per line, read like the episode's own tables.
//
//   //   frame  on entry                    then
//   constexpr SceneRule scenes[] = {
//       {258, {showWhile(verBtn, verevka)}, stops},
//   };
//   //   frame  hotspot  key    effects, in order                       then
//   constexpr HotspotRule hotspots[] = {
//       {210, s1_210,  byName,  {cue(scripsound)},                      playFrom(212)                  },
//       {356, s2_356,  byName,  {},                                     {playFromIf(tarakan, 265, 264)}},
//       {580, headBtn, byFrame, {useItem(headispol, headInv, headBtn)}, play                           },
//   };
//   static_assert(liveOnTheirFrames(hotspots), "...");
//
// byName is the click case on the object's name alone (it acts wherever the object is wired); byFrame is the
// case on the name followed by the frame number ("bankaaaaBtn235"). The runtime cues "dialogsound" after
// every dispatched click, so rows do not repeat it.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "achievements.h"
#include "cues.h"
#include "names.h"

namespace mirlox {

class EpisodeFacade;

namespace rules {

using Fn = void (*)(EpisodeFacade&);

struct Effect {
    enum class Kind : std::uint8_t {
        show,
        hide,
        set,
        clear,
        cue,
        achieve,
        attach,
        call,
        ignoreTaps,
        jumpTo,
        useItem,
        offer,
        showWhile,
        hideWhile,
        showWhileHeld,
    };
    Kind kind = Kind::call;
    std::uint16_t id = 0;       // the object, flag or cue
    std::uint16_t flag = 0;     // the flag that decides or is set (useItem, offer, showWhile, hideWhile)
    std::uint16_t slot = 0;     // the slot that decides or is used up (useItem, showWhileHeld)
    int frame = 0;              // jumpTo
    Achievement achievement{};  // achieve
    Fn fn = nullptr;            // call

    friend constexpr bool operator==(const Effect& a, const Effect& b) {
        return a.kind == b.kind && a.id == b.id && a.flag == b.flag && a.slot == b.slot &&
               a.frame == b.frame && a.achievement == b.achievement && a.fn == b.fn;
    }
};

template <ObjectName O>
constexpr Effect show(O o) {
    return {Effect::Kind::show, static_cast<std::uint16_t>(o)};
}
template <ObjectName O>
constexpr Effect hide(O o) {
    return {Effect::Kind::hide, static_cast<std::uint16_t>(o)};
}
template <FlagName F>
constexpr Effect set(F f) {
    return {Effect::Kind::set, static_cast<std::uint16_t>(f)};
}
template <FlagName F>
constexpr Effect clear(F f) {
    return {Effect::Kind::clear, static_cast<std::uint16_t>(f)};
}
constexpr Effect cue(Cue c) { return {Effect::Kind::cue, static_cast<std::uint16_t>(c)}; }
// Reports an achievement through the host; a failure of the report never reaches the rules.
constexpr Effect achieve(Achievement key) { return {.kind = Effect::Kind::achieve, .achievement = key}; }
// Attaches the pickup handler of a pickup button to its click (the button's PickupRule).
template <ObjectName O>
constexpr Effect attach(O o) {
    return {Effect::Kind::attach, static_cast<std::uint16_t>(o)};
}
// Anything else conditional: a named function above the table, or a one-line lambda in the row.
constexpr Effect call(Fn fn) { return {.kind = Effect::Kind::call, .fn = fn}; }
// The object and everything inside it ignore taps from then on, until it is made afresh.
template <ObjectName O>
constexpr Effect ignoreTaps(O o) {
    return {Effect::Kind::ignoreTaps, static_cast<std::uint16_t>(o)};
}
// A jump among the effects, where something must follow it; the effects after it run on `frame`.
constexpr Effect jumpTo(int frame) { return {.kind = Effect::Kind::jumpTo, .frame = frame}; }

// The steps the rules share. An object acted on comes first, what decides last.

// An item used on the tapped hotspot, in this order: `flag` set, `slot` and `hotspot` hidden, the shuffle
// ("shorhsound") cued.
template <FlagName F, ObjectName S, ObjectName O>
constexpr Effect useItem(F flag, S slot, O hotspot) {
    return {Effect::Kind::useItem, static_cast<std::uint16_t>(hotspot), static_cast<std::uint16_t>(flag),
            static_cast<std::uint16_t>(slot)};
}
// A scene offers the item of `button`: its pickup handler is attached until `taken` is set; after that the
// button is hidden.
template <ObjectName O, FlagName F>
constexpr Effect offer(O button, F taken) {
    return {Effect::Kind::offer, static_cast<std::uint16_t>(button), static_cast<std::uint16_t>(taken)};
}
// `object` is shown while `flag` is set and hidden while it is clear; hideWhile the other way round.
template <ObjectName O, FlagName F>
constexpr Effect showWhile(O object, F flag) {
    return {Effect::Kind::showWhile, static_cast<std::uint16_t>(object), static_cast<std::uint16_t>(flag)};
}
template <ObjectName O, FlagName F>
constexpr Effect hideWhile(O object, F flag) {
    return {Effect::Kind::hideWhile, static_cast<std::uint16_t>(object), static_cast<std::uint16_t>(flag)};
}
// `object` (a place to use an item) is shown while the player holds the item of `slot`, else hidden.
template <ObjectName O, ObjectName S>
constexpr Effect showWhileHeld(O object, S slot) {
    return {.kind = Effect::Kind::showWhileHeld,
            .id = static_cast<std::uint16_t>(object),
            .slot = static_cast<std::uint16_t>(slot)};
}

using Effects = std::initializer_list<Effect>;

// The objects an effect touches: they must be on the frame where it runs.
constexpr bool touchesObject(Effect::Kind k) {
    using enum Effect::Kind;
    return k == show || k == hide || k == attach || k == ignoreTaps || k == useItem || k == offer ||
           k == showWhile || k == hideWhile || k == showWhileHeld;
}
constexpr bool touchesSlot(Effect::Kind k) {
    return k == Effect::Kind::useItem || k == Effect::Kind::showWhileHeld;
}

struct Then {
    enum class Kind : std::uint8_t { stays, play, stops, playFrom, playFromIf };
    Kind kind = Kind::stays;
    int frame = 0;           // playFrom; playFromIf: the frame while the flag is set
    int elseFrame = 0;       // playFromIf: the frame while it is clear
    std::uint16_t flag = 0;  // playFromIf
    friend constexpr bool operator==(const Then&, const Then&) = default;
};

inline constexpr Then stays{};                   // the timeline stays as it is
inline constexpr Then playsOn{};                 // a scene rule that does not stop: the timeline plays on
inline constexpr Then play{Then::Kind::play};    // play(): plays on from the current frame
inline constexpr Then stops{Then::Kind::stops};  // stop(): the frame is a scene
constexpr Then playFrom(int frame) { return {Then::Kind::playFrom, frame}; }
// A way that leads on to one of two frames by a flag, tested when the rule runs.
// A row holds it in braces, {playFromIf(...)}: the formatter's aligner takes a call's commas for columns.
template <FlagName F>
constexpr Then playFromIf(F flag, int ifSet, int ifClear) {
    return {Then::Kind::playFromIf, ifSet, ifClear, static_cast<std::uint16_t>(flag)};
}

enum class Key : std::uint8_t { byName, byFrame };
inline constexpr Key byName = Key::byName;
inline constexpr Key byFrame = Key::byFrame;

// What a frame's script does each time the playhead enters the frame.
struct SceneRule {
    int frame;
    Effects onEntry;
    Then then;
};

// A hotspot the frame watcher wires on `frame` (in table order), and the click case it answers.
struct HotspotRule {
    int frame;
    ObjRef hotspot;
    Key key;
    Effects effects;
    Then then;
};

// A pickup handler, attached by a scene rule to its button; taps on it bypass the click dispatcher.
struct PickupRule {
    const char* handler;  // the handler's name, for the log ("onbankaBtn")
    ObjRef button;
    Effects effects;
    int frame = 0;  // 0: wherever the button lives; else only on the placement that holds this frame
};

// A clip with a timeline of its own, placed on the episode's frames: it shows its own frame 1 when it is made
// and one frame more at each tick while it lives, starting again after `length`; `effects` run each time it
// shows `frame`.
struct NestedClipRule {
    ObjRef clip;
    int length;
    int frame;
    Effects effects;
};

// A package's rules, one area at a time.
struct Area {
    std::string_view name;
    std::span<const SceneRule> scenes;
    std::span<const HotspotRule> hotspots;
};

// Checks for static_assert beside the tables. Each takes the package's names (packageNames of its
// names.def) first; a package header may wrap them.

// Every object the effects touch lives where the playhead stands when they run: on `frame`, or on the
// target of a jump among them.
constexpr bool touchOnlyLive(const PackageNames& names, Effects effects, int frame) {
    for (const Effect& e : effects) {
        if (e.kind == Effect::Kind::jumpTo) frame = e.frame;
        if (touchesObject(e.kind) && !names.objects[e.id].ranges.contains(frame)) return false;
        if (touchesSlot(e.kind) && !names.objects[e.slot].ranges.contains(frame)) return false;
    }
    return true;
}

// Every wired object lives on its frame, and so does every object that a row shows, hides or wires.
constexpr bool liveOnTheirFrames(const PackageNames& names, std::span<const HotspotRule> rows) {
    for (const auto& r : rows)
        if (!names.objects[r.hotspot.id].ranges.contains(r.frame) ||
            !touchOnlyLive(names, r.effects, r.frame))
            return false;
    return true;
}
constexpr bool liveOnTheirFrames(const PackageNames& names, std::span<const SceneRule> rows) {
    for (const auto& r : rows)
        if (!touchOnlyLive(names, r.onEntry, r.frame)) return false;
    return true;
}

constexpr bool onTimeline(const PackageNames& names, int frame) {
    return frame >= 1 && frame <= names.lastFrame;
}

// Every jump among the effects and both frames of a conditional jump are frames of the timeline.
constexpr bool jumpsStayOn(const PackageNames& names, Effects effects) {
    for (const Effect& e : effects)
        if (e.kind == Effect::Kind::jumpTo && !onTimeline(names, e.frame)) return false;
    return true;
}
constexpr bool jumpsStayOn(const PackageNames& names, const Then& then) {
    if (then.kind == Then::Kind::playFrom) return onTimeline(names, then.frame);
    if (then.kind == Then::Kind::playFromIf)
        return onTimeline(names, then.frame) && onTimeline(names, then.elseFrame);
    return true;
}

// Every row's frame and every jump target is a frame of the timeline.
constexpr bool jumpTargetsExist(const PackageNames& names, std::span<const HotspotRule> rows) {
    for (const auto& r : rows)
        if (!onTimeline(names, r.frame) || !jumpsStayOn(names, r.effects) || !jumpsStayOn(names, r.then))
            return false;
    return true;
}
constexpr bool jumpTargetsExist(const PackageNames& names, std::span<const SceneRule> rows) {
    for (const auto& r : rows)
        if (!onTimeline(names, r.frame) || !jumpsStayOn(names, r.onEntry) || !jumpsStayOn(names, r.then))
            return false;
    return true;
}
// A pickup handler's frame (0: wherever its button lives) and its jumps.
constexpr bool jumpTargetsExist(const PackageNames& names, std::span<const PickupRule> rows) {
    for (const auto& r : rows)
        if ((r.frame != 0 && !onTimeline(names, r.frame)) || !jumpsStayOn(names, r.effects)) return false;
    return true;
}

constexpr bool sameCase(const HotspotRule& a, const HotspotRule& b) {
    if (a.then != b.then || a.effects.size() != b.effects.size()) return false;
    for (std::size_t i = 0; i < a.effects.size(); ++i)
        if (!(a.effects.begin()[i] == b.effects.begin()[i])) return false;
    return true;
}

// The decimal digits of a frame number, without leading zeros; false if `text` is not one.
constexpr bool frameDigits(std::string_view text, int& frame) {
    if (text.empty() || text.size() > 6 || text[0] == '0') return false;
    frame = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        frame = frame * 10 + (c - '0');
    }
    return true;
}

// Whether object `o` may take a tap on `frame`: a hotspot or button that lives there, or a prop or slot that
// one of `rows` wires there (props and slots are not tappable otherwise).
constexpr bool mayTakeTap(const PackageNames& names, std::size_t o, int frame,
                          std::span<const HotspotRule> rows) {
    const ObjectInfo& info = names.objects[o];
    if (!info.ranges.contains(frame)) return false;
    if (info.kind == ObjectKind::hotspot || info.kind == ObjectKind::button) return true;
    for (const auto& r : rows)
        if (r.hotspot.id == o && r.frame == frame) return true;
    return false;
}

// Some object other than `owner` (or `owner` on another frame than `frame`) that may take a tap on a frame
// and whose name followed by that frame spells `key`.
constexpr bool otherSpells(const PackageNames& names, std::string_view key, int owner, int frame,
                           std::span<const HotspotRule> rows = {}) {
    for (std::size_t cut = 1; cut < key.size(); ++cut) {
        int at = 0;
        if (!frameDigits(key.substr(cut), at)) continue;
        std::string_view prefix = key.substr(0, cut);
        for (std::size_t o = 0; o < names.objects.size(); ++o)
            if (names.objects[o].name == prefix && mayTakeTap(names, o, at, rows) &&
                !(static_cast<int>(o) == owner && at == frame))
                return true;
    }
    return false;
}

// No two rows answer the same click: one frame case per object and frame, bare-name cases of an object
// identical wherever they are listed, and no name followed by a frame spells another case's key.
constexpr bool oneCaseEachClick(const PackageNames& names, std::span<const HotspotRule> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& a = rows[i];
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const auto& b = rows[j];
            if (a.hotspot != b.hotspot || a.key != b.key) continue;
            if (a.key == Key::byFrame && a.frame == b.frame) return false;
            if (a.key == Key::byName && !sameCase(a, b)) return false;
        }
        std::string_view name = names.objects[a.hotspot.id].name;
        if (a.key == Key::byName && otherSpells(names, name, -1, 0, rows)) return false;
        if (a.key == Key::byFrame) {
            // the key as text: name followed by the frame's digits
            char buffer[96] = {};
            std::size_t n = 0;
            for (char c : name)
                if (n < sizeof buffer) buffer[n++] = c;
            char digits[8] = {};
            std::size_t d = 0;
            for (int f = a.frame; f > 0 && d < sizeof digits; f /= 10)
                digits[d++] = static_cast<char>('0' + f % 10);
            while (d > 0 && n < sizeof buffer) buffer[n++] = digits[--d];
            std::string_view key(buffer, n);
            if (otherSpells(names, key, a.hotspot.id, a.frame, rows)) return false;
            for (const auto& o : names.objects)
                if (o.name == key) return false;  // a tap on that object would answer this key too
        }
    }
    return true;
}

// One scene rule per frame.
constexpr bool oneRuleEachFrame(std::span<const SceneRule> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].frame == rows[j].frame) return false;
    return true;
}

}  // namespace rules
}  // namespace mirlox
