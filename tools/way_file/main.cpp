// mirlox-ways: walks an episode part whole and writes its way file, which the walkthrough loads when the
// episode starts (episode_search/way_file.h). The build runs it once for each part.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "episode_search/way_file.h"
#include "explorer/episode_table.h"

namespace {

constexpr const char* usage = "usage: mirlox-ways --episode N --out FILE\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace mirlox::episode_search;
    int episode = 0;
    std::string out;
    // Arguments are read in option and value pairs; an odd one at the end is not looked at here
    // but fails the argc test below.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view arg = argv[i], value = argv[i + 1];
        if (arg == "--episode") {
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), episode);
            // The whole value must be a number: "4x" parses as 4 but stops before the end, so it
            // is put back to 0, the same value as when the option is absent.
            if (ec != std::errc{} || end != value.data() + value.size()) episode = 0;
        } else if (arg == "--out") {
            out = value;
        } else {
            episode = 0;
            break;
        }
    }
    auto entry = mirlox::explorer::episodeEntry(episode);
    // Five is the program name plus two pairs. Giving --out twice also makes five, but then
    // episode is still 0.
    if (argc != 5 || !entry || out.empty()) {
        std::cerr << usage;
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    const mirlox::PackageContent content = entry->content();
    WalkRun run(content, entry->part);
    // advance works in time slices and is called again until it returns true; with no one waiting
    // on this tool, the slices can be long.
    while (!run.advance(std::chrono::hours(1))) {
    }
    Walk walk = run.take();
    KeySet keys = run.takeKeys();
    // A walk cut short is never written, so any earlier file at out stays as it was.
    if (!walk.complete) {
        std::cerr << "mirlox-ways: episode " << episode << " is too large to walk whole\n";
        return 1;
    }
    const std::string bytes = WayFile::make(content, entry->part, walk, keys);
    // written beside and renamed into place, so a build stopped half way leaves no cut file
    const std::string part = out + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Written bytes may still sit in the stream's buffer, so the flush is what brings a full
        // disk to light. The enclosing block closes the file before the rename.
        if (!file.flush()) {
            std::cerr << "mirlox-ways: cannot write " << part << "\n";
            return 1;
        }
    }
    std::error_code failed;
    std::filesystem::rename(part, out, failed);
    if (failed) {
        std::cerr << "mirlox-ways: cannot write " << out << ": " << failed.message() << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("mirlox-ways: episode %d, %zu states, %zu bytes, %.1f s\n", episode, keys.size(),
                bytes.size(), seconds);
    return 0;
}
