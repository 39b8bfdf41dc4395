// Hosting an episode package: load, cache, run, finish, leave, failed and late loads.
#include <algorithm>

#include "shell_rig.h"

namespace mirlox::test {
namespace {

// Matches a whole line exactly and ignores order and repeats, so it serves for log lines and cue
// names alike.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// From the main menu into the game screen for episode `no`.
void play(ShellRig& rig, int no) {
    // After leave() the shell stands on the selection screen, where this first tap is skipped. The
    // two taps below address that screen, so callers must start on it or on the main menu.
    if (rig.shell->currentWindow == "mm") rig.tap("mm_mc_6/play_btn");
    // Selects the card first, because the play button starts whichever episode is selected. The
    // episode must be open: a test that plays episode 3, for example, has to mark episode 2
    // finished beforehand.
    rig.tap("lvl_mc_11/card" + std::to_string(no) + "/btn");
    rig.tap("lvl_mc_11/play_btn");
}

// Leaves through the options overlay, whose menu button shows on the game screen, so the shell
// must be there. It does not settle: a load still under way stays under way, which the late-load
// tests rely on.
void leave(ShellRig& rig) {
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/menu_btn");
}

TEST(Hosting, LoadsPlacesAndRunsTheSelectedEpisode) {
    ShellRig rig;
    rig.analytics.isPresent = true;
    rig.startShell();
    play(rig, 1);
    EXPECT_EQ(rig.shell->currentWindow, "game");
    EXPECT_NE(rig.find("holder_mc/loading_mc"), nullptr);
    EXPECT_FALSE(rig.shell->atRest());  // the load runs
    // Compared before the rig settles: the event goes out on entry, not when the package comes in.
    EXPECT_EQ(rig.analytics.events, (std::vector<RecordingAnalytics::Event>{
                                        {"play", "level", "Episode 1"}
    }));
    rig.settle();

    FakeEpisode* episode = rig.episode();
    ASSERT_NE(episode, nullptr);
    EXPECT_EQ(episode->package, "np1");
    // The whole list is compared, so it also fixes the order: the episode is added before it is
    // run, and it is run once. A first start has nothing to resume, hence loadSave=0.
    EXPECT_EQ(episode->calls, (std::vector<std::string>{"added", "run false loadSave=0 sound=1 music=1"}));
    // The indicator is hidden, not removed. rig.find gives null for a hidden object, though the
    // object is still a child of the holder.
    EXPECT_EQ(rig.find("holder_mc/loading_mc"), nullptr);
    EXPECT_EQ(rig.find("holder_mc")->children().front().get(), episode->clip.get());  // beneath the indicator
    EXPECT_FALSE(rig.shell->sound.musicPlaying);
    // The shell's flag and the channel itself are checked separately, since the flag alone would
    // not show that the sound stopped.
    EXPECT_FALSE(rig.audio.channels.at(rig.shell->sound.channel).playing);
    EXPECT_TRUE(rig.shell->gameDat.episode(1).save);
    // The stored list counts from zero, so episode 1 is entry 0. Running the episode marks it
    // resumable both in memory and in the record.
    EXPECT_EQ(rig.storedRecord()["episodes"][0]["save"], true);
    EXPECT_NE(rig.shell->episodeLoaders.at("np1"), nullptr);
    EXPECT_TRUE(rig.shell->atRest());
}

TEST(Hosting, OnePackageServesEpisodesFourAndFiveFromTheCache) {
    ShellRig rig;
    rig.analytics.isPresent = true;
    rig.startShell();
    // Episode 4 opens once 3 is finished and episode 5 once 4 is, so finishing 1 to 4 makes both
    // playable.
    for (int n = 1; n <= 4; ++n) rig.shell->gameDat.episode(n).finished = true;
    play(rig, 4);
    rig.settle();
    FakeEpisode* first = rig.episode();
    ASSERT_NE(first, nullptr);
    leave(rig);
    play(rig, 5);
    // Asked before anything settles, so a needless second request would still be pending here.
    EXPECT_FALSE(rig.packages.pending());  // nothing to load
    FakeEpisode* second = rig.episode();
    // The same object comes back, which is why its call list below runs on through both visits,
    // with "removed" between them.
    ASSERT_EQ(second, first);
    // The shared package learns from the run argument which episode to start: ep4 or ep5, where
    // packages with a single episode get false.
    EXPECT_EQ(second->calls,
              (std::vector<std::string>{"added", "run ep4 loadSave=0 sound=1 music=1", "removed", "added",
                                        "run ep5 loadSave=0 sound=1 music=1"}));
    // The "play" event goes out for a cached package too.
    EXPECT_EQ(rig.analytics.events, (std::vector<RecordingAnalytics::Event>{
                                        {"play", "level", "Episode 4"},
                                        {"play", "level", "Episode 5"}
    }));
}

TEST(Hosting, LeavingKeepsTheEpisodeResumableAndWritesNothing) {
    ShellRig rig;
    rig.startShell();
    play(rig, 2);
    rig.settle();
    FakeEpisode* episode = rig.episode();
    ASSERT_NE(episode, nullptr);
    // Entering the episode has already written the record, so the count is taken afterwards and
    // compared once the episode is left.
    int writes = rig.writesOf("mirloxvenda3");
    rig.clearLog();
    leave(rig);
    EXPECT_EQ(rig.shell->currentWindow, "lvl");
    EXPECT_EQ(rig.shell->episodeOnScreen(), nullptr);
    // The episode outlives its removal from the stage, so the pointer taken above still serves for
    // the checks after leaving.
    EXPECT_EQ(episode->calls.back(), "removed");
    EXPECT_TRUE(rig.shell->gameDat.episode(2).save);
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), writes);
    EXPECT_TRUE(rig.shell->sound.musicPlaying);  // the selection screen starts the music again
    auto lines = rig.logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("err:"); }), 0)
        << "the holder went with the game screen: nothing to take out, nothing logged";

    // Playing again resumes.
    EXPECT_EQ(static_cast<StateButton*>(rig.find("lvl_mc_11/play_btn"))->label, "Continue");
    // No card tap is needed, as episode 2 is still the selected one.
    rig.tap("lvl_mc_11/play_btn");
    EXPECT_EQ(episode->calls.back(), "run false loadSave=1 sound=1 music=1");

    // After the restart control the same episode starts anew, and that is written.
    leave(rig);
    // Confirming the restart clears the save mark, so the next run gets loadSave=0. Running then
    // sets the mark again and stores it, which is why the record reads true below.
    rig.tap("lvl_mc_11/card2/restart_mc");
    rig.tap("restartmc/again_btn");
    rig.tap("lvl_mc_11/play_btn");
    EXPECT_EQ(episode->calls.back(), "run false loadSave=0 sound=1 music=1");
    EXPECT_EQ(rig.storedRecord()["episodes"][1]["save"], true);
}

TEST(Hosting, FinishingRecordsTheResultAndCelebratesOnTheSelectionScreen) {
    ShellRig rig;
    rig.analytics.isPresent = true;
    rig.startShell();
    play(rig, 2);
    rig.settle();
    FakeEpisode* episode = rig.episode();
    ASSERT_NE(episode, nullptr);
    rig.clearLog();
    rig.audio.clear();
    // Starts one frame short of the finish, so that the next tick enters that frame and runs its
    // script.
    episode->clip->playFrom(FakeEpisode::finishFrame - 1);
    rig.tick();  // the finish frame's script calls finished()

    auto lines = rig.logLines();
    EXPECT_TRUE(has(lines, "ACHIVEMENT: ep2ok"));
    EXPECT_TRUE(has(lines, "Tracked button event: win level Episode 2"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("err:"); }), 0)
        << "the holder went with the game screen: nothing to take out, nothing logged";
    EXPECT_EQ(rig.shell->currentWindow, "lvl");
    EXPECT_EQ(rig.shell->episodeOnScreen(), nullptr);
    EXPECT_EQ(episode->calls.back(), "removed");
    Value stored = rig.storedRecord();
    EXPECT_EQ(stored["episodes"][1]["finished"], true);
    // Finishing ends the play-through, so nothing is left to resume and the next start is a fresh
    // one.
    EXPECT_EQ(stored["episodes"][1]["save"], false);
    auto played = rig.audio.played();
    EXPECT_TRUE(has(played, "sss_complete"));
    EXPECT_TRUE(has(played, "mmmusic_snd"));
    // The selection screen clears the flag as it opens, while the celebration is still running, so
    // a later visit does not repeat it.
    EXPECT_FALSE(rig.shell->animateFinished);
    // The finish mark grows for 1 second and shrinks for 0.5, then the next card is selected. 1.6
    // seconds goes just past that.
    rig.seconds(1.6);
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 3);
    EXPECT_NE(rig.find("lvl_mc_11/play_btn"), nullptr);  // episode 3 is open now

    // Finishing it again requests the achievement again and starts it anew next time.
    rig.tap("lvl_mc_11/card2/btn");
    rig.tap("lvl_mc_11/play_btn");
    EXPECT_EQ(episode->calls.back(), "run false loadSave=0 sound=1 music=1");
    rig.clearLog();
    episode->clip->playFrom(FakeEpisode::finishFrame - 1);
    rig.tick();
    EXPECT_TRUE(has(rig.logLines(), "ACHIVEMENT: ep2ok"));
    EXPECT_TRUE(rig.shell->gameDat.episode(2).finished);
}

// The finish earns the achievement and writes the record in the same tick: both files reach the disk
// with one sync of the folder, whoever writes them.
TEST(Hosting, AFinishWritesTheRecordAndTheAchievementWithOneFolderSync) {
    // Both ways of writing must meet the same counts, so the whole scenario runs once for each.
    for (StoreWriter writer : {StoreWriter::ownThread, StoreWriter::inFlush}) {
        SCOPED_TRACE(writer == StoreWriter::inFlush ? "written in the flush"
                                                    : "written by the writer thread");
        ShellRig rig({.storeWriter = writer});
        rig.startShell();
        play(rig, 1);
        rig.settle();
        FakeEpisode* episode = rig.episode();
        ASSERT_NE(episode, nullptr);
        // Starting the episode has written already, so the checks below measure the rise from
        // here.
        const int records = rig.writesOf("mirloxvenda3");
        const int syncs = rig.folderSyncs();
        episode->clip->playFrom(FakeEpisode::finishFrame - 1);
        rig.tick();  // the finish frame's script calls finished()

        EXPECT_EQ(rig.writesOf("mirloxvenda3"), records + 1);
        EXPECT_EQ(rig.writesOf("mirloxachievements"), 1);
        // Two files were written, yet the count rises by one and not by two.
        EXPECT_EQ(rig.folderSyncs(), syncs + 1);
        EXPECT_EQ(rig.storedRecord()["episodes"][0]["finished"], true);
    }
}

TEST(Hosting, VolumeChangesReachTheEpisodeOnTheScreenOnly) {
    ShellRig rig;
    rig.startShell();
    play(rig, 1);
    rig.settle();
    FakeEpisode* one = rig.episode();
    leave(rig);
    play(rig, 2);
    rig.settle();
    FakeEpisode* two = rig.episode();
    leave(rig);
    // Episode 1 is on the screen while np2 is the package loaded last. Forwarding to the latest
    // load would reach the wrong episode.
    play(rig, 1);  // np1 again, from the cache after np2 was loaded
    ASSERT_EQ(rig.episode(), one);
    rig.tap("side_mc_3/opt_btn");
    rig.tap("menumc/snd_btn");
    EXPECT_EQ(one->calls.back(), "setSnd sound 0");
    // The last call of episode 2 is still its removal.
    EXPECT_NE(two->calls.back(), "setSnd sound 0");
    rig.tap("menumc/menu_btn");
    rig.shell->setSnd("music", 0);  // not on the game screen: nothing forwarded
    EXPECT_EQ(one->calls.back(), "removed");
}

TEST(Hosting, FocusLossDuringAnEpisodeSilencesItAndGainRestores) {
    // ARM is needed for the second half, where the device back key works the options.
    ShellRig rig({.arch = "ARM"});
    rig.startShell();
    play(rig, 1);
    rig.settle();
    FakeEpisode* episode = rig.episode();
    int writes = rig.writesOf("mirloxvenda3");
    rig.lifecycle.reportFocusLost();
    rig.lifecycle.reportFocusGained();
    // Takes the tail of the list, so at least five calls must have been made. Adding and running
    // come before these and are left out of the comparison.
    EXPECT_EQ(std::vector<std::string>(episode->calls.end() - 5, episode->calls.end()),
              (std::vector<std::string>{"writeSO", "setSnd sound 0", "setSnd music 0", "setSnd sound 1",
                                        "setSnd music 1"}))
        << "the episode keeps its play before it is silenced";
    // Losing the focus asks the episode to keep its own play. The shell's record is not written
    // for it.
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), writes);
    // The back key opens the options over the episode and closes them again.
    rig.lifecycle.reportBackKey();
    EXPECT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"menumc"});
    // The walkthrough button shows during the game, so its presence tells that the overlay opened
    // in its in-game form.
    EXPECT_NE(rig.find("menumc/walk_btn"), nullptr);
    rig.lifecycle.reportBackKey();
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    EXPECT_EQ(rig.episode(), episode);
}

TEST(Hosting, AFailedLoadLeavesTheIndicatorAndAnEmptyCache) {
    ShellRig rig({.registerPackages = false});  // np3 is nowhere
    rig.startShell();
    // Opens episode 3, whose card would otherwise offer no play button.
    rig.shell->gameDat.episode(2).finished = true;
    play(rig, 3);
    rig.settle();
    EXPECT_NE(rig.find("holder_mc/loading_mc"), nullptr);
    // The entry exists and holds null. at() would throw if the name were absent.
    EXPECT_EQ(rig.shell->episodeLoaders.at("np3"), nullptr);
    EXPECT_EQ(rig.shell->episodeOnScreen(), nullptr);
    // The mark is set when an episode runs, not when it is asked for, so a failed load does not
    // turn Play into Continue.
    EXPECT_FALSE(rig.shell->gameDat.episode(3).save);
    rig.shell->setSnd("sound", 0);  // nothing to forward to
    leave(rig);
    EXPECT_EQ(rig.shell->currentWindow, "lvl");
    // The next entry asks again.
    rig.tap("lvl_mc_11/play_btn");
    // A null entry counts as not loaded, so entering again starts a new request instead of showing
    // an empty holder for good.
    EXPECT_TRUE(rig.packages.pending());
    rig.settle();
    EXPECT_NE(rig.find("holder_mc/loading_mc"), nullptr);
}

TEST(Hosting, ALoadThatComesInAfterLeavingIsCachedUnderItsFileAndNotShown) {
    ShellRig rig;
    rig.startShell();
    play(rig, 1);
    leave(rig);  // before the load is in
    // Moves the selection away before the package comes in, so that filing it under the selected
    // episode's package would put it in the wrong entry.
    rig.tap("lvl_mc_11/card2/btn");
    rig.settle();
    EXPECT_NE(rig.shell->episodeLoaders.at("np1"), nullptr);
    EXPECT_EQ(rig.shell->episodeLoaders.at("np2"), nullptr);
    EXPECT_EQ(rig.shell->episodeOnScreen(), nullptr);
    EXPECT_EQ(rig.shell->currentWindow, "lvl");
    EXPECT_FALSE(rig.shell->gameDat.episode(1).save);
    // Back into episode 1: straight from the cache.
    rig.tap("lvl_mc_11/card1/btn");
    rig.tap("lvl_mc_11/play_btn");
    EXPECT_FALSE(rig.packages.pending());
    ASSERT_NE(rig.episode(), nullptr);
    // One "added" shows that the late arrival had not been placed on the stage before this entry.
    EXPECT_EQ(rig.episode()->calls,
              (std::vector<std::string>{"added", "run false loadSave=0 sound=1 music=1"}));
}

TEST(Hosting, ALoadForAnotherEpisodeDoesNotTakeOverTheGameScreen) {
    ShellRig rig;
    rig.startShell();
    play(rig, 1);
    leave(rig);
    // Two loads are now under way. The one for the episode entered last must take the holder, and
    // the other goes to the cache.
    play(rig, 2);  // np1 is still on its way
    rig.settle();
    ASSERT_NE(rig.episode(), nullptr);
    EXPECT_EQ(rig.episode()->package, "np2");
    EXPECT_NE(rig.shell->episodeLoaders.at("np1"), nullptr);
    // Had np1 been placed as well, the holder would have three children.
    EXPECT_EQ(rig.find("holder_mc")->children().size(), 2u);  // one episode and the hidden indicator
}

TEST(Hosting, ComingBackWhileTheFirstLoadIsOnItsWayRunsTheEpisodeOnce) {
    ShellRig rig;
    rig.startShell();
    play(rig, 1);
    leave(rig);
    rig.tap("lvl_mc_11/play_btn");  // a second request for np1
    rig.settle();
    ASSERT_NE(rig.episode(), nullptr);
    // Two requests for one package are answered, but the episode must be added and run a single
    // time.
    EXPECT_EQ(rig.episode()->calls,
              (std::vector<std::string>{"added", "run false loadSave=0 sound=1 music=1"}));
    EXPECT_EQ(rig.find("holder_mc")->children().size(), 2u);
}

}  // namespace
}  // namespace mirlox::test
