#include "paged_text.h"

#include <algorithm>
#include <iterator>

#include "game_shell.h"
#include "text_size.h"

namespace mirlox {

namespace {

// The pages a body is shared over at each size of textSizes, in their order, and one step on for a body whose
// box is too small for a finger's size of text.
constexpr int pagesAt[] = {1, 2, 4, 8};
static_assert(std::size(pagesAt) == std::size(textSizes) + 1,
              "one page count for each text size, and one more");

std::vector<std::string> pagesOf(const std::vector<std::string>& blocks, const std::string& between,
                                 double textScale, bool forFingers) {
    std::size_t size = 0;
    while (size + 1 < std::size(textSizes) && textScale * 100 > textSizes[size] + 0.5) ++size;
    const std::size_t pages = static_cast<std::size_t>(pagesAt[size + (forFingers ? 1 : 0)]);
    const std::size_t perPage = std::max<std::size_t>(1, (blocks.size() + pages - 1) / pages);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < blocks.size(); i += perPage) {
        std::string page;
        for (std::size_t k = i; k < std::min(blocks.size(), i + perPage); ++k)
            page += (k > i ? between : std::string()) + blocks[k];
        out.push_back(std::move(page));
    }
    if (out.empty()) out.emplace_back();
    return out;
}

// The body's pages as the text size makes them, and the one shown.
struct Pages {
    std::vector<std::string> blocks;
    std::string between;
    double textScale = 0;
    bool forFingers = false;
    bool smallForFingers = false;  // a finger's size of text takes a step more
    std::vector<std::string> pages;
    std::size_t shown = 0;
    std::function<void(bool)> paged;

    // Shares the blocks anew where the text size or a finger's sizing changed, from the first page; true when
    // it did.
    bool follow(double scale, bool fingers) {
        if (scale == textScale && fingers == forFingers && !pages.empty()) return false;
        textScale = scale;
        forFingers = fingers;
        pages = pagesOf(blocks, between, scale, fingers && smallForFingers);
        shown = 0;
        return true;
    }
};

void show(const Pages& p, TextField& body, StateButton& turn) {
    body.text = p.pages[p.shown];
    turn.visible = p.pages.size() > 1;
    if (p.paged) p.paged(turn.visible);
    turn.caption = turn.label = p.shown + 1 == p.pages.size() ? "First page" : "Next page";
}

}  // namespace

PagedText pagedText(GameShell& shell, std::string name, Box at, std::vector<std::string> blocks,
                    std::string between, Box turnAt, bool smallForFingers,
                    std::function<void(bool)> onPaging) {
    Stage& stage = shell.platform.stage;
    auto pages = std::make_shared<Pages>();
    pages->blocks = std::move(blocks);
    pages->between = std::move(between);
    pages->paged = std::move(onPaging);
    pages->smallForFingers = smallForFingers;
    pages->follow(stage.textScale, stage.forFingers());
    const std::string key = "pages:" + name;
    PagedText paged{text(std::move(name), at, ""), button("page_btn", turnAt, "")};
    show(*pages, *paged.body, *paged.turn);
    onTap(*paged.turn, [&shell, pages, body = paged.body.get(), turn = paged.turn.get()] {
        shell.playSound(ShellCue::click);
        pages->shown = (pages->shown + 1) % pages->pages.size();
        show(*pages, *body, *turn);
    });
    // a text size chosen while the body shows shares it anew at the next tick
    std::weak_ptr<TextField> body = paged.body;
    std::weak_ptr<StateButton> turn = paged.turn;
    stage.ticked.remove(key);
    stage.ticked.add(key, [&stage, pages, body, turn, key] {
        auto b = body.lock();
        auto t = turn.lock();
        if (!b || !t) {
            stage.ticked.remove(key);
            return;
        }
        if (pages->follow(stage.textScale, stage.forFingers())) show(*pages, *b, *t);
    });
    return paged;
}

}  // namespace mirlox
