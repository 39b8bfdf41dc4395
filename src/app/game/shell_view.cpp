/*
 * Turns the shell and the episode on its screen into the answers scripted play waits on and
 * prints. An episode is optional throughout: without one the shell alone decides whether the game
 * is at rest, and no hint is being worked out.
 */
#include "shell_view.h"

namespace mirlox {

bool shellAtRest(GameShell& shell) {
    if (!shell.atRest()) return false;
    Episode* e = shell.episodeOnScreen();
    return !e || (e->view().atRest && !e->hintPending());  // the walkthrough's mark counts as motion
}

bool shellWorking(GameShell& shell) {
    Episode* e = shell.episodeOnScreen();
    return e && e->hintWorking();
}

std::string shellHint(GameShell& shell) {
    Episode* e = shell.episodeOnScreen();
    if (!e) return "none";
    EpisodeHint h = e->hintNow();
    switch (h.kind) {
        case EpisodeHint::Kind::tap:
            // An object "door" with 2 taps gives "door 2"; a wait of 30 gives "wait 30".
            return h.object + " " + std::to_string(h.taps);
        case EpisodeHint::Kind::wait:
            return "wait " + std::to_string(h.taps);
        case EpisodeHint::Kind::unknown:
            return "unknown";
        case EpisodeHint::Kind::none:
            break;
    }
    return "none";
}

nlohmann::json shellState(GameShell& shell) {
    nlohmann::json s;
    s["window"] = shell.currentWindow;
    s["overlays"] = shell.openOverlays();
    Episode* e = shell.episodeOnScreen();
    if (e) {
        EpisodeView v = e->view();
        s["frame"] = v.frame;
        s["playing"] = v.playing;
        s["tappable"] = v.tappable;
        s["held"] = v.held;
    } else {
        // The keys stay in the object without an episode, so a reader of the line finds the same
        // shape either way.
        s["frame"] = nullptr;
        s["playing"] = nullptr;
        s["tappable"] = nlohmann::json::array();
        s["held"] = nlohmann::json::array();
    }
    s["sounds"] = shell.platform.audio.takeCuesStarted();
    return s;
}

}  // namespace mirlox
