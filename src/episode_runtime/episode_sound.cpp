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
    for (ChannelId before : {channel, channel2})
        if (before) audio.release(before);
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
    // the new sound takes the level of the channel before it, which is then let go
    const bool music = cue == Cue::music;
    ChannelId& on = music ? channel : channel2;
    const ChannelId before = on;
    on = audio.playOwned(package.params.name, resource, music ? 999 : 0,
                         before  ? audio.level(before)
                         : music ? state.musicVolume
                                 : state.soundVolume);
    if (before) audio.release(before);
}

void EpisodeMachine::playSound(std::string_view cueName) {
    if (auto cue = cueNamed(cueName))
        playSound(*cue);
    else
        log.line("err:no sound field named " + std::string(cueName));
}

}  // namespace mirlox
