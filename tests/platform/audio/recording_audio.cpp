/*
 * Stands in for a sound device by turning calls into entries of one event log, and by keeping what
 * each channel was last told. Opening a channel and playing a sound draw ids from the same
 * counter, so no two share one. Later calls look the channel up by its id, and the list of played
 * sounds is read back from the log, so it starts over when the log is cleared while the channels
 * stay.
 */
#include "recording_audio.h"

namespace mirlox {

// Calls on a channel that was never opened are recorded like any other and change no channel.

ChannelId RecordingAudio::openChannel(int level) {
    ChannelId id = next++;
    channels[id] = Channel{{}, 0, level, false};
    events.push_back({Event::Kind::Open, id, {}, 0, level});
    return id;
}

ChannelId RecordingAudio::play(std::string_view sound, int repeats, int level) {
    ChannelId id = next++;
    channels[id] = Channel{std::string(sound), repeats, level, true};
    events.push_back({Event::Kind::Play, id, std::string(sound), repeats, level});
    return id;
}

void RecordingAudio::playOn(ChannelId channel, std::string_view sound, int repeats) {
    auto it = channels.find(channel);
    if (it != channels.end()) {
        // Sound and repeats are replaced together, but the level stays as it was.
        it->second.sound = sound;
        it->second.repeats = repeats;
        it->second.playing = true;
    }
    // No level is passed in, so the event takes the channel's current one, or 0 if the channel is
    // unknown.
    events.push_back({Event::Kind::Play, channel, std::string(sound), repeats, level(channel)});
}

void RecordingAudio::setLevel(ChannelId channel, int level) {
    if (auto it = channels.find(channel); it != channels.end()) it->second.level = level;
    events.push_back({Event::Kind::SetLevel, channel, {}, 0, level});
}

int RecordingAudio::level(ChannelId channel) const {
    auto it = channels.find(channel);
    return it == channels.end() ? 0 : it->second.level;
}

void RecordingAudio::stop(ChannelId channel) {
    // Only the playing flag drops; sound, repeats and level can still be read after a stop.
    if (auto it = channels.find(channel); it != channels.end()) it->second.playing = false;
    events.push_back({Event::Kind::Stop, channel, {}, 0, 0});
}

void RecordingAudio::setOwnerLevel(std::string_view owner, int level) {
    ownerLevels.insert_or_assign(std::string(owner), level);
    events.push_back({Event::Kind::OwnerLevel, 0, std::string(owner), 0, level});
}

std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> sounds;
    for (auto& e : events)
        if (e.kind == Event::Kind::Play) sounds.push_back(e.sound);
    return sounds;
}

}  // namespace mirlox
