#pragma once
#include <string>

#include "app/game/end_signals.h"
#include "app/options.h"
#include "frontend/art_book.h"
#include "platform/display/stage.h"
#include "platform/log.h"

namespace mirlox {

// The game in a desktop window; with --script, the commands run first (on the game's own time, drawn
// between commands) and the game then goes on in real time, until it ends, its window is closed or one of
// `signals` comes. `standingNotice` stays in the corner for the whole run where nothing more pressing is said
// there.
int windowMain(const Options& options, Log& log, const std::string& standingNotice,
               const EndSignals& signals);

// A window that shows only `line` (why this game cannot play) until the player closes it.
void windowRefusal(const std::string& line, Log& log);

// Headless `shot`: the picture the window would show at the stage's current pixel size.
// `art` gives the pictures; without it the plain look.
bool headlessShot(Stage& stage, const std::string& file, Log& log, const ArtBook* art, bool hotspotKey,
                  std::string& why);

}  // namespace mirlox
