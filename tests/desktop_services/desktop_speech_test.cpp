// The desktop's speech without speech-dispatcher: a stand-in espeak-ng hears each line on its standard input,
// whole and in order, never on its command line; with neither voice the game is silent with one log line.
#include "desktop_services/desktop_speech.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mirlox {
namespace {

struct SpeechFixture : ::testing::Test {
    std::filesystem::path dir;
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};

    SpeechFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirlox-speech-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~SpeechFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // A stand-in espeak-ng: it writes its arguments, then what it read, to heard.txt, a line each.
    std::string standIn() {
        auto path = dir / "espeak-ng";
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf 'arg %s\\n' \"$a\"; done >> \"" +
                                   (dir / "heard.txt").string() + "\"\ncat >> \"" +
                                   (dir / "heard.txt").string() + "\"\n";
        chmod(path.c_str(), 0755);
        return path.string();
    }
    std::string heard() {
        std::ifstream in(dir / "heard.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SpeechFixture, EspeakNgHearsEachLineOnItsInputInOrder) {
    DesktopSpeech speech(log, "libmirlox-no-such-speechd.so", standIn());
    EXPECT_EQ(speech.voice(), "espeak-ng");
    // words from a package or a store: never a command line, never options, one plain line each
    speech.say("-v xx $(touch pwned); rm -rf /", false);
    speech.say("Go to the junction\nand\tback", false);
    for (int i = 0; i < 300 && heard().find("back") == std::string::npos; ++i) {
        speech.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(heard(),
              "arg --stdin\n-v xx $(touch pwned); rm -rf /\narg --stdin\nGo to the junction and back\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SpeechFixture, WithNeitherVoiceTheGameIsSilentWithOneLine) {
    DesktopSpeech speech(log, "libmirlox-no-such-speechd.so", (dir / "no-espeak-ng").string());
    speech.say("Hello", true);
    speech.poll();
    EXPECT_EQ(speech.voice(), "");
    EXPECT_EQ(lines, std::vector<std::string>{"speech: neither speech-dispatcher (libspeechd) nor espeak-ng "
                                              "is on this machine; nothing is said"});
}

}  // namespace
}  // namespace mirlox
