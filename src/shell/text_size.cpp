/*
 * Reads the player's text size from the options store, checks it against textSizes, and writes a
 * new choice back. That one list decides what is read, what is kept and which size comes next, and
 * its first entry is the fallback for both reading and stepping.
 */
#include "text_size.h"

#include <algorithm>
#include <iterator>

namespace mirlox {

namespace {
constexpr const char* sizeKey = "textSize";

bool offered(int percent) {
    return std::find(std::begin(textSizes), std::end(textSizes), percent) != std::end(textSizes);
}
}  // namespace

int storedTextSize(Stores& stores, Log& log) {
    Store* store = stores.open(optionsStore);
    const Value* stored = store ? store->get(sizeKey) : nullptr;
    if (!stored) return textSizes[0];
    for (int percent : textSizes)  // compared as JSON numbers: a huge one is not cut down to a size we offer
        if (stored->is_number_integer() && *stored == percent) return percent;
    // Escaping to ASCII and replacing broken UTF-8 keep dump from throwing on a damaged string.
    std::string shown = stored->dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    log.line(std::string(optionsStore) + ": textSize " + shownText(shown, 40) + " is not 100, 125 or 150; " +
             "the text stays at 100 %");
    return textSizes[0];
}

void keepTextSize(Stores& stores, int percent) {
    Store* store = stores.open(optionsStore);
    if (!store || !offered(percent)) return;
    store->set(sizeKey, percent);
    store->flush();
}

int nextTextSize(int percent) {
    const auto* at = std::find(std::begin(textSizes), std::end(textSizes), percent);
    // 150 steps past the last entry and wraps to 100; an unlisted 110 is not found and gives 100
    // too.
    if (at == std::end(textSizes) || ++at == std::end(textSizes)) return textSizes[0];
    return *at;
}

std::string textSizeLabel(int percent) { return "Text size " + std::to_string(percent) + " %"; }

}  // namespace mirlox
