#pragma once
// The command line of `mirlox`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirlox {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool speech = false;     // --speech: the window says the focused thing and what changes
    std::string script;      // --script FILE; empty: standard input (headless) or none (window)
    std::string dataDir;     // --data-dir DIR; empty: the XDG data folder
    std::string audioOut;    // --audio-out FILE: headless, the mix written as a WAV file; empty: none
    int fps = 24;            // --fps N: ticks per second of the timelines
    std::uint64_t seed = 0;  // --seed N; 0 without it: seeded from the wall clock
    bool seeded = false;
    std::string deviceArch;  // --device-arch NAME: overrides the processor architecture the game sees
};

struct OptionsResult {
    Options options;
    std::optional<std::string> error;  // set when the command line cannot be used
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace mirlox
