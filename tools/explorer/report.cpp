/*
 * Formats the findings as the text the tool prints. reportText goes from the size of the walk
 * through finish, traps, scenes and table faults to the achievements, and the helpers turn paths,
 * states and single findings into words. Paths are resolved through the walk and names through the
 * content, so both must be the ones the findings came from. Nothing is explored here; only the
 * listed traps are replayed, to show what the player holds.
 */
#include "explorer/report.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace mirlox::explorer {

namespace {

// Traps listed one by one; the rest are counted by scene.
constexpr std::size_t trapsListed = 100;

// snprintf cuts a result that is too long for the buffer instead of writing past it. For example,
// 1.236 with 2 digits gives "1.24".
std::string fixed(double v, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

std::string joined(const std::vector<int>& frames) {
    std::string out;
    for (int f : frames) out += (out.empty() ? "" : " ") + std::to_string(f);
    return out;
}

// The edge's source node tells where the tap happens: one on "key" at rest reads "key", the same
// one in a window on frame 12 reads "key(during 12)".
std::string actionText(const PackageContent& content, const Walk& walk, const Edge& e) {
    const Node& at = walk.nodes[e.from];
    switch (e.action.kind) {
        case Action::Kind::tap: {
            std::string name(content.names.objects[e.action.object].name);
            return at.kind == NodeKind::window ? name + "(during " + std::to_string(at.frame) + ")" : name;
        }
        case Action::Kind::wait:
            return "(wait at " + std::to_string(at.frame) + ")";
        // The empty text is a signal to tapsText, which skips it and adds no space, so animation
        // frames do not show in the list.
        case Action::Kind::tick:
            return {};
    }
    return {};
}

// What a state holds: its items and the flags that are set.
std::string stateText(const PackageContent& content, const EpisodeState& s) {
    // The state's objects and flags are parallel to the name tables of the content, so the same
    // index is used in both. An item counts as held only if its object is a slot that is both live
    // and visible.
    std::string held, flags;
    for (std::size_t i = 0; i < s.objects.size(); ++i)
        if (content.names.objects[i].kind == ObjectKind::slot && s.objects[i].live && s.objects[i].visible)
            held += (held.empty() ? "" : " ") + std::string(content.names.objects[i].name);
    for (std::size_t i = 0; i < s.flags.size(); ++i)
        if (s.flags[i]) flags += (flags.empty() ? "" : " ") + std::string(content.names.flags[i]);
    return "holding: " + (held.empty() ? std::string("nothing") : held) +
           "; flags set: " + (flags.empty() ? std::string("none") : flags);
}

// The path stops just before the action that showed the finding, so the action is appended. Path
// "a b" and a tap on c give "(after: a b c)". A tick has no text of its own: after "a b" it leaves
// "(after: a b)", and with no earlier taps or waits the result is "(at the start)".
std::string foundText(const PackageContent& content, const Walk& walk, const Found& f) {
    if (!f.byAction) return f.what;
    std::string taps = tapsText(content, walk, f.path);
    std::string last;
    if (f.action.kind == Action::Kind::tap) last = std::string(content.names.objects[f.action.object].name);
    if (f.action.kind == Action::Kind::wait) last = "(wait)";
    std::string way = taps.empty() ? last : taps + (last.empty() ? "" : " " + last);
    return f.what + (way.empty() ? std::string(" (at the start)") : " (after: " + way + ")");
}

}  // namespace

// Waits and ticks are not counted, though tapsText does print the waits; a solution can therefore
// show more entries than its number of taps.
std::size_t tapCount(const Walk& walk, const Path& path) {
    std::size_t n = 0;
    for (std::size_t e : path) n += walk.edges[e].action.kind == Action::Kind::tap;
    return n;
}

std::string tapsText(const PackageContent& content, const Walk& walk, const Path& path) {
    std::string out;
    for (std::size_t e : path) {
        std::string a = actionText(content, walk, walk.edges[e]);
        if (!a.empty()) out += (out.empty() ? "" : " ") + a;
    }
    return out;
}

std::string reportText(const Subject& subject, const PackageContent& content, const Walk& walk,
                       const Findings& f) {
    std::ostringstream out;
    std::size_t states = walk.nodes.size();
    out << subject.title << "\n";
    // The rate is given as 0 when no time was measured, which avoids a division by zero.
    out << "walked " << states << " states in " << fixed(walk.seconds, 2) << " s ("
        << fixed(walk.seconds > 0 ? static_cast<double>(states) / walk.seconds : 0.0, 0)
        << " states per second; " << walk.actions << " actions tried)\n";
    out << "  resting states: " << f.restStates
        << "; animation frames with something to tap: " << f.windowStates
        << "; finish states: " << f.finishStates << "\n";
    if (!walk.complete)
        out << "the walk stopped at its limit of states: what follows covers only part of the episode\n";
    out << "scenes reached: " << f.scenesReached.size() << "\n";
    out << "every tappable object is tapped on a copy of every resting state, and of every animation frame "
           "on "
           "which something shown can be tapped; two taps between the same two ticks are not tried\n";
    out << "states are compared whole, without tik (ticks since the last autosave attempt) and the frames "
           "that "
           "nested clips show: no rule reads either\n";
    if (!content.nestedClips.empty())
        out << "  a nested clip's effects are tried as a wait on every resting state where the clip plays; "
            << (walk.clipEffectsChangeState
                    ? "they change the state, and a clip that would run them in the middle of an animation "
                      "is "
                      "tried only at the moment the first play reaching that state gives it\n"
                    : "they change nothing but what they report, so leaving its frame out gives up "
                      "nothing\n");

    out << "\nfinish: ";
    if (!f.finishReachable)
        out << "no play reaches it\n";
    else if (f.traps.empty())
        out << "reachable from every reachable state\n";
    else
        out << "cannot be reached from " << f.traps.size() << " reachable states\n";
    // The solution is empty when no finish was found, and would otherwise be printed as one of 0
    // taps.
    if (f.finishReachable) {
        out << "shortest solution: " << tapCount(walk, f.solution) << " taps\n";
        out << "  " << tapsText(content, walk, f.solution) << "\n";
    }

    out << "\nstates from which the finish cannot be reached: " << (f.traps.empty() ? "none" : "") << "\n";
    // Counts by frame the traps beyond the limit; the map prints them in ascending order of frame.
    std::map<int, std::size_t> unlisted;
    for (std::size_t i = 0; i < f.traps.size(); ++i) {
        const Trap& t = f.traps[i];
        const Node& n = walk.nodes[t.node];
        // The traps arrive sorted by cost, so the ones listed in full are the quickest to run
        // into. With 130 traps, 100 are listed and the last line says "and 30 more, by scene:",
        // with counts that add up to 30.
        if (i >= trapsListed) {
            ++unlisted[n.frame];
            continue;
        }
        // Plays the whole path again from the start, ticks included, to obtain the items and flags
        // at the trap. The part has to be the one used for the walk, or the replay could begin
        // differently.
        EpisodeState s = replay(content, subject.part, actionsOf(walk, t.path));
        out << "  " << (n.kind == NodeKind::endless ? "playing on without end from frame " : "scene ")
            << n.frame << ", " << stateText(content, s) << "\n";
        out << "    after: " << tapsText(content, walk, t.path) << "\n";
    }
    if (!unlisted.empty()) {
        // `unlisted` is filled only past the limit, so this subtraction cannot go below zero.
        out << "  and " << f.traps.size() - trapsListed << " more, by scene:";
        for (const auto& [frame, n] : unlisted) out << " " << frame << "(" << n << ")";
        out << "\n";
    }

    out << "\nscenes the rules name that no play reaches: "
        << (f.unreachedScenes.empty() ? "none" : joined(f.unreachedScenes)) << "\n";
    if (content.params.partSelector)
        out << "  (the package plays two episodes: the other one's scenes are among these)\n";
    out << "frames with hotspots that the watcher never wires in play: "
        << (f.unwatchedFrames.empty() ? "none" : joined(f.unwatchedFrames)) << "\n";

    out << "\nframes whose wiring fails: " << (f.wiringFailures.empty() ? "none" : "") << "\n";
    // The mark "fault:" here and in the next list stands on exactly the entries that
    // hasTableFaults counts. A wiring failure on a frame where no play stands is printed without
    // it.
    for (const WiringFailure& w : f.wiringFailures)
        out << (w.watched ? "  fault: " : "  ") << "frame " << w.frame << ": " << w.object << " is not on it"
            << (w.watched ? "; the watcher retries it every tick" : " (no play stands there)") << "\n";
    out << "rules that touch an object that is not on their frame: "
        << (f.missingObjects.empty() ? "none" : "") << "\n";
    for (const Found& m : f.missingObjects) out << "  fault: " << foundText(content, walk, m) << "\n";
    if (!f.otherRuleFailures.empty()) {
        out << "other rules that fail:\n";
        for (const Found& m : f.otherRuleFailures) out << "  " << foundText(content, walk, m) << "\n";
    }
    out << "cues that are not sound fields: " << (f.badCues.empty() ? "none" : "") << "\n";
    for (const std::string& c : f.badCues) out << "  " << c << "\n";
    if (!f.tableProblems.empty()) {
        out << "problems of the tables:\n";
        for (const std::string& p : f.tableProblems) out << "  " << p << "\n";
    }

    out << "\nachievements:" << (f.earned.empty() ? " none earned" : "") << "\n";
    // The path ends before the earning action, so a tap adds one: four taps on the way and a tap
    // that earns the key print "5 taps", while a wait in its place prints "4 taps and a wait". A
    // key given by the finish itself has no such action and shows the length of the solution.
    for (const Found& e : f.earned)
        out << "  " << e.what << ": earned after "
            << tapCount(walk, e.path) + (e.byAction && e.action.kind == Action::Kind::tap) << " taps"
            << (e.byAction && e.action.kind == Action::Kind::wait ? " and a wait" : "")
            << (e.byAction ? "" : ", by the finish") << "\n";
    out << "achievements no play can earn: ";
    std::string unearned;
    for (const std::string& k : f.unearned) unearned += (unearned.empty() ? "" : " ") + k;
    out << (unearned.empty() ? "none" : unearned) << "\n";
    return out.str();
}

}  // namespace mirlox::explorer
