#include "desktop_browser.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "find_program.h"
#include "platform/services/browsers.h"

extern char** environ;

namespace mirlox {
namespace {

void closeQuietly(int fd) {
    if (fd >= 0) close(fd);
}

}  // namespace

DesktopBrowser::DesktopBrowser(Log& log, std::string opener) : log(log), opener(std::move(opener)) {}

bool DesktopBrowser::open(std::string_view url) {
    if (!webLink(url)) {
        log.line("link refused: " + linkForLog(url));
        return false;
    }
    std::string program = findProgram(opener);
    if (program.empty()) {
        log.line("link not opened: " + opener + " not found");
        return false;
    }
    // Everything the child needs is made here: after fork a threaded process may only make plain calls.
    std::string link(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) {
        log.line(std::string("link not opened: ") + std::strerror(errno));
        return false;
    }
    int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    // Two forks: the opener's parent exits at once and is reaped here, so the opener belongs to init and
    // never lingers as our zombie. The status pipe closes on exec, or carries exec's errno.
    pid_t middle = fork();
    if (middle == 0) {
        pid_t opening = fork();
        if (opening != 0) _exit(opening < 0 ? 1 : 0);
        close(status[0]);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);  // stdout carries the game's log
        }
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(argv[0], argv, environ);
        int error = errno;
        [[maybe_unused]] auto written = write(status[1], &error, sizeof error);
        _exit(127);
    }
    int forkError = errno;
    close(status[1]);
    closeQuietly(devNull);
    if (middle < 0) {
        close(status[0]);
        log.line(std::string("link not opened: ") + std::strerror(forkError));
        return false;
    }
    int middleStatus = 0;
    while (waitpid(middle, &middleStatus, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(status[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(status[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        log.line("link not opened: " + opener + ": " + std::strerror(execError));
        return false;
    }
    if (!WIFEXITED(middleStatus) || WEXITSTATUS(middleStatus) != 0) {
        log.line("link not opened: " + opener + " could not be started");
        return false;
    }
    return true;
}

}  // namespace mirlox
