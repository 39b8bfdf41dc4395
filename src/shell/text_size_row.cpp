// The options overlay's text size row.
#include <cmath>

#include "game_shell.h"
#include "text_size.h"
#include "ui.h"

namespace mirlox {

std::shared_ptr<StateButton> makeTextSizeRow(GameShell& shell, Box at) {
    Stage& stage = shell.platform.stage;
    auto row = button("size_btn", at, textSizeLabel(static_cast<int>(std::lround(stage.textScale * 100))));
    // The handler is stored in the row itself, so it holds a plain pointer; a shared one would
    // keep the row alive through its own handler.
    onTap(*row, [&shell, btn = row.get()] {
        shell.playSound(ShellCue::click);
        Stage& s = shell.platform.stage;
        // Rounded, not cut, so a product just under 125 still matches its entry.
        int percent = nextTextSize(static_cast<int>(std::lround(s.textScale * 100)));
        s.textScale = percent / 100.0;
        btn->caption = btn->label = textSizeLabel(percent);
        keepTextSize(shell.platform.stores, percent);
    });
    return row;
}

}  // namespace mirlox
