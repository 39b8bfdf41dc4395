/*
 * Turns the command-line words into an Options value, or into an error text that the caller
 * prints. parseOptions reads the words from left to right and returns at the first one it cannot
 * use, so an unknown word after --help still gives an error. A repeated option keeps its last
 * value. The rule that ties two options together waits until every word has been read.
 */
#include "options.h"

#include <charconv>

namespace mirlox {
namespace {

// The whole text must be the number: "24x" stops at the x and is refused, as are an empty text, a
// leading space and a plus sign. The range is checked after `out` is written, so "300" for --fps
// returns false but leaves 300 there; callers must give up on false.
template <class T>
bool number(const std::string& text, T low, T high, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

std::string usage() {
    return "Usage: mirlox [OPTIONS]\n"
           "A point-and-click adventure in five episodes.\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window or audio device, on a virtual clock moved by "
           "commands\n"
           "  --script FILE       read scripted-play commands from FILE (headless: standard input without "
           "it)\n"
           "  --audio-out FILE    with --headless: write the whole mix of the run to FILE as a WAV "
           "(48 kHz,\n"
           "                      16-bit, stereo), the same for the same seed and script\n"
           "  --data-dir DIR      keep the saves in DIR instead of the XDG data folder\n"
           "  --fps N             timeline ticks per second (1 to 240, default 24)\n"
           "  --seed N            seed of the random numbers, so that a play replays the same way\n"
           "  --device-arch NAME  the processor architecture the game is told (\"ARM\" turns on the back "
           "key\n"
           "                      and focus handling of phones)\n"
           "  --speech            speak the focused thing and what changes on the screen (the window only;\n"
           "                      the options' Speech switch too)\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word whatever it looks like: "--script --headless" names a script
        // "--headless". Moving `i` on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--speech") {
            o.speech = true;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--audio-out") {
            if (!value(o.audioOut)) return r;
            // An empty name means no recording everywhere else, so it would be dropped without a
            // word.
            if (o.audioOut.empty()) {
                r.error = "--audio-out needs a file name";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--device-arch") {
            if (!value(o.deviceArch)) return r;
        } else if (a == "--fps") {
            if (!value(v)) return r;
            if (!number(v, 1, 240, o.fps)) {
                r.error = "--fps takes a whole number from 1 to 240";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // The type is spelled out because 0 and UINT64_MAX differ in type and deduction would
            // fail.
            if (!number<std::uint64_t>(v, 0, UINT64_MAX, o.seed)) {
                r.error = "--seed takes a whole number";
                return r;
            }
            // Tells "--seed 0" from no --seed, since `seed` is 0 in both.
            o.seeded = true;
        } else {
            r.error = "unknown option " + a;
            return r;
        }
    }
    // Checked after the loop so that --headless may also follow --audio-out.
    if (!o.audioOut.empty() && !o.headless && !o.help && !o.version)
        r.error = "--audio-out records headless play only: add --headless";
    return r;
}

}  // namespace mirlox
