/*
 * Runs the episode machine off the screen from a state it is handed. An action goes through begin,
 * which loads the state and clears the notes of the action before, then acts on the machine and
 * hands over to runOn(ticks), which ticks until a finish, a rest, a window or the tick bound. The
 * result stays in the one machine, so state(), errors() and the host's notes have to be read
 * before the next action.
 */
#include "episode_search/player.h"

#include <algorithm>

#include "episode_runtime/content_index.h"

namespace mirlox::episode_search {

Player::Player(const PackageContent& content, int maxTicks)
    : maxTicks(maxTicks),
      log([this](std::string_view line) {
          if (line.starts_with("err:")) lines.emplace_back(line);  // only errors matter off the screen
      }),
      m(content, log, audio, nullptr),
      wiringFailure(failingWiring(content)),
      watched(static_cast<std::size_t>(content.names.lastFrame) + 1, false) {
    for (const auto& clip : content.nestedClips) longestClip = std::max(longestClip, clip.length);
    m.gameRoot = &host;
}

// Does not go through begin, so it is not counted in `tried`.
Outcome Player::start(std::string_view part) {
    m.onAdded();
    m.run(host, part);
    return runOn(0);
}

bool Player::anyTappable(const EpisodeState& s) const {
    if (!s.shown) return false;
    for (const Attachment& a : s.attached) {
        const ObjectState& o = s.objects[a.object];
        if (o.live && o.visible && !o.tapsIgnored) return true;
    }
    return false;
}

std::vector<ObjId> Player::tappable(const EpisodeState& s) const {
    std::vector<ObjId> out;
    if (!s.shown) return out;
    for (const Attachment& a : s.attached) {
        const ObjectState& o = s.objects[a.object];
        // An object attached twice is one thing to tap; its first attachment gives its place.
        if (o.live && o.visible && !o.tapsIgnored && std::find(out.begin(), out.end(), a.object) == out.end())
            out.push_back(a.object);
    }
    return out;
}

bool Player::clipsPlay(const EpisodeState& s) const {
    if (longestClip == 0) return false;
    return std::any_of(s.clipFrames.begin(), s.clipFrames.end(), [](int f) { return f != 0; });
}

std::optional<NodeKind> Player::standing(const EpisodeState& s) const {
    if (s.frame == 0) return std::nullopt;
    if (!s.playing && s.wasFrame == s.frame) return NodeKind::rest;
    // The case runOn ends as a rest with wiringFails; the two tests have to agree.
    if (!s.playing && s.wasFrame == 0 && !wiringFailure[static_cast<std::size_t>(s.frame)].empty())
        return NodeKind::rest;
    if (s.playing && anyTappable(s)) return NodeKind::window;
    return std::nullopt;
}

void Player::begin(const EpisodeState& from) {
    m.state = from;
    host.finishedCalled = host.howToAsked = false;
    host.achievements.clear();
    lines.clear();
    clipChange = false;
    ++tried;
}

void Player::step() {
    m.tick();
    // Adds up over all actions of this player; begin does not clear it.
    if (m.state.watching) watched[static_cast<std::size_t>(m.state.frame)] = true;
}

Outcome Player::tap(const EpisodeState& from, ObjId object) {
    begin(from);
    m.tap(object);
    return runOn(0);
}

Outcome Player::tick(const EpisodeState& from) {
    begin(from);
    step();
    // The tick just taken counts, so a window on it ends the action at once, while a tap has to
    // run at least one tick before a window counts.
    return runOn(1);
}

Outcome Player::runOn(const EpisodeState& from) {
    begin(from);
    return runOn(0);
}

// Waits until a nested clip shows the frame that runs its effects, then on until the player can act.
bool Player::wait(const EpisodeState& from, Outcome& outcome) {
    if (!clipsPlay(from)) return false;
    const auto& clips = m.content().nestedClips;
    begin(from);
    for (int t = 1; t <= longestClip + 1; ++t) {
        // Copied before the step: effects count as run only on the tick a clip arrives at its
        // frame, not while it stays there.
        std::vector<int> shown = m.state.clipFrames;
        step();
        bool ran = false;
        for (std::size_t k = 0; k < clips.size(); ++k)
            ran = ran || (m.state.clipFrames[k] == clips[k].frame && shown[k] != clips[k].frame);
        if (!ran) continue;
        // `from` is read again after the machine has moved, so it must not be state() itself. The
        // time fields are levelled because ticks change them anyway; only another difference
        // counts as a change.
        EpisodeState before = from, after = m.state;
        before.tik = after.tik = 0;
        before.clipFrames.assign(before.clipFrames.size(), 0);
        after.clipFrames.assign(after.clipFrames.size(), 0);
        clipChange = !(before == after);
        outcome = runOn(t);
        return true;
    }
    return false;
}

// Ticks until the player can act again (or the host takes the episode off the screen).
Outcome Player::runOn(int ticks) {
    for (;;) {
        const EpisodeState& s = m.state;
        // Asked first, so a finish wins over a rest on the same frame.
        if (host.finishedCalled) return {NodeKind::finish, ticks};
        if (m.atRest()) return {NodeKind::rest, ticks};
        if (!s.playing && s.frame != 0 && s.wasFrame == 0 && ticks > 0 &&
            !wiringFailure[static_cast<std::size_t>(s.frame)].empty())
            return {NodeKind::rest, ticks, true};  // the watcher retries this frame's wiring forever
        if (ticks > 0 && s.playing && anyTappable(s)) return {NodeKind::window, ticks};
        // Asked last, so a rest or window reached on exactly the last allowed tick still counts.
        if (ticks >= maxTicks) return {NodeKind::endless, ticks};
        step();
        ++ticks;
    }
}

std::vector<std::string> failingWiring(const PackageContent& content) {
    ContentIndex tables(content);
    std::vector<std::string> out(tables.wiringAt.size());
    for (std::size_t frame = 0; frame < tables.wiringAt.size(); ++frame)
        for (const rules::HotspotRule* rule : tables.wiringAt[frame]) {
            const ObjectInfo& o = content.names.objects[rule->hotspot.id];
            if (!o.ranges.contains(static_cast<int>(frame))) {
                // Only the first failing object is kept: the walk compares this name with the one
                // in the log line.
                out[frame] = std::string(o.name);
                break;
            }
        }
    return out;
}

}  // namespace mirlox::episode_search
