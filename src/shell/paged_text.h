#pragma once
// A body of words too long for its box at a large text size, shown a page at a time: its blocks (paragraphs,
// lines) are shared over more pages the larger the text, and a button beside it turns them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui.h"

namespace mirlox {

struct PagedText {
    std::shared_ptr<TextField> body;
    std::shared_ptr<StateButton> turn;  // "Next page", on the last page "First page"; hidden with one page
};

// `blocks` joined by `between` make the whole body, shared over pages by the stage's text size, and again
// when it changes; `smallForFingers`: the box is too small for a finger's size of text, which takes a page
// more. `paged` hears whether the button shows (more than one page) each time it is told anew.
PagedText pagedText(GameShell& shell, std::string name, Box at, std::vector<std::string> blocks,
                    std::string between, Box turnAt, bool smallForFingers,
                    std::function<void(bool)> paged = {});

}  // namespace mirlox
