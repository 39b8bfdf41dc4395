#pragma once
// The desktop's speech: through speech-dispatcher's client library (libspeechd, opened at run time, so that
// neither the build nor the game needs it), else through the espeak-ng program when it is on PATH (run with
// an argument vector, the words on its standard input, one line after another), else silent with one log
// line.
#include <sys/types.h>

#include <deque>
#include <string>

#include "platform/log.h"

namespace mirlox {

class DesktopSpeech {
  public:
    static constexpr std::size_t maxWords = 2000;  // bytes of one line said; a longer one is cut

    // `library` and `program`: what is looked for (the tests give their own).
    explicit DesktopSpeech(Log& log, std::string library = "libspeechd.so.2",
                           std::string program = "espeak-ng");
    ~DesktopSpeech();
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    // Says `words` after what is being said, or at once in its place when `interrupt` (the focus moved on).
    void say(std::string words, bool interrupt);
    // Starts the next line once the program has said the last one; called as often as the window draws.
    void poll();
    // What speaks: "speech-dispatcher", "espeak-ng" or "" (silent).
    const std::string& voice() const { return by; }

  private:
    bool openDispatcher(const std::string& library);
    void startProgram(const std::string& words);
    void stopProgram();

    Log& log;
    std::string by;
    void* lib = nullptr;
    void* connection = nullptr;
    int (*sayFn)(void*, int, const char*) = nullptr;
    int (*cancelFn)(void*) = nullptr;
    void (*closeFn)(void*) = nullptr;
    std::string program;  // espeak-ng's full path
    pid_t child = -1;     // the espeak-ng saying a line now
    std::deque<std::string> waiting;
};

}  // namespace mirlox
