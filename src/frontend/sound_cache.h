#pragma once
// The sounds made so far, by name, at one rate: each is made from the book the first time it is asked for.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "mixer.h"
#include "sound_book.h"

namespace mirlox {

struct CachedSound {
    Mixer::Sound sound;
    SoundKind kind = SoundKind::effect;
};

inline CachedSound cachedSound(MadeSound made) {
    return {std::make_shared<const std::vector<float>>(std::move(made.samples)), made.kind};
}

class SoundCache {
  public:
    SoundCache(Log* log, int rate) : book(log), rate(rate) {}

    // The sounds made before are made again at the new rate.
    void setRate(int samplesPerSecond) {
        if (samplesPerSecond <= 0 || samplesPerSecond == rate) return;
        rate = samplesPerSecond;
        made.clear();
    }
    int sampleRate() const { return rate; }
    const CachedSound& get(std::string_view name) {
        auto it = made.find(name);
        if (it == made.end()) it = made.emplace(std::string(name), cachedSound(book.make(name, rate))).first;
        return it->second;
    }

  private:
    SoundBook book;
    int rate;
    std::map<std::string, CachedSound, std::less<>> made;
};

}  // namespace mirlox
