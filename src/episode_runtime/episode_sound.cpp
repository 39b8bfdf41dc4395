// Episode sound: the music loop, the effects, and the two levels derived from the shell's switches.
#include <cmath>

#include "episode_machine.h"

namespace mirlox {

namespace {

// Levels are whole numbers; a value that is no level at all counts as silence.
int wholeLevel(double value) {
    if (!(value >= 0)) return 0;
    return value > 1000 ? 1000 : static_cast<int>(value);
}

}  // namespace

void EpisodeMachine::setSnd(std::string_view what, double value) {
    if (what == "sound") state.soundVolume = wholeLevel(value * 2);
    if (what == "music") state.musicVolume = wholeLevel(value * package.params.musicFactor);
    state.ownerLevel = state.soundVolume;
    if (channel2) audio.setLevel(channel2, state.soundVolume);
    audio.setOwnerLevel(package.params.name, state.soundVolume);
    if (channel) audio.setLevel(channel, state.musicVolume);
}

void EpisodeMachine::setUpSound() {
    if (channel) audio.stop(channel);  // the loop of the previous play, silenced at removal, is let go
    channel = audio.openChannel(state.ownerLevel);
    channel2 = audio.openChannel(state.ownerLevel);
    int sound = gameRoot ? gameRoot->soundVolume() : 0;
    int music = gameRoot ? gameRoot->musicVolume() : 0;
    state.soundVolume = wholeLevel(sound * 2.0);
    state.musicVolume = wholeLevel(music * package.params.musicFactor);
    // the factors apply a second time here, which is what gives a play its starting levels
    setSnd("sound", state.soundVolume);
    setSnd("music", state.musicVolume);
}

void EpisodeMachine::playSound(Cue cue) {
    std::string_view resource = cueSound(cue);
    if (cue == Cue::music)
        channel = audio.playOwned(package.params.name, resource, 999,
                                  channel ? audio.level(channel) : state.musicVolume);
    else
        channel2 = audio.playOwned(package.params.name, resource, 0,
                                   channel2 ? audio.level(channel2) : state.soundVolume);
}

void EpisodeMachine::playSound(std::string_view cueName) {
    if (auto cue = cueNamed(cueName))
        playSound(*cue);
    else
        log.line("err:no sound field named " + std::string(cueName));
}

}  // namespace mirlox
