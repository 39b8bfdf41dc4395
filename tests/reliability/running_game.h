#pragma once
// The game itself, run headless on a data folder by a reliability test, its input and output on pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace mirlox::reliability {

namespace fs = std::filesystem;

inline fs::path game() {
    const char* bin = std::getenv("MIRLOX_BIN");
    return fs::path(bin ? bin : ".") / "mirlox";
}

// For `beforeStart`: the game runs with the file-system faults preloaded and `name`=`value` in its
// environment (modules/file_system_faults.cpp says which names there are).
inline std::function<void()> withFileSystemFault(const std::string& name, const std::string& value) {
    return [name, value] {
        ::setenv("LD_PRELOAD", MIRLOX_FILE_SYSTEM_FAULTS, 1);
        // In a sanitized game the preloaded library comes before the sanitizers' runtime, which is fine here.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options = (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        ::setenv(name.c_str(), value.c_str(), 1);
    };
}

// For `beforeStart`: the game's window on SDL's offscreen display, with SDL's own renderer and no sound
// device. A bare SDL window leaks a little inside the libraries SDL loads and unloads itself, where
// LeakSanitizer cannot name them; the game's own leaks are checked headless.
inline void inAnOffscreenWindow() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
}

// A headless game on `folder`, its standard input and output on pipes.
struct RunningGame {
    pid_t pid = -1;
    int in = -1, out = -1;
    // `asPlayer`: as an unprivileged user when the test runs as root, for whom no folder is read-only.
    // `beforeStart` runs in the game's process just before it starts (an umask, the environment).
    // `how`: the arguments that come before the seed and the data folder.
    explicit RunningGame(const fs::path& folder, const std::string& errFile = "/dev/null",
                         bool asPlayer = false, const std::function<void()>& beforeStart = {},
                         std::vector<std::string> how = {"--headless"}) {
        int toGame[2], fromGame[2];
        if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(toGame[0], 0);
            ::dup2(fromGame[1], 1);
            int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            ::close(toGame[1]);
            ::close(fromGame[0]);
            if (asPlayer && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
            if (beforeStart) beforeStart();
            const std::string exe = game().string();
            how.insert(how.begin(), exe);
            for (std::string arg : {"--seed", "1", "--data-dir"}) how.push_back(arg);
            how.push_back(folder.string());
            std::vector<char*> argv;
            for (auto& arg : how) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in = toGame[1];
        out = fromGame[0];
    }
    // Its whole output, once its input is closed.
    std::string rest() {
        ::close(in);
        in = -1;
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
        return text;
    }
    void send(const std::string& lines) {
        EXPECT_EQ(::write(in, lines.data(), lines.size()), ssize_t(lines.size()));
    }
    // Reads its output until a line starts with `prefix`; false at its end.
    bool waitFor(const std::string& prefix) {
        std::string text;
        char c;
        while (::read(out, &c, 1) == 1) {
            if (c != '\n') {
                text += c;
                continue;
            }
            if (text.starts_with(prefix)) return true;
            text.clear();
        }
        return false;
    }
    // A figure of /proc/PID/status while the game runs, in kilobytes: "VmRSS", "VmHWM" (the most it held).
    long kilobytes(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field + ":")) return std::atol(line.c_str() + field.size() + 1);
        return 0;
    }
    int end() {
        if (in >= 0) ::close(in);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

}  // namespace mirlox::reliability
