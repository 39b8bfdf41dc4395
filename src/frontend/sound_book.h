#pragma once
// The game's sounds as data (data/sound/, put into the game by the build): an effect for every cue's sound,
// the tunes the sequencer plays (the menu's theme, each episode's, the finish's motif) and an ambience for
// each area. A bad entry costs only itself, with one "sound: ..." log line when the book is read; a name
// without an entry plays a soft blip of its own pitch. Read once, then only read: the desktop's worker
// thread makes sounds from it while the game plays on.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "sound_synth.h"

namespace mirlox {

enum class SoundKind { effect, music, ambience };

struct MadeSound {
    std::vector<float> samples;  // mono, at the rate asked for
    SoundKind kind = SoundKind::effect;
};

// The loudness (see loudness()) the book evens each kind out to, as a fraction of full scale.
inline constexpr double effectLoudness = 0.08;      // about -22 dBFS
inline constexpr double musicLoudness = 0.035;      // about -29 dBFS, under the effects
inline constexpr double ambienceLoudness = 0.0125;  // about -38 dBFS, under the music

// A tune: its notes, each on an instrument, at a tempo.
struct Tune {
    struct Note {
        double beat = 0, beats = 1;  // where it starts and how long it lasts
        double hz = 0;
        std::size_t instrument = 0;
        double gain = 1;
        bool held = false;  // sounds for its whole length, not for the instrument's own
    };
    double tempo = 90;  // beats a minute
    double beats = 0;   // the tune's length
    bool loop = true;
    std::vector<Note> notes;
};

class SoundBook {
  public:
    // The sounds the build put into the game.
    explicit SoundBook(Log* log = nullptr);
    // The sounds of these texts (effects.json, music.json and ambience.json).
    SoundBook(std::string_view effects, std::string_view music, std::string_view ambience, Log* log);

    // The sound a channel plays for `name`: a cue's sound ("sss_click", "np1/takeitem_snd"), a tune
    // ("mmmusic_snd", "np1/music_snd", "np4.ep5/music_snd": a part without a tune of its own plays its
    // owner's) or an area's ambience ("np1/ambience/intro").
    MadeSound make(std::string_view name, int rate) const;

    // What the book holds, for tests and docs.
    std::vector<std::string> effectNames() const;
    std::vector<std::string> tuneNames() const;
    bool hasAmbience(std::string_view owner, std::string_view area) const;

  private:
    void readEffects(std::string_view text);
    void readMusic(std::string_view text);
    void readAmbience(std::string_view text);
    void bad(std::string_view what) const;
    std::vector<float> renderTune(const Tune& tune, std::uint64_t seed, int rate) const;

    Log* log;
    std::map<std::string, Voice, std::less<>> effects;
    std::vector<Voice> instruments;
    std::map<std::string, Tune, std::less<>> tunes;
    std::map<std::string, Voice, std::less<>> beds;
    std::map<std::string, std::string, std::less<>> ambiences;  // "np1/intro" to its bed
};

// The name a backend plays for an owner's sound, and for one of the owner's parts: "np1/music_snd",
// "np4.ep5/music_snd".
std::string ownedSoundName(std::string_view owner, std::string_view part, std::string_view sound);

// The text of data/sound/FILE as the build put it into the game ("effects.json", ...); empty for another.
std::string_view shippedSoundText(std::string_view file);

}  // namespace mirlox
