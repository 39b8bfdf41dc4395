/*
 * Answers what a scene, slot or object is called, says and does, from the rows of a package's
 * look. The constructor indexes captions, names and roles, while use lines and thing lines are
 * searched on each call. A row's frame stands for the whole placement that holds it, except in
 * useLineOf(), which compares frame numbers. Lookups that find no row give empty text, no item or
 * a role taken from the object's kind.
 */
#include "episode_look/look_tables.h"

namespace mirlox {

// The vectors have one entry per object, so an ObjId is the index and rows with a larger id are
// skipped. Thing names take two passes: with "bowl" on frame 12 listed before "stone" on frame 0,
// the first pass already stores "stone".
LookTables::LookTables(const PackageNames& names, PackageLook look)
    : names(names),
      look(look),
      itemNames(names.objects.size()),
      thingNames(names.objects.size()),
      rows(names.objects.size()) {
    // a thing's name anywhere: its row for every placement, else its first row
    for (bool anyFrame : {true, false})
        for (const ItemName& t : look.thingNames)
            if (t.slot < thingNames.size() && thingNames[t.slot].empty() && (!anyFrame || t.frame == 0))
                thingNames[t.slot] = t.name;
    for (const SceneCaption& c : look.captions)
        captions.emplace(c.scene, c.text);  // the first row of a scene counts
    for (const SceneCaption& l : look.sceneLines) lines.emplace(l.scene, l.text);
    // Frames are ignored here: the first row of a slot names it everywhere.
    for (const ItemName& i : look.itemNames)
        if (i.slot < itemNames.size() && itemNames[i.slot].empty()) itemNames[i.slot] = i.name;
    // Keeps pointers into the package's table, which must outlive this object, and keeps the
    // table's order, which rowOf() depends on.
    for (const RoleRow& r : look.roles)
        if (r.object < rows.size()) rows[r.object].push_back(&r);
}

std::string_view LookTables::captionOf(int scene) const {
    auto it = captions.find(scene);
    return it == captions.end() ? std::string_view{} : it->second;
}

std::string_view LookTables::itemNameOf(ObjId slot) const {
    return slot < itemNames.size() ? itemNames[slot] : std::string_view{};
}

std::string_view LookTables::thingNameOf(ObjId object, int frame) const {
    if (object >= thingNames.size()) return {};
    // Frame 0 asks for the general name; so does, in effect, a frame outside every placement.
    if (frame != 0) {  // a thing that is another thing on another scene has a row for the placement
        const Ranges& ranges = names.objects[object].ranges;
        const int placement = ranges.placementAt(frame);
        for (const ItemName& t : look.thingNames)
            if (t.slot == object && t.frame != 0 && placement >= 0 &&
                ranges.placementAt(t.frame) == placement)
                return t.name;
    }
    return thingNames[object];
}

std::string_view LookTables::lineOf(int scene) const {
    auto it = lines.find(scene);
    return it == lines.end() ? std::string_view{} : it->second;
}

std::string_view LookTables::useLineOf(ObjId slot, int frame) const {
    std::string_view anywhere;
    for (const UseLine& u : look.useLines)
        if (u.slot == slot) {
            // An exact frame wins even when a row for frame 0 came earlier, so the general line is
            // only remembered until the loop ends.
            if (u.frame == frame) return u.text;
            if (u.frame == 0 && anywhere.empty()) anywhere = u.text;
        }
    return anywhere;
}

std::string_view LookTables::thingLineOf(ObjId object, int frame) const {
    if (object >= names.objects.size()) return {};
    const Ranges& ranges = names.objects[object].ranges;
    const int placement = ranges.placementAt(frame);
    std::string_view anywhere;
    for (const ThingLine& t : look.thingLines)
        if (t.object == object) {
            if (t.frame != 0 && ranges.placementAt(t.frame) == placement) return t.text;
            // Held back, since a later row may belong to this very placement.
            if (t.frame == 0 && anywhere.empty()) anywhere = t.text;
        }
    return anywhere;
}

const RoleRow* LookTables::rowOf(ObjId object, int frame) const {
    if (object >= rows.size()) return nullptr;
    const Ranges& ranges = names.objects[object].ranges;
    int placement = ranges.placementAt(frame);
    // The first match wins, so a row for frame 0 hides the rows of the same object after it; rows
    // for single placements must stand before it.
    for (const RoleRow* r : rows[object])
        if (r->frame == 0 || (placement >= 0 && ranges.placementAt(r->frame) == placement)) return r;
    return nullptr;
}

Role LookTables::roleOf(ObjId object, int frame) const {
    if (const RoleRow* row = rowOf(object, frame)) return row->role;
    // An object without a row falls back on its kind, and an unknown id counts as a hotspot.
    switch (object < names.objects.size() ? names.objects[object].kind : ObjectKind::hotspot) {
        case ObjectKind::prop:
            return Role::Prop;
        case ObjectKind::slot:
            return Role::Slot;
        default:
            return Role::Hotspot;
    }
}

std::optional<ObjId> LookTables::itemOf(ObjId object, int frame) const {
    // The item is returned whatever the row's role is; nullopt means only that no row answers.
    if (const RoleRow* row = rowOf(object, frame)) return row->item;
    return std::nullopt;
}

}  // namespace mirlox
