#include "shell_view.h"

namespace mirlox {

bool shellAtRest(GameShell& shell) {
    if (!shell.atRest()) return false;
    Episode* e = shell.episodeOnScreen();
    return !e || e->view().atRest;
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
        s["frame"] = nullptr;
        s["playing"] = nullptr;
        s["tappable"] = nlohmann::json::array();
        s["held"] = nlohmann::json::array();
    }
    return s;
}

}  // namespace mirlox
