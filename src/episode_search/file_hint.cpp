/*
 * Follows the steps stored in a way file from a given state to the finish and counts the taps. The
 * state's key finds an entry, the entry becomes a move on the private player, and the state after
 * that move gives the next key. Where this chain breaks off the result is nullopt, and
 * hintWithFile falls back on the search.
 */
#include "episode_search/file_hint.h"

namespace mirlox::episode_search {

namespace {

constexpr int maxSteps = 100'000;  // far more than any way to a finish: a longer one goes round in a loop

}  // namespace

// `file` is held by reference and must outlive this object.
FileHint::FileHint(const PackageContent& content, const WayFile& file)
    : player(content), codec(content), file(file) {}

std::optional<Action> FileHint::step(const EpisodeState& s, NodeKind kind, Outcome& outcome) {
    codec.key(s, key);
    std::optional<std::uint32_t> entry = file.entry(key);
    if (!entry || *entry < WayFile::firstPlace) return std::nullopt;
    // Entries from firstPlace up are places in the tappable list; the place just past its end lets
    // time pass. With three tappable objects, firstPlace + 1 taps the second, firstPlace + 3 ticks
    // or waits, and firstPlace + 4 names no step.
    const std::size_t place = *entry - WayFile::firstPlace;
    std::vector<ObjId> taps = player.tappable(s);
    if (place < taps.size()) {
        outcome = player.tap(s, taps[place]);
        return Action{Action::Kind::tap, taps[place]};
    }
    if (place > taps.size()) return std::nullopt;
    if (kind == NodeKind::window) {
        outcome = player.tick(s);
        return Action{Action::Kind::tick, 0};
    }
    if (kind == NodeKind::rest && player.wait(s, outcome)) return Action{Action::Kind::wait, 0};
    return std::nullopt;
}

std::optional<int> FileHint::onToFinish(Outcome outcome) {
    int taps = 0;
    for (int steps = 0; outcome.kind != NodeKind::finish; ++steps) {
        if (outcome.kind == NodeKind::endless || steps == maxSteps) return std::nullopt;
        // A copy, because the next step moves the player whose state this is.
        at = player.state();
        std::optional<Action> next = step(at, outcome.kind, outcome);
        if (!next) return std::nullopt;
        taps += next->kind == Action::Kind::tap;
    }
    return taps;
}

std::optional<Hint> FileHint::from(const EpisodeState& state) {
    Hint hint;
    if (!state.shown || !state.watching || state.frame == 0)
        return hint;  // nothing of the episode on the screen
    Outcome outcome;
    std::optional<NodeKind> standing = player.standing(state);
    if (standing) {
        codec.key(state, key);
        std::optional<std::uint32_t> entry = file.entry(key);
        if (!entry) return std::nullopt;
        if (*entry < WayFile::firstPlace) return hint;  // no way on from here, or the finish itself
        std::optional<Action> first = step(state, *standing, outcome);
        if (!first) return std::nullopt;
        hint.first = *first;
        hint.kind = first->kind == Action::Kind::tap ? Hint::Kind::tap : Hint::Kind::wait;
        hint.object = first->kind == Action::Kind::tap ? first->object : 0;
    } else {  // an animation the player only watches: the step is to let it play on
        outcome = player.runOn(state);
        hint.kind = Hint::Kind::wait;
        hint.first = {Action::Kind::tick, 0};
        hint.runOn = true;
    }
    std::optional<int> left = onToFinish(outcome);
    if (!left) return std::nullopt;
    // The first step came before the count, so a first tap adds one: with two taps after it the
    // hint says 3, while a first wait says 2.
    hint.taps = *left + (hint.first.kind == Action::Kind::tap);
    return hint;
}

// Moves only this object's own player, so the search can pass its own player's state and still
// read it afterwards.
std::optional<int> FileHint::tapsLeft(std::string_view stateKey, const EpisodeState& state) {
    std::optional<std::uint32_t> entry = file.entry(stateKey);
    if (!entry) return std::nullopt;
    if (*entry == WayFile::noWay) return noWay;
    if (*entry == WayFile::atFinish) return 0;
    std::optional<NodeKind> standing = player.standing(state);
    if (!standing) return std::nullopt;
    Outcome outcome;
    std::optional<Action> first = step(state, *standing, outcome);
    if (!first) return std::nullopt;
    std::optional<int> left = onToFinish(outcome);
    if (!left) return std::nullopt;
    return *left + (first->kind == Action::Kind::tap);
}

Hint hintWithFile(const PackageContent& content, FileHint* file, const EpisodeState& state,
                  std::size_t maxStates) {
    if (file)
        if (std::optional<Hint> h = file->from(state)) return *h;
    // The search gets the file as well, so it can end at any state it reaches that the file knows.
    HintSearch search(content, maxStates);
    search.start(state, file);
    return search.finish();
}

}  // namespace mirlox::episode_search
