// mirlox-explore: walks every state a player can reach in an episode and reports where one can get stuck.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "explorer/episode_table.h"
#include "explorer/findings.h"
#include "explorer/graphviz_map.h"
#include "explorer/report.h"
#include "explorer/solution_script.h"

namespace {

using namespace mirlox::explorer;

constexpr const char* usage =
    "usage: mirlox-explore --episode N [--solution FILE] [--map FILE]\n"
    "  --episode N      the episode to walk, 1 to 5\n"
    "  --solution FILE  write the shortest play to the finish as a scripted-play file\n"
    "  --map FILE       write a Graphviz map of the scenes and taps (and FILE as .svg when dot is "
    "installed)\n"
    "exit status: 0 when the finish can be reached from every reachable state, 1 when not, 2 for bad "
    "arguments\n";

// Episode 0 means the option was not given, and an empty file name means that output is not
// wanted.
struct Arguments {
    int episode = 0;
    std::string solution, map;
};

// Options come in pairs of name and value, in any order; if one is repeated, the last value wins.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Tested before the name is looked at, so a lone word such as --help also ends in the
        // usage text.
        if (i + 1 >= argc) return std::nullopt;
        std::string_view value = argv[++i];
        if (arg == "--episode") {
            // from_chars stops at the first character that is not part of the number, hence the
            // comparison of `end`: "3" passes, while "3x", an empty value, 0 and 6 are refused.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), a.episode);
            if (ec != std::errc{} || end != value.data() + value.size() || a.episode < 1 || a.episode > 5)
                return std::nullopt;
        } else if (arg == "--solution") {
            a.solution = value;
        } else if (arg == "--map") {
            a.map = value;
        } else {
            return std::nullopt;
        }
    }
    if (a.episode == 0) return std::nullopt;
    return a;
}

// Content, walk and findings stay together because the paths in the findings are indices into this
// walk, and its actions name objects by their index in this content.
struct Explored {
    EpisodeEntry entry;
    mirlox::PackageContent content;
    Walk walk;
    Findings findings;
};

// The number must be one that episodeEntry knows, since the optional is dereferenced untested;
// parse and the opensAfter lists supply only 1 to 5. Nothing is returned when the content has no
// areas.
std::optional<Explored> explore(int number) {
    EpisodeEntry entry = *episodeEntry(number);
    mirlox::PackageContent content = entry.content();
    if (content.areas.empty()) return std::nullopt;
    Walk w = mirlox::episode_search::walk(content, entry.part);
    Findings f = findingsOf(content, w, entry.achievements, entry.finishKey, entry.othersKeys);
    return Explored{std::move(entry), std::move(content), std::move(w), std::move(f)};
}

// Replaces an existing file. Closing before the test matters: buffered text may fail to reach the
// disk only then, and renderSvg needs the finished file.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::cerr << "mirlox-explore: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

// The shortest play from a fresh game's main menu: first the episodes that open this one, where they can be
// walked and finished, else a note of which ones the player must finish first.
std::string solutionFile(const Explored& e) {
    // The count covers this episode's own taps, not those of the menus or of episodes played
    // before it.
    std::string head = "# Episode " + std::to_string(e.entry.number) + ": the shortest play to its finish, " +
                       std::to_string(tapCount(e.walk, e.findings.solution)) +
                       " taps in the episode, from the main menu of a fresh game.\n"
                       "# Replay: mirlox --headless --data-dir EMPTY_FOLDER --script THIS_FILE\n";
    std::string before;
    std::string missing;
    for (int n : e.entry.opensAfter) {
        // Each earlier episode is walked again in full, so writing a solution for episode 5 takes
        // three more walks. The order of opensAfter is the order of play, here 2, 3, 4.
        std::optional<Explored> earlier = explore(n);
        if (!earlier || !earlier->findings.finishReachable) {
            missing += " ep" + std::to_string(n);
            continue;
        }
        before += "# episode " + std::to_string(n) + " first: its card opens the next\n" +
                  playFromSelection(earlier->content, earlier->walk, earlier->findings.solution, n);
    }
    std::string needs;
    if (!e.entry.opensAfter.empty()) {
        // When all earlier episodes can be played, episode 4 gets "# requires: ep2 ep3 finished
        // (played below first)". Episodes 1 and 2 need nothing and get no such line.
        needs = "# requires:";
        for (int n : e.entry.opensAfter) needs += " ep" + std::to_string(n);
        needs += " finished";
        needs += missing.empty()
                     ? " (played below first)\n"
                     : "; not played here:" + missing + " (finish them first in the same --data-dir)\n";
        if (!missing.empty()) before.clear();
    }
    // The way from the main menu is written once, ahead of all plays; each episode then
    // contributes its own part from the selection on, with the requested one last.
    return head + needs + fromMainMenu() + before + "# episode " + std::to_string(e.entry.number) + "\n" +
           playFromSelection(e.content, e.walk, e.findings.solution, e.entry.number);
}

}  // namespace

// The report is printed before any file is written, so a path that cannot be written does not cost
// the user the report. For an explored episode the exit status depends on the findings alone.
int main(int argc, char** argv) {
    std::optional<Arguments> args = parse(argc, argv);
    if (!args) {
        std::cerr << usage;
        return 2;
    }
    EpisodeEntry entry = *episodeEntry(args->episode);
    // Built before exploring because it is also needed when there is nothing to explore. Episode 1
    // gives "Episode 1 (package np1)", episode 4 "Episode 4 (package np4, part ep4)".
    std::string title = "Episode " + std::to_string(entry.number) + " (package " +
                        std::string(entry.package) +
                        (entry.part.empty() ? "" : ", part " + std::string(entry.part)) + ")";
    std::optional<Explored> e = explore(args->episode);
    if (!e) {
        // This case also ends with 0, so that status alone does not prove that a finish was found.
        std::cout << title << "\nnothing to explore: the package has no rules for this episode yet\n";
        return 0;
    }
    std::cout << reportText({title, e->entry.part}, e->content, e->walk, e->findings);

    if (!args->solution.empty()) {
        if (!e->findings.finishReachable)
            std::cerr << "mirlox-explore: no play reaches the finish; no solution written\n";
        else if (writeFile(args->solution, solutionFile(*e)))
            std::cout << "solution written to " << args->solution << "\n";
    }
    // The map is rendered only after its file was written. A failed rendering is just mentioned,
    // as the DOT file is still usable.
    if (!args->map.empty() && writeFile(args->map, graphvizMap(e->content, e->walk, e->findings))) {
        std::cout << "map written to " << args->map << "\n";
        if (auto svg = renderSvg(args->map))
            std::cout << "map rendered to " << svg->string() << "\n";
        else
            std::cout << "map not rendered: Graphviz's dot is not installed or failed\n";
    }
    return exitStatus(e->findings);
}
