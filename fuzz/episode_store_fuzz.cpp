// An episode store as a resume finds it, from bytes anyone may have written: the first byte picks the
// episode, the rest is the store file. The episode is placed, run with resume asked for and left to come to
// rest; then it autosaves, and a second play must resume what it wrote without a single repair.
#include <cstdint>

#include "episode_runtime/episode_machine.h"
#include "episode_runtime/recording_host.h"
#include "episodes/ep1/ep1.h"
#include "episodes/ep2/ep2.h"
#include "episodes/ep3/ep3.h"
#include "episodes/ep45/ep45.h"
#include "fuzz_support.h"
#include "platform/audio/recording_audio.h"

using namespace mirlox;

namespace {

struct Played {
    PackageContent content;
    std::string part;
};

const std::vector<Played>& episodes() {
    static const std::vector<Played> all = {
        {ep1::content(),  ""   },
        {ep2::content(),  ""   },
        {ep3::content(),  ""   },
        {ep45::content(), "ep4"},
        {ep45::content(), "ep5"},
    };
    return all;
}

const fuzz::Scratch scratch("episode-store");

bool isRepair(const std::string& line, const std::string& store) {
    return line.starts_with(store + ": ") || line.starts_with("store " + store + ": ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Played& played = episodes()[data[0] % episodes().size()];
    const std::string store = played.content.params.storeName(played.part);
    const std::string file = store + ".json";
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    scratch.write(file, data + 1, size - 1);

    std::vector<std::string> lines;
    Log log([&](std::string_view l) { lines.emplace_back(l); });
    RecordingAudio audio;
    Stores stores(scratch.path, log);
    RecordingHost host;
    host.resume = true;
    EpisodeMachine m(played.content, log, audio, &stores);
    m.onAdded();
    m.run(host, played.part);
    m.settle(12);  // a resume inside an animation stands where the ticks leave it, short of an autosave
    fuzz::requireShortLines(lines);

    const bool aside = scratch.has(file + ".broken-1");
    if (aside) {
        fuzz::require(scratch.read(file + ".broken-1") == input, "the broken file is kept as it was");
        int storeLines = 0;
        for (const auto& l : lines) storeLines += l.starts_with("store " + store + ": ");
        fuzz::require(storeLines == 1, "a broken store file is one line");
    }
    fuzz::require(m.state.frame >= 1 && m.state.frame <= played.content.names.lastFrame,
                  "the playhead is on the timeline");
    fuzz::require(m.state.shown, "the episode is shown after run");

    // Wherever the resume led, an autosave there writes a store that resumes without a repair.
    if (m.writeSO()) return 0;  // a frame without every slot: the store keeps what it held
    stores.waitIdle();
    fuzz::require(stores.lastWriteOk(store), "the autosave reached the disk");
    const Value written = Value::parse(scratch.read(file), nullptr, false);
    fuzz::require(written.is_object() && written.contains("savedObject") &&
                      written["savedObject"].is_array() &&
                      written["savedObject"].size() == played.content.savedArr.size() &&
                      written.contains("goTo") && written["goTo"] == m.state.frame,
                  "an autosave writes the whole list and the frame");

    // The next play resumes from what the autosave put in the store.
    lines.clear();
    m.onRemoved();
    m.onAdded();
    m.run(host, played.part);
    for (const auto& l : lines)
        fuzz::require(!isRepair(l, store), "a store the game wrote needs no repair", l);
    return 0;
}
