#pragma once
// A host that records what the episode asks of it, for tests and for tools that play episodes off the screen.
#include <stdexcept>
#include <string>
#include <vector>

#include "episode_runtime/host.h"

namespace mirlox {

class RecordingHost : public Host {
  public:
    bool resume = false;
    int sound = 1, music = 1;
    bool achievementsFail = false;  // getAchi throws, as a games service that is not there would
    mutable std::vector<std::string>
        calls;  // "loadSave", "finished", "getAchi ep1ok", "delayOpenHowTo", in order

    bool loadSave() const override {
        calls.push_back("loadSave");
        return resume;
    }
    int soundVolume() const override { return sound; }
    int musicVolume() const override { return music; }
    void finished() override { calls.push_back("finished"); }
    void getAchi(Achievement key) override {
        calls.push_back("getAchi " + std::string(keyOf(key)));
        if (achievementsFail) throw std::runtime_error("no games service");
    }
    void delayOpenHowTo() override { calls.push_back("delayOpenHowTo"); }
};

}  // namespace mirlox
