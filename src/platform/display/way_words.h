#pragma once
// A way's sign reads "→ The junction"; the walkthrough and a screen reader say "Go to the junction".
#include <string>
#include <string_view>

namespace mirlox {

inline constexpr std::string_view wayArrow = "\u2192 ";

// "The junction" reads "the junction" inside a sentence; a name of its own keeps its capital.
inline std::string inSentence(std::string words) {
    for (std::string_view article : {"The ", "A ", "An "})
        if (words.starts_with(article)) words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

// "Go to ..." for a way's caption ("→ The junction"); empty for any other caption.
inline std::string goToWords(std::string_view caption) {
    if (!caption.starts_with(wayArrow)) return {};
    return "Go to " + inSentence(std::string(caption.substr(wayArrow.size())));
}

}  // namespace mirlox
