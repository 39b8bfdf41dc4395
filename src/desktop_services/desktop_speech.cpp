/*
 * Speaks lines of text through one of two voices, chosen once in the constructor. With a
 * speech-dispatcher connection, say() hands a line straight to the library. Without one, lines
 * wait in a queue and each gets its own espeak-ng process; poll() reaps a finished process and
 * starts the next line, so the queue stands still unless it is called regularly. One such process
 * runs at a time, and `child` holds its id until it is reaped.
 */
#include "desktop_speech.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "find_program.h"

extern char** environ;

namespace mirlox {

namespace {

constexpr int spdModeSingle = 0;  // libspeechd's SPD_MODE_SINGLE
constexpr int spdMessage = 2;     // SPD_MESSAGE: said after what is being said
constexpr int spdText = 3;        // SPD_TEXT

// One line of plain words: no control characters (a line break or a tab is a space), cut at maxWords bytes on
// a character's start.
std::string plainLine(std::string words) {
    for (char& c : words)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (words.size() > DesktopSpeech::maxWords) {
        // If a two-byte character starts at byte 1999, byte 2000 is its second half, so the cut
        // moves back to 1999 and drops the character whole.
        std::size_t cut = DesktopSpeech::maxWords;
        while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80) --cut;
        words.resize(cut);
    }
    return words;
}

}  // namespace

DesktopSpeech::DesktopSpeech(Log& log, std::string library, std::string programName) : log(log) {
    if (openDispatcher(library)) {
        by = "speech-dispatcher";
    } else if (program = findProgram(programName); !program.empty()) {
        by = "espeak-ng";
        signal(SIGPIPE, SIG_IGN);  // an espeak-ng that quits before it read its line must not end the game
    } else {
        log.line(
            "speech: neither speech-dispatcher (libspeechd) nor espeak-ng is on this machine; nothing is "
            "said");
        return;
    }
    log.line("speech: through " + by);
}

DesktopSpeech::~DesktopSpeech() {
    stopProgram();
    // closeFn is code inside the library, so the connection closes before dlclose() unloads it.
    if (connection && closeFn) closeFn(connection);
    if (lib) dlclose(lib);
}

bool DesktopSpeech::openDispatcher(const std::string& library) {
    lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    using Open = void* (*)(const char*, const char*, const char*, int);
    auto open = reinterpret_cast<Open>(dlsym(lib, "spd_open"));
    sayFn = reinterpret_cast<int (*)(void*, int, const char*)>(dlsym(lib, "spd_say"));
    cancelFn = reinterpret_cast<int (*)(void*)>(dlsym(lib, "spd_cancel"));
    closeFn = reinterpret_cast<void (*)(void*)>(dlsym(lib, "spd_close"));
    // spd_cancel is not required here: without it an interrupting line is still said, only nothing
    // is cancelled first.
    connection = open && sayFn && closeFn ? open("mirlox", "main", nullptr, spdModeSingle) : nullptr;
    if (connection) return true;
    log.line("speech: speech-dispatcher does not answer");
    // sayFn, cancelFn and closeFn now point into an unloaded library; they are used only behind a
    // non-null `connection`.
    dlclose(lib);
    lib = nullptr;
    return false;
}

void DesktopSpeech::say(std::string words, bool interrupt) {
    words = plainLine(std::move(words));
    if (words.empty() || by.empty()) return;
    if (connection) {
        if (interrupt && cancelFn) cancelFn(connection);
        sayFn(connection, interrupt ? spdText : spdMessage, words.c_str());
        return;
    }
    if (interrupt) {
        // Older lines go first and the running process is stopped, so the poll() below starts the
        // new line at once.
        waiting.clear();
        stopProgram();
    }
    waiting.push_back(std::move(words));
    poll();
}

void DesktopSpeech::poll() {
    if (child > 0) {
        // A reaped child and a waitpid() error both free the place for the next line.
        if (waitpid(child, nullptr, WNOHANG) == 0) return;  // still saying its line
        child = -1;
    }
    if (program.empty() || waiting.empty()) return;
    std::string words = std::move(waiting.front());
    waiting.pop_front();
    // The line has already left the queue: if the start fails it is lost, and a later poll() goes
    // on with the next.
    startProgram(words);
}

// espeak-ng --stdin, the words written to it: they never pass through a command line or a shell.
void DesktopSpeech::startProgram(const std::string& words) {
    int in[2];
    // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
    // open and never see it end.
    if (pipe2(in, O_CLOEXEC) != 0) {
        log.line(std::string("speech: ") + std::strerror(errno));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string stdinFlag = "--stdin";
    char* argv[] = {program.data(), stdinFlag.data(), nullptr};
    pid_t pid = -1;
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed, writing to a program that has quit fails instead of
    // filling a pipe nobody reads.
    close(in[0]);
    if (failed != 0) {
        close(in[1]);
        log.line("speech: espeak-ng could not start (" + std::string(std::strerror(failed)) + ")");
        return;
    }
    child = pid;
    std::string line = words + "\n";
    // write() may take only part of the line, so `done` counts the bytes gone; an interrupted call
    // is repeated, another error gives up the rest.
    for (std::size_t done = 0; done < line.size();) {
        ssize_t n = write(in[1], line.data() + done, line.size() - done);
        if (n <= 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // End of input lets the program finish after this line, which is what poll() waits for.
    close(in[1]);
}

void DesktopSpeech::stopProgram() {
    // Needed before kill(): an id of -1 would signal every process the user may signal.
    if (child <= 0) return;
    kill(child, SIGTERM);  // only the child this game started, by its id
    waitpid(child, nullptr, 0);
    child = -1;
}

}  // namespace mirlox
