// Save and restore: the init frame that every play enters, and writeSO.
#include "episode_machine.h"

namespace mirlox {

std::optional<std::string> EpisodeMachine::writeSO() {
    if (!mySO) return std::string("no episode store is open");
    // the values first: an object that is not there keeps the store as it was
    std::vector<char>& values = written.scratch;
    values.resize(package.savedArr.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SavedName& name = package.savedArr[i];
        if (name.isFlag) {
            values[i] = static_cast<char>(state.flags[name.id] != 0);
        } else {
            const ObjectState& o = state.objects[name.id];
            if (!o.live)
                return std::string(objectName(name.id)) + " is not on frame " + std::to_string(state.frame);
            values[i] = static_cast<char>(o.visible);
        }
    }
    // most autosaves find the store as the last one left it: the same document goes again, as it was made
    const bool same = written.store == mySO && written.changes == mySO->changeCount() &&
                      written.frame == state.frame && written.values == values;
    if (!same) {
        mySO->update("savedObject", [&](Value& list) {
            if (!list.is_array() || list.size() != values.size()) list = Value::array();
            if (list.empty())
                for (char v : values) list.push_back(v != 0);
            else  // the list's entries in place, without making it again
                for (std::size_t i = 0; i < values.size(); ++i) {
                    Value& item = list[i];
                    if (auto* b = item.get_ptr<Value::boolean_t*>())
                        *b = values[i] != 0;
                    else
                        item = values[i] != 0;
                }
        });
        mySO->set("goTo", state.frame);
        written.store = mySO;
        written.changes = mySO->changeCount();
        written.frame = state.frame;
        std::swap(written.values, values);
    }
    mySO->flush();
    return std::nullopt;
}

// The play-through as it stands, when the player leaves or the device takes the focus away: the last
// autosave may be up to 41 ticks old. A finished play is not kept; no later play reads it.
void EpisodeMachine::keepPlay() {
    if (!mySO || !state.watching || package.params.finishes(state.frame)) return;
    if (auto error = writeSO()) log.line("err:" + package.params.storeName(state.gamePart) + ": " + *error);
}

// The init frame: a clean state, sound, then the stored play-through or a fresh one.
void EpisodeMachine::initScript() {
    stop();
    for (const SavedName& name : package.savedArr) {
        if (name.isFlag)
            setFlag(name.id, false);
        else
            setShown(name.id, false);
    }
    setUpSound();
    std::string storeName = package.params.storeName(state.gamePart);
    mySO = stores ? stores->open(storeName) : nullptr;
    written = {};
    int start = package.params.startFrameOf(state.gamePart);
    bool resume = gameRoot && gameRoot->loadSave();
    if (resume) {
        restore(mySO, start);
    } else {
        if (auto error = writeSO()) log.line("err:" + storeName + ": " + *error);
        playFrom(start);
    }
    playSound(Cue::music);
    state.shown = true;
}

// A stored record is outside input: an entry of the wrong kind counts as absent, with one log line.
void EpisodeMachine::restore(Store* store, int start) {
    const std::string storeName = package.params.storeName(state.gamePart);
    const Value* stored = store ? store->get("savedObject") : nullptr;
    if (stored && !stored->is_array()) {
        log.line(storeName + ": savedObject is not a list; starting anew");
        stored = nullptr;
    }
    // Items held and flags set belong to the scene saved with them: without that scene none of it counts.
    const Value* goTo = store ? store->get("goTo") : nullptr;
    const bool goToValid = goTo && goTo->is_number_integer() && goTo->get<long long>() >= 1 &&
                           goTo->get<long long>() <= package.names.lastFrame;
    if (stored && !goToValid) {
        log.line(storeName + ": goTo is not a frame of the timeline; the play-through starts anew");
        stored = nullptr;
    }
    if (!stored) {
        if (auto error = writeSO()) log.line("err:" + storeName + ": " + *error);
        playFrom(start);
        return;
    }
    std::string skipped;
    std::size_t n = std::min(stored->size(), package.savedArr.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Value& value = (*stored)[i];
        if (!value.is_boolean()) {
            skipped += (skipped.empty() ? "" : ", ") + std::to_string(i);
            continue;
        }
        const SavedName& name = package.savedArr[i];
        if (name.isFlag)
            setFlag(name.id, value.get<bool>());
        else
            setShown(name.id, value.get<bool>());
    }
    if (!skipped.empty())
        log.line(storeName + ": savedObject entries " + skipped + " are not Booleans; they stay fresh");

    int frame = static_cast<int>(goTo->get<long long>());
    playFrom(frame != package.params.initFrame ? frame
                                               : start);  // the init frame: nothing saved after the start
}

}  // namespace mirlox
