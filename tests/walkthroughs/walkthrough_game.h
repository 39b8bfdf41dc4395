#pragma once
// The headless game as the walkthroughs' harness runs it, played in-process: a scratch saves folder, the
// script's own lines, and what the game prints.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game_session.h"
#include "app/options.h"
#include "platform/audio/silent_audio.h"
#include "platform/services/browsers.h"
#include "platform/store/store.h"

namespace mirlox {

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What the game prints, in the order it prints it: the runner's lines and the log's, from any thread.
class Printed : public std::stringbuf {
  public:
    void line(std::string_view text) {
        std::lock_guard lock(guard);
        whole.append(text).push_back('\n');
    }
    std::string text() {
        std::lock_guard lock(guard);
        return whole;
    }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(guard);
        whole.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) xsputn(reinterpret_cast<const char*>(&c), 1);
        return c;
    }

  private:
    std::mutex guard;
    std::string whole;
};

// A walkthrough's script and the lines it holds for the harness (see CMakeLists.txt beside it).
struct Script {
    std::vector<std::string> lines;
    std::vector<int> finished;       // "# requires: ep1 ep2 finished"
    std::vector<std::string> extra;  // "# args: --device-arch ARM"

    explicit Script(const std::filesystem::path& play) : lines(linesOf(readAll(play))) {
        for (const std::string& line : lines) {
            if (line.rfind("# requires:", 0) == 0)
                for (const std::string& w : wordsOf(line.substr(11)))
                    if (w.size() == 3 && w.rfind("ep", 0) == 0) finished.push_back(w[2] - '0');
            if (line.rfind("# args:", 0) == 0)
                for (const std::string& w : wordsOf(line.substr(7))) extra.push_back(w);
        }
    }
};

// A saves folder and player settings of its own, gone afterwards.
struct Scratch {
    std::filesystem::path path;
    explicit Scratch(const std::string& name) {
        path = std::filesystem::temp_directory_path() /
               ("mirlox-describe-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "config");
        std::filesystem::create_directories(path / "data");
        setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One headless run of the game, as `mirlox --headless --seed 1 --data-dir DIR ARGS` makes it.
struct Game {
    Printed printed;
    std::ostream out{&printed};
    std::ostringstream err;
    Log log{[this](std::string_view line) { printed.line(line); }};
    SilentAudio audio;
    RecordingBrowser browser{log};
    GameSession session;
    ScriptRunner runner{session, out, err};

    static Options optionsFor(const Scratch& folder, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless", "--seed", "1", "--data-dir",
                                         (folder.path / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return parseOptions(args).options;
    }
    Game(const Scratch& folder, const std::vector<std::string>& extra)
        : session(optionsFor(folder, extra), log, audio, browser) {}
    ~Game() { session.quit(); }

    bool atRest() { return session.platform().idle() && session.atRest(); }

    // The lines the game printed since `from` (an offset into what it printed).
    std::vector<std::string> printedSince(std::size_t from) { return linesOf(printed.text().substr(from)); }
};

// The progress record with those episodes finished, as the harness writes it before a run.
inline void finishEpisodes(const Scratch& folder, const std::vector<int>& episodes) {
    {
        Game first(folder, {});
        first.runner.runLine("settle");
    }
    auto record = folder.path / "data" / "mirloxvenda3.json";
    nlohmann::json doc = nlohmann::json::parse(readAll(record));
    for (int no : episodes) doc["savedObject"]["episodes"][no - 1]["finished"] = true;
    std::ofstream(record) << doc.dump();
}

inline std::vector<std::string> walkthroughs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MIRLOX_WALKTHROUGHS))
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace mirlox
