// The shell store as a start of the game finds it, from bytes anyone may have written: the file is read
// as the store reads it, then the progress record is restored over the defaults as the shell does.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/store/store.h"
#include "shell/progress_record.h"

using namespace mirlox;

namespace {

const fuzz::Scratch scratch("shell-record");
const GameDat defaults =
    defaultGameDat({"https://example.org/w1", "https://example.org/w2", "https://example.org/w3",
                    "https://example.org/w4", "https://example.org/w5"});

void requireSane(const GameDat& r) {
    fuzz::require(r.sound == 0 || r.sound == 1, "sound is 0 or 1");
    fuzz::require(r.music == 0 || r.music == 1, "music is 0 or 1");
    fuzz::require(r.selectedEpisode >= 1 && r.selectedEpisode <= 5, "selectedEpisode is 1 to 5");
    for (const auto& e : r.episodes)
        fuzz::require(knownPackage(e.file), "file is an episode package", e.file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    scratch.write("mirloxvenda3.json", data, size);
    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    Stores stores(scratch.path, log);
    Store* store = stores.open("mirloxvenda3");
    fuzz::require(store != nullptr, "the shell store opens");

    // A file the store cannot use: one line, the file kept aside as it was, and an empty store.
    const bool aside = scratch.has("mirloxvenda3.json.broken-1");
    fuzz::require(lines.size() == (aside ? 1u : 0u), "a store repair is one line, with the file kept aside");
    if (aside) {
        fuzz::require(lines[0].starts_with("store mirloxvenda3: "), "the repair line names the store",
                      lines[0]);
        fuzz::require(scratch.read("mirloxvenda3.json.broken-1") == input,
                      "the broken file is kept as it was");
        fuzz::require(!scratch.has("mirloxvenda3.json"), "the broken file left its place");
        fuzz::require(store->data().empty(), "the store starts empty");
    }
    const Value* stored = store->get("savedObject");
    if (!stored) return 0;  // a first start: the shell writes the defaults

    lines.clear();
    const GameDat restored = restoreGameDat(*stored, defaults, log);
    requireSane(restored);
    fuzz::requireShortLines(lines);
    const Value written = toValue(restored);
    if (lines.empty()) {
        // Nothing repaired: every field of the record came from the store as it stood.
        const Value fields = written.flatten();
        for (auto& [pointer, value] : fields.items()) {
            Value::json_pointer at(pointer);
            fuzz::require(stored->contains(at) && (*stored)[at] == value,
                          "an unrepaired record is the stored one", pointer);
        }
    }
    // What the shell writes back reads back whole, without a repair (a walkthrough link that is not a web
    // link stays in the record and is named again, as it is never opened).
    lines.clear();
    const GameDat again = restoreGameDat(written, defaults, log);
    for (const auto& l : lines)
        fuzz::require(l.find("is not a web link") != std::string::npos, "a written record needs no repair",
                      l);
    fuzz::require(toValue(again) == written, "a written record restores to itself");
    return 0;
}
