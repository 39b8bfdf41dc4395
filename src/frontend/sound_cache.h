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

// What the backends that mix the book's sounds share: an owner's sound is played by its name in the book
// ("np1/music_snd", "np4.ep4/music_snd"), and the cues started are kept for the headless `state`.
class BookAudio : public Audio {
  public:
    ChannelId playOwned(std::string_view owner, std::string_view sound, int repeats, int level) override {
        return play(ownedSoundName(owner, "", sound), repeats, level);
    }
    ChannelId playPart(std::string_view owner, std::string_view part, std::string_view sound, int repeats,
                       int level) override {
        return play(ownedSoundName(owner, part, sound), repeats, level);
    }
    void cueStarted(std::string_view where) override { cues.add(where); }
    std::vector<std::string> takeCuesStarted() override { return cues.take(); }

  private:
    CueLog cues;  // the game's thread only
};

}  // namespace mirlox
