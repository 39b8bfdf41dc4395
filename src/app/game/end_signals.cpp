#include "end_signals.h"

#ifdef __EMSCRIPTEN__

namespace mirlox {

// The headless game for node ends with its input; there are no signals to wait for.
EndSignals::EndSignals() = default;
EndSignals::~EndSignals() = default;
int EndSignals::caught() const { return 0; }
void EndSignals::sayEnding(Log&) const {}
int EndSignals::wakeFd() const { return -1; }

}  // namespace mirlox

#else

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <string>

namespace mirlox {
namespace {

constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler reaches nothing but what lives at file scope: the note and the write end of the wake pipe.
volatile std::sig_atomic_t caughtSignal = 0;
int wakeRead = -1, wakeWrite = -1;
struct sigaction before[std::size(kEnding)];

extern "C" void noteSignal(int signal) {
    const int saved = errno;
    caughtSignal = signal;
    if (wakeWrite >= 0) {
        [[maybe_unused]] ssize_t n = ::write(wakeWrite, "", 1);  // a full pipe is awake already
    }
    errno = saved;
}

}  // namespace

EndSignals::EndSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    struct sigaction noting {};
    noting.sa_handler = noteSignal;
    sigemptyset(&noting.sa_mask);
    for (int s : kEnding) sigaddset(&noting.sa_mask, s);
    noting.sa_flags = 0;  // no SA_RESTART: a blocking call the signal lands in returns
    for (std::size_t i = 0; i < std::size(kEnding); ++i) ::sigaction(kEnding[i], &noting, &before[i]);
}

EndSignals::~EndSignals() {
    for (std::size_t i = 0; i < std::size(kEnding); ++i) ::sigaction(kEnding[i], &before[i], nullptr);
    for (int* fd : {&wakeRead, &wakeWrite}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int EndSignals::caught() const { return caughtSignal; }

void EndSignals::sayEnding(Log& log) const {
    const int signal = caughtSignal;
    if (!signal) return;
    const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
    log.line(std::string(name) + ": the game ends as quit does");
}

int EndSignals::wakeFd() const { return wakeRead; }

SignalledInput::int_type SignalledInput::underflow() {
    while (!signals.caught()) {
        pollfd ready[2] = {
            {fd,               POLLIN, 0},
            {signals.wakeFd(), POLLIN, 0}
        };
        if (::poll(ready, signals.wakeFd() >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (signals.caught() || ready[0].revents == 0) continue;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        setg(buffer, buffer, buffer + n);
        return traits_type::to_int_type(buffer[0]);
    }
    return traits_type::eof();
}

}  // namespace mirlox

#endif
