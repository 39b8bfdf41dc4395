#include "episode_search/hinted_timeline.h"

#include "platform/packages/package_loader.h"

namespace mirlox::episode_search {

HintedTimeline::HintedTimeline(PackageContent content, const EpisodeContext& context)
    : EpisodeTimeline(std::move(content), context),
      log(context.log),
      files(context.files),
      search(machine().content(), searchStates) {}

HintedTimeline::~HintedTimeline() = default;

EpisodeHint HintedTimeline::shown(const Hint& hint) const {
    EpisodeHint out;
    out.taps = hint.taps;
    if (hint.kind == Hint::Kind::tap) {
        out.kind = EpisodeHint::Kind::tap;
        out.object = std::string(machine().objectName(hint.object));
    } else if (hint.kind == Hint::Kind::wait) {
        out.kind = EpisodeHint::Kind::wait;
    } else if (hint.kind == Hint::Kind::unknown) {
        out.kind = EpisodeHint::Kind::unknown;
    }
    return out;
}

// Once for each part the episode plays: the file comes in on a later tick.
void HintedTimeline::askForFile() {
    const std::string& part = machine().state.gamePart;
    if (fileAsked && filePart == part) return;
    fileAsked = true;
    filePart = part;
    fileHint.reset();
    ways.reset();
    fileProblem.clear();
    fileWaiting = files != nullptr;
    if (!files) return;
    std::weak_ptr<bool> here = alive;
    files->loadFile(wayFileName(machine().content(), part),
                    [this, here, part](std::optional<std::string> bytes) {
                        if (!here.expired()) fileCame(part, std::move(bytes));
                    });
}

void HintedTimeline::fileCame(const std::string& part, std::optional<std::string> bytes) {
    if (part != filePart) return;  // asked for a part since left
    fileWaiting = false;
    const std::string name = wayFileName(machine().content(), part);
    if (!bytes) {
        fileProblem = "walkthrough: no way file " + name + "; each hint searches on its own, within bounds";
        return;
    }
    std::string why;
    ways = WayFile::read(std::move(*bytes), packageMark(machine().content(), part), why);
    if (!ways) {
        fileProblem = "walkthrough: way file " + name + " refused, " + why +
                      "; each hint searches on its own, within bounds";
        return;
    }
    fileHint = std::make_unique<FileHint>(machine().content(), *ways);
}

// Said at the first hint that searches without the file, so a play that asks for none has no line of it.
void HintedTimeline::sayFileProblem() {
    if (fileProblem.empty()) return;
    log.line(fileProblem);
    fileProblem.clear();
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
    pressed = std::chrono::steady_clock::now();
    work(tickBudget);
    if (wanted) setMark({.working = true});  // words at once, while the answer is worked out
}

// The file's answer at once where it serves; else the search from the state the player is in now, a slice a
// tick, until it answers or its time is up.
void HintedTimeline::work(std::chrono::microseconds budget) {
    askForFile();
    const auto waited = std::chrono::steady_clock::now() - pressed;
    if (!search.running()) {
        if (fileWaiting && waited < fileWait) return;  // the file is on its way: a later tick
        if (fileHint) {
            if (std::optional<Hint> h = fileHint->from(machine().state)) {
                show(*h);
                return;
            }
        }
        sayFileProblem();
        search.start(machine().state, fileHint.get());
    }
    if (search.advance(budget)) {
        show(search.answer());
    } else if (waited >= searchTime) {
        search.cancel();
        Hint none;
        none.kind = Hint::Kind::unknown;
        show(none);
    }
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
        case EpisodeHint::Kind::unknown:
            log.line("walkthrough: no hint from here within the search's bounds");
            break;
    }
    waitShown = h.kind == EpisodeHint::Kind::wait;
    setMark({.kind = h.kind, .object = hint.object, .taps = h.taps, .answered = true});
}

void HintedTimeline::ticked() {
    askForFile();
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
    askForFile();
    if (!fileHint) sayFileProblem();
    return shown(hintWithFile(machine().content(), fileHint.get(), s, searchStates));
}

}  // namespace mirlox::episode_search
