#include "episode_search/hinted_timeline.h"

namespace mirlox::episode_search {

namespace {

WalkLimits sliceLimits() {
    WalkLimits limits;
    limits.threads = 1;  // the game's own thread, a slice at a time
    limits.batch = 32;
    return limits;
}

}  // namespace

HintedTimeline::HintedTimeline(PackageContent content, const EpisodeContext& context, Walking walking)
    : EpisodeTimeline(std::move(content), context),
      log(context.log),
      walking(walking),
      search(machine().content()) {}

HintedTimeline::~HintedTimeline() { stopWalking(); }

void HintedTimeline::stopWalking() {
    walkStop = true;
    if (walker.joinable()) walker.join();
    walkStop = false;
}

EpisodeHint HintedTimeline::shown(const Hint& hint) const {
    EpisodeHint out;
    out.taps = hint.taps;
    if (hint.kind == Hint::Kind::tap) {
        out.kind = EpisodeHint::Kind::tap;
        out.object = std::string(machine().objectName(hint.object));
    } else if (hint.kind == Hint::Kind::wait) {
        out.kind = EpisodeHint::Kind::wait;
    }
    return out;
}

// A second ask while the answer stands on the scene asks how far it is to the end.
void HintedTimeline::showHint() {
    if (HintMark shown = markOnScene(); shown.answered) {
        shown.howFar = true;
        setMark(shown);
        return;
    }
    wanted = true;
    search.cancel();
    work(tickBudget);
    if (wanted) setMark({.working = true});  // words at once, while the answer is worked out
}

// Walks the episode into the table first if need be (again for another part), then searches from the state
// the player is in now.
void HintedTimeline::work(std::chrono::microseconds budget) {
    if (!walkTable(budget)) return;  // the search starts on a later tick, from the state then
    if (!search.running()) search.start(machine().state, table.get());
    if (search.advance(budget)) show(search.answer());
}

// Walks on into the table of the part now playing; true once it is made (or cannot be). `atOnce` waits for
// it.
bool HintedTimeline::walkTable(std::chrono::microseconds budget, bool atOnce) {
    const std::string& part = machine().state.gamePart;
    if (walked && tablePart == part) return true;
    if (!builder || tablePart != part) {
        stopWalking();
        table.reset();
        walked = false;
        tablePart = part;
        builder = std::make_unique<WayTableBuilder>(machine().content(), part, sliceLimits());
        if (walking == Walking::onAThread) {
            walkDone = false;
            walker = std::thread([this] {
                while (!walkStop && !builder->advance(std::chrono::milliseconds(50))) {
                }
                walkDone = true;
            });
        }
    }
    if (walking == Walking::onAThread) {
        if (!walkDone && !atOnce) return false;
        walker.join();
    } else if (!builder->advance(budget)) {
        return false;
    }
    table = builder->take();
    builder.reset();
    walked = true;
    if (!table)
        log.line("walkthrough: the episode is too large to walk whole; each hint searches on its own");
    return false;
}

void HintedTimeline::show(const Hint& hint) {
    wanted = false;
    EpisodeHint h = shown(hint);
    switch (h.kind) {
        case EpisodeHint::Kind::tap:
            log.line("walkthrough: tap " + h.object + ", " + std::to_string(h.taps) + " taps to the end");
            break;
        case EpisodeHint::Kind::wait:
            log.line("walkthrough: wait, " + std::to_string(h.taps) + " taps to the end");
            break;
        case EpisodeHint::Kind::none:
            log.line("walkthrough: no way to the end from here");
            break;
    }
    waitShown = h.kind == EpisodeHint::Kind::wait;
    setMark({.kind = h.kind, .object = hint.object, .taps = h.taps, .answered = true});
}

void HintedTimeline::ticked() {
    if (wanted) work(tickBudget);
    // a wait is over once the player can act again
    if (waitShown && machine().atRest()) {
        waitShown = false;
        setMark({});
    }
}

void HintedTimeline::playerTapped() {
    wanted = waitShown = false;
    search.cancel();
    setMark({});
}

EpisodeHint HintedTimeline::hintNow() {
    const EpisodeState& s = machine().state;
    if (!s.shown || !s.watching) return {};
    while (!walked || tablePart != s.gamePart) walkTable(std::chrono::hours(1), true);
    return shown(hintFor(machine().content(), s, table.get()));
}

}  // namespace mirlox::episode_search
