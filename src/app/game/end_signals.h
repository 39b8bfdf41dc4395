#pragma once
// SIGTERM, SIGINT and SIGHUP end the game as `quit` does, with every store written. The handler only notes
// the signal and wakes a read of standard input; the game's loops see the note and end the run themselves.
#include <streambuf>

#include "platform/log.h"

namespace mirlox {

class EndSignals {
  public:
    EndSignals();   // the handlers are the game's while it lives
    ~EndSignals();  // and what was there before afterwards
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signal that came, or 0.
    int caught() const;
    // One line saying so when a signal came ("SIGTERM: the game ends as quit does").
    void sayEnding(Log& log) const;
    // Becomes readable when a signal comes.
    int wakeFd() const;
};

// A descriptor read for scripted play (standard input) whose input ends, as at its end, once a signal came:
// a read that waits for the next line wakes up for the signal.
class SignalledInput : public std::streambuf {
  public:
    SignalledInput(int fd, const EndSignals& signals) : fd(fd), signals(signals) {}

  protected:
    int_type underflow() override;

  private:
    int fd;
    const EndSignals& signals;
    char buffer[4096];
};

}  // namespace mirlox
