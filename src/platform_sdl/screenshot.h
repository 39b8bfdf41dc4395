#pragma once
// Pictures of the stage as PNG files, drawn in software, so they need no window and no display.
#include <string>

#include "frontend/art_book.h"
#include "platform/display/stage.h"
#include "platform/log.h"

namespace mirlox {

// What a window of w by h pixels would show, as a PNG file; false with a log line when it cannot be written.
// `art` gives the pictures; without it everything is drawn in the plain look.
// `hotspotKey`: as the window shows it while the hotspot key is held.
bool renderToPng(Stage& stage, int w, int h, const std::string& file, Log& log, const ArtBook* art = nullptr,
                 bool hotspotKey = false);

}  // namespace mirlox
