#include "episode_look/scene_dressing.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "platform/display/picture_keys.h"
#include "platform/display/stage.h"
#include "platform/display/way_words.h"

namespace mirlox {

namespace {

// The episodes' animations are made for 24 frames a second: a run longer than two seconds of them gets the
// hint that holding speeds it up.
constexpr int longRunTicks = 2 * 24;

// What the art would show of an object of that kind.
Role kindRole(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::prop:
            return Role::Prop;
        case ObjectKind::slot:
            return Role::Item;
        default:
            return Role::Hotspot;
    }
}

// A part of the scene around the episode's objects: drawn, never tapped.
std::shared_ptr<DisplayObject> scenePart(std::string name, Role role) {
    auto part = std::make_shared<DisplayObject>(std::move(name));
    part->role = role;
    part->tapsIgnored = true;
    return part;
}

// Which side of the scene a way stands on, for the arrow its sign shows when nothing else says more.
PictureKey sideOf(const Rect& box) {
    double centre = box.x + box.w / 2;
    return centre < sceneArea::width / 3       ? PictureKey::wayLeft
           : centre > sceneArea::width * 2 / 3 ? PictureKey::wayRight
                                               : PictureKey::wayUp;
}

// A part as a composed backdrop's art name gives it (frontend/art_book.h): "X,Y,W,H".
std::string partText(const Rect& part) {
    std::ostringstream text;
    text.precision(10);
    text << part.x << ',' << part.y << ',' << part.w << ',' << part.h;
    return text.str();
}

void place(DisplayObject& object, const Rect& box) {
    object.x = box.x;
    object.y = box.y;
    object.bounds = {0, 0, box.w, box.h};
}

}  // namespace

std::string SceneDressing::artOf(const ObjectLook& o, std::string_view name, int frame) const {
    if (folder.empty() || !o.drawn) return {};
    std::string at = ":" + std::to_string(frame);
    if (o.composed && !o.sign.empty()) return folder + ":sign:" + o.sign + ":" + o.toward;
    if (o.role == Role::Hotspot)
        return folder + ":way:" + std::string(name) + at + ":" + std::to_string(o.leadsTo) + ":" +
               std::string(wayWord(sideOf(o.box)));
    return folder + ":object:" + std::string(name) + at;
}

SceneDressing::SceneDressing(const PackageContent& content, PackageLook look, Log* log)
    : look(content, look, log),
      folder(look.artFolder),
      backdrop(scenePart("scene_backdrop", Role::Backdrop)),
      strip(scenePart("inventory_strip", Role::Panel)),
      caption(scenePart("scene_caption", Role::Caption)),
      progress(scenePart("scene_progress", Role::Indicator)),
      speedHint(scenePart("speed_hint", Role::Advice)),
      mark(scenePart("hint_mark", Role::Hint)),
      stripBack(scenePart("strip_back", Role::Button)),
      stripMore(scenePart("strip_more", Role::Button)),
      story(scenePart("scene_story", Role::Panel)),
      flyer(scenePart("scene_flyer", Role::Item)) {
    for (std::size_t i = 0; i < nextViews.size(); ++i) {
        nextViews[i] = scenePart("scene_next_" + std::to_string(i + 1), Role::Backdrop);
        nextViews[i]->alpha = 0;  // never drawn: the front end makes its picture ahead
    }
    for (std::size_t i = 0; i < loops.size(); ++i) {
        loops[i] = scenePart("scene_loop_" + std::to_string(i + 1), Role::Decoration);
        loops[i]->visible = false;
    }
    // the strip's arrows belong to the screen, not to the rules: a tap on one turns the page and nothing else
    auto arrow = [this](DisplayObject& a, const char* caption, int step) {
        a.caption = caption;
        a.tapsIgnored = false;
        a.visible = false;
        a.tapped.add("page", [this, step](DisplayObject&) {
            stripPage += step;
            repaged = true;
        });
    };
    arrow(*stripBack, "\u2190", -1);
    arrow(*stripMore, "\u2192", 1);
}

// Where and how each live object is drawn, and the scene around them.
void SceneDressing::dress(const EpisodeMachine& m, std::span<const std::shared_ptr<DisplayObject>> shapes) {
    const EpisodeState& s = m.state;
    bool started = false;
    if (!s.playing) {
        runStarts = true;
    } else if (runStarts) {
        playStart = s.frame;
        runStarts = false;
        started = true;
    }
    const SceneLayout& layout = look.of(m, playStart);
    look.restartAhead();  // a changed value: its taps lead elsewhere
    if (started) runLength = layout.runTicks;
    for (std::size_t i = 0; i < s.objects.size() && i < shapes.size(); ++i) {
        if (!s.objects[i].live || !shapes[i]) continue;
        DisplayObject& shape = *shapes[i];
        const ObjectLook& o = layout.objects[i];
        shape.alpha = o.drawn ? 1 : 0;  // an invisible tap area that nobody listens to stays invisible
        place(shape, o.drawn ? o.box : Rect{});
        shape.role = o.drawn ? o.role : kindRole(m.content().names.objects[i].kind);
        shape.caption = o.caption;
        shape.ready = o.drawn && o.ready;
        shape.art = artOf(o, m.content().names.objects[i].name, s.frame);
    }
    bool scene = layout.shown;
    backdrop->visible = strip->visible = scene;
    place(*backdrop, {0, 0, sceneArea::width, sceneArea::height});
    backdrop->caption = layout.area;
    backdrop->art = folder.empty() || !scene ? std::string()
                    : layout.composed && !layout.picture.empty()
                        ? folder + ":picture:" + partText(layout.part) + ":" + layout.picture
                        : folder + ":backdrop:" + std::to_string(layout.scene) + ":" + layout.areaName;
    ++ticks;
    looping = scene && layout.composed && !folder.empty() ? layout.motion : std::vector<ViewMotion>{};
    for (std::size_t i = 0; i < loops.size(); ++i) {
        loops[i]->visible = i < looping.size();
        loops[i]->art = i < looping.size() ? folder + ":motion:" + looping[i].picture : std::string();
    }
    moveLoops(true);
    place(*strip, layout.stripBox);
    strip->caption = layout.holding ? "Inventory" : "Inventory (empty)";
    caption->visible = scene && !layout.moving;
    caption->caption = layout.caption;
    place(*caption, layout.captionBox);
    progress->visible = scene && layout.moving;
    progress->caption = layout.restsAt.empty() ? std::string() : "\u2192 " + layout.restsAt;
    place(*progress, layout.progressBox);
    speedHint->visible = scene && layout.moving && runLength > longRunTicks;
    // a finger has no space bar
    const Stage* stage = backdrop->stage();
    speedHint->caption = stage && stage->touchFirst ? "Press and hold to speed up"
                                                    : "Hold Space (or press and hold) to speed up";
    place(*speedHint, layout.hintBox);
    dressStrip(layout, shapes);
    dressMark(m, layout);
    dressWords(m, layout);
}

void SceneDressing::showNextViews() {
    const std::vector<ViewPicture>& next = look.picturesAhead();
    nextShown = look.picturesAheadChanged();
    for (std::size_t i = 0; i < nextViews.size(); ++i)
        nextViews[i]->art = i < next.size() && !folder.empty()
                                ? folder + ":picture:" + partText(next[i].part) + ":" + next[i].file
                                : std::string();
}

void SceneDressing::moveLoops(bool all) {
    for (std::size_t i = 0; i < looping.size() && i < loops.size(); ++i) {
        ViewMotion::Pose pose = looping[i].poseAt(ticks);
        if (!all && pose == posed[i]) continue;
        posed[i] = pose;
        place(*loops[i], pose.box);
        loops[i]->alpha = pose.alpha;
    }
}

namespace {

// The strip as a column in the band left of the scene, on a screen wider than 11:8: its cells, the room
// between them, and the box they stand in, in the clip's units. Empty where the band has no room for a cell.
struct StripColumn {
    double x = 0, top = 0, cell = 0, gap = 0;
    int fits = 0;  // cells, arrows included, up to the strip's seven
    Rect cellAt(int k) const { return {x, top + k * (cell + gap), cell, cell}; }
    Rect box() const { return {x - 4, top - 4, cell + 8, fits * (cell + gap) - gap + 8}; }
};

StripColumn columnBeside(const DisplayObject& clip, double slot) {
    const Stage* stage = clip.stage();
    if (!stage) return {};
    double left = 0, top = 0, right = 0, bottom = stage->pixelHeight();
    stage->toLocal(clip, left, top);
    stage->toLocal(clip, right, bottom);
    const double perPixel = (bottom - top) / std::max(1, stage->pixelHeight());  // the clip's units
    StripColumn c;
    c.cell = slot;
    c.gap = 8;
    if (stage->forFingers()) {
        c.cell = std::max(slot, fingerSize::tap * stage->pixelsPerCss * perPixel);
        c.gap = std::max(c.gap, 1.05 * fingerSize::gap * stage->pixelsPerCss * perPixel);  // a hair over
    }
    constexpr double margin = 8, most = 7;
    if (-left < c.cell + 2 * margin) return {};
    c.x = left + margin;
    c.top = std::max(top, 0.0) + margin;
    const double tall = std::min(bottom, sceneArea::height) - c.top - margin;
    c.fits = static_cast<int>(std::min(most, std::floor((tall + c.gap) / (c.cell + c.gap))));
    return c.fits >= 3 ? c : StripColumn{};
}

}  // namespace

// The strip shows one page of what is held, with an arrow at each end that has more beyond; an item just
// taken turns it to the item's page. A one-row strip along the bottom, or, where the screen is wider than the
// scene by a cell and more, a column in the band beside it, clear of the scene.
void SceneDressing::dressStrip(const SceneLayout& layout,
                               std::span<const std::shared_ptr<DisplayObject>> shapes) {
    repaged = false;
    const std::size_t n = std::min(shapes.size(), layout.objects.size());
    std::vector<bool> held(n);
    std::vector<std::size_t> order;  // the held slots as the row shows them
    for (std::size_t i = 0; i < n; ++i) {
        const ObjectLook& o = layout.objects[i];
        held[i] = shapes[i] && o.drawn && o.role == Role::Slot;
        if (held[i]) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const ObjectLook &p = layout.objects[a], &q = layout.objects[b];
        return std::tie(p.stripPage, p.box.y, p.box.x) < std::tie(q.stripPage, q.box.y, q.box.x);
    });
    constexpr double slot = 24;  // the row's height
    const StripColumn column =
        layout.shown && backdrop->parent() ? columnBeside(*backdrop->parent(), slot) : StripColumn{};
    const int count = static_cast<int>(order.size());
    // a column pages by its own cells: the arrows take the first and the last where the held do not fit
    const int perPage = column.fits == 0 ? 0 : count <= column.fits ? column.fits : column.fits - 2;
    const int pages = perPage > 0 ? std::max(1, (count + perPage - 1) / perPage) : layout.stripPages;
    auto pageOf = [&](int k) { return perPage > 0 ? k / perPage : layout.objects[order[k]].stripPage; };
    for (int k = 0; k < count; ++k)
        if (!heldBefore.empty() && order[k] < heldBefore.size() && !heldBefore[order[k]])
            stripPage = pageOf(k);
    heldBefore = std::move(held);
    stripPage = std::clamp(stripPage, 0, pages - 1);
    shownAt.assign(n, Rect{});
    for (int k = 0; k < count; ++k) {
        DisplayObject& shape = *shapes[order[k]];
        if (pageOf(k) != stripPage) {
            shape.alpha = 0;
            place(shape, {});
            continue;
        }
        if (perPage > 0) place(shape, column.cellAt(k % perPage + (pages > 1 ? 1 : 0)));
        shownAt[order[k]] = {shape.x, shape.y, shape.bounds.w, shape.bounds.h};
    }
    stripBack->visible = layout.shown && stripPage > 0;
    stripMore->visible = layout.shown && stripPage < pages - 1;
    stripBack->caption = perPage > 0 ? "\u2191" : "\u2190";
    stripMore->caption = perPage > 0 ? "\u2193" : "\u2192";
    place(*stripBack, perPage > 0 ? column.cellAt(0) : layout.stripBackBox);
    place(*stripMore, perPage > 0 ? column.cellAt(column.fits - 1) : layout.stripMoreBox);
    if (perPage > 0) {
        place(*strip, column.box());
        strip->caption.clear();  // its cells say what it is; the word would not fit the column
    }
}

// The walkthrough's mark: on the object to tap, with words saying what to try; a wait, an answer still being
// worked out and no way left are words under the caption. The taps left show once the player asks how far.
void SceneDressing::dressMark(const EpisodeMachine& m, const SceneLayout& layout) {
    const int taps = marked.taps;
    const bool onObject = marked.kind == EpisodeHint::Kind::tap && marked.object < layout.objects.size() &&
                          m.state.objects[marked.object].live && layout.objects[marked.object].drawn;
    mark->visible =
        layout.shown && (marked.kind != EpisodeHint::Kind::none || marked.answered || marked.working);
    std::string words = stepWords(m, layout);
    if (marked.howFar && (marked.kind == EpisodeHint::Kind::tap || marked.kind == EpisodeHint::Kind::wait))
        words += " \u00b7 " + std::to_string(taps) + (taps == 1 ? " tap left" : " taps left");
    mark->caption = words;
    const bool inStrip = onObject && marked.object < shownAt.size() && !shownAt[marked.object].empty();
    place(*mark, inStrip    ? shownAt[marked.object]
                 : onObject ? layout.objects[marked.object].box
                            : layout.captionBox);
}

std::string SceneDressing::stepWords(const EpisodeMachine& m, const SceneLayout& layout) const {
    switch (marked.kind) {
        case EpisodeHint::Kind::wait:
            return "Wait: the scene plays on";
        case EpisodeHint::Kind::none:
            return marked.working ? "Working out the next step..." : "No way on to the end from here";
        case EpisodeHint::Kind::unknown:
            return "No hint from here";
        case EpisodeHint::Kind::tap:
            break;
    }
    const ObjId id = marked.object;
    std::string thing(look.lookTables().thingNameOf(id, m.state.frame));
    if (thing.empty() && id < m.content().names.objects.size()) thing = m.content().names.objects[id].name;
    if (id >= layout.objects.size()) return "Tap the " + thing;
    const ObjectLook& o = layout.objects[id];
    switch (o.role) {
        case Role::Target: {
            // a target is named by what it is; the item it takes comes from the look's tables
            std::optional<ObjId> slot = look.lookTables().itemOf(id, m.state.frame);
            std::string item = slot ? std::string(look.lookTables().itemNameOf(*slot)) : std::string();
            return (item.empty() ? "Try something" : "Try the " + item) + " on the " + thing;
        }
        case Role::Hotspot:
            if (std::string way = goToWords(o.caption); !way.empty()) return way;
            if (o.caption == "Look") return "Look at the " + thing;
            return o.caption.empty() ? "Tap the " + thing : o.caption;
        case Role::Item:
            return "Pick up the " + (o.caption.empty() ? thing : o.caption);
        case Role::Slot:
            return "Use the " + (o.caption.empty() ? thing : o.caption);
        default:
            return "Tap " + (o.caption.empty() ? "the " + thing : o.caption);
    }
}

// The line of story on a stop, what was taken or done just now, and a picked item on its way to the strip.
void SceneDressing::dressWords(const EpisodeMachine& m, const SceneLayout& layout) {
    const EpisodeState& s = m.state;
    const LookTables& tables = look.lookTables();
    bool scene = layout.shown;
    const bool acted = !flagsBefore.empty() && flagsBefore != s.flags;
    if (acted || flagsBefore.empty()) flagsBefore = s.flags;
    feedback.update(layout, s.frame, tables, acted);
    // what just happened has the line for its moment; then the stop's story or paper comes back
    std::string_view line = scene && !layout.moving ? tables.lineOf(s.frame) : std::string_view{};
    if (scene && !feedback.message().empty()) line = feedback.message();
    story->visible = !line.empty();
    story->caption = std::string(line);
    // what a use did reads as what was taken does; a use that fits nothing is turned down in grey
    story->role = feedback.refused() && !feedback.message().empty() ? Role::Unavailable : Role::Panel;
    // between the caption and the scene's things, clear of the hint and options buttons
    // a finger's 14 CSS px line needs a little more height than the design's
    const Stage* stage = backdrop->stage();
    place(*story, {10, 38, 376, stage && stage->forFingers() ? 24.0 : 20.0});

    std::optional<ObjId> flying = feedback.flying();
    flyer->visible = scene && flying.has_value();
    if (flying) {
        place(*flyer, feedback.flyBox());
        flyer->art = artOf(layout.objects[*flying], m.content().names.objects[*flying].name, s.frame);
    }
}

}  // namespace mirlox
