// The episode selection screen: card positions, the availability rule, restart control, finish animation.
#include <algorithm>
#include <functional>

#include "shell/selection_screen.h"
#include "shell_rig.h"

namespace mirlox::test {
namespace {

// Gives null when the screen is not showing, or when the object found is of another type. Tests
// need the concrete type to call moveToCard() without a tap.
SelectionScreen* selectionScreen(ShellRig& rig) {
    return dynamic_cast<SelectionScreen*>(rig.find("lvl_mc_11"));
}

// A shell on the selection screen with the given episodes finished.
void openSelection(ShellRig& rig, std::vector<int> finished = {}, int selected = 1) {
    // The finished marks and the selection are set before the tap that opens the screen, so that
    // it is built from them. The ASSERT at the end is why this helper returns void.
    rig.startShell();
    for (int n : finished) rig.shell->gameDat.episode(n).finished = true;
    rig.shell->gameDat.selectedEpisode = selected;
    rig.tap("mm_mc_6/play_btn");
    ASSERT_NE(selectionScreen(rig), nullptr);
}

TEST(SelectionScreen, CardsStandWhereTheSelectionPutsThem) {
    // A row per selected card, with cards 1 to 5 and then the closing picture. The selected card
    // stands at 150, the next at 340 and further ones 145 apart. To the left come -10, then steps
    // of 145. The picture is 190 past card 5: with card 3 selected, card 5 is at 485 and the
    // picture at 675.
    const double expected[5][6] = {
        {150,  340,  485,  630, 775, 965},
        {-10,  150,  340,  485, 630, 820},
        {-155, -10,  150,  340, 485, 675},
        {-300, -155, -10,  150, 340, 530},
        {-445, -300, -155, -10, 150, 340},
    };
    ShellRig rig;
    openSelection(rig, {1, 2, 3, 4});
    for (int no = 1; no <= 5; ++no) {
        SCOPED_TRACE("selected " + std::to_string(no));
        // Passing false places the row at once instead of sliding it, so the positions can be read
        // straight away.
        selectionScreen(rig)->moveToCard(no, false);
        EXPECT_EQ(rig.shell->gameDat.selectedEpisode, no);
        for (int n = 1; n <= 5; ++n) {
            auto* card = rig.find("lvl_mc_11/card" + std::to_string(n));
            EXPECT_DOUBLE_EQ(card->x, expected[no - 1][n - 1]) << "card" << n;
            // The selected card is full size at 80. The others are at 0.8 and stand 20 lower.
            EXPECT_DOUBLE_EQ(card->y, n == no ? 80 : 100);
            EXPECT_DOUBLE_EQ(card->scaleX, n == no ? 1 : 0.8);
            EXPECT_DOUBLE_EQ(card->scaleY, n == no ? 1 : 0.8);
        }
        // Episode 5 is unfinished, so the picture is hidden and rig.find would give null. The
        // shell's own find also returns hidden objects.
        EXPECT_DOUBLE_EQ(rig.shell->find("fin_mc")->x,
                         expected[no - 1][5]);  // shown only once episode 5 is finished
    }
}

TEST(SelectionScreen, TappingACardSlidesTheRowInFourTenthsOfASecond) {
    ShellRig rig;
    openSelection(rig);
    rig.audio.clear();
    rig.tap("lvl_mc_11/card2/btn");
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 2);
    EXPECT_EQ(rig.audio.played(), std::vector<std::string>{"sss_select"});
    auto* card1 = rig.find("lvl_mc_11/card1");
    auto* card2 = rig.find("lvl_mc_11/card2");
    // Five ticks at 24 a second are about 0.208 of the 0.4 seconds. The ease-out has by then
    // covered about 0.97 of the way, so card 1 is already near -6 on its way from 150 to -10.
    rig.tick(5);  // half way, on the quintic ease-out
    EXPECT_NEAR(card1->x, 150 + (-10 - 150) * ease(Ease::QuintOut, 5.0 / 24 / 0.4), 1e-9);
    EXPECT_NEAR(card2->scaleX, 0.8 + 0.2 * ease(Ease::QuintOut, 5.0 / 24 / 0.4), 1e-9);
    // Brings the total to about 0.46 seconds, past the end of the slide, so exact end values can
    // be expected.
    rig.seconds(0.25);
    EXPECT_DOUBLE_EQ(card1->x, -10);
    EXPECT_DOUBLE_EQ(card2->x, 150);
    EXPECT_DOUBLE_EQ(card2->scaleX, 1);
    EXPECT_DOUBLE_EQ(card1->scaleY, 0.8);
    // The selected card is drawn in front of the others.
    auto* screen = rig.find("lvl_mc_11");
    // A higher index is drawn later and so in front. The selected card is left out, as it cannot
    // be in front of itself.
    for (int n : {1, 3, 4, 5})
        EXPECT_GT(screen->indexOf(*card2), screen->indexOf(*rig.find("lvl_mc_11/card" + std::to_string(n))));
    // A tap on the selected card does nothing.
    rig.audio.clear();
    rig.tap("lvl_mc_11/card2/btn");
    EXPECT_TRUE(rig.audio.played().empty());
}

TEST(SelectionScreen, EpisodesOpenByTheRuleBefore) {
    struct Case {
        // Cards 1 and 2 are open from the start, and a later card needs just the one before it.
        // With {1, 2}, card 4 is closed because 3 is missing. With {3} it is open, although 1 and
        // 2 are unfinished.
        std::vector<int> finished;
        int card;
        bool open;
        const char* hint;
    } cases[] = {
        {{},        1, true,  ""                          },
        {{},        2, true,  ""                          }, // open and unlocked even with episode 1 unfinished
        {{},        3, false, "Finish Episode 2 to unlock"},
        {{2},       3, true,  ""                          },
        {{1, 2},    4, false, "Finish Episode 3 to unlock"},
        {{3},       4, true,  ""                          },
        {{1, 2, 3}, 5, false, "Finish Episode 4 to unlock"},
        {{4},       5, true,  ""                          },
    };
    for (auto& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card));
        ShellRig rig;
        openSelection(rig, c.finished);
        rig.audio.clear();
        selectionScreen(rig)->moveToCard(c.card, false);
        std::string card = "lvl_mc_11/card" + std::to_string(c.card);
        EXPECT_EQ(rig.find("lvl_mc_11/play_btn") != nullptr, c.open);
        // One cue per move, chosen by whether the card is open. In the first case card 1 is
        // selected already and moveToCard() still sounds, while a tap on a selected card is
        // silent.
        EXPECT_EQ(rig.audio.played(), std::vector<std::string>{c.open ? "sss_select" : "sss_noice"});
        // Found step by step through the objects' own find, since the hint is hidden on open cards
        // and must still be reached.
        auto* hint = static_cast<TextField*>(
            rig.shell->find("lvl_mc_11")->find("card" + std::to_string(c.card))->find("desc_txt"));
        EXPECT_EQ(hint->visible, !c.open);
        // The text is compared for closed cards alone. On an open card the hint is hidden, so the
        // empty texts in the table are not checked.
        if (!c.open) {
            EXPECT_EQ(hint->text, c.hint);
        }
        auto* lock = rig.shell->find("lvl_mc_11")->find("card" + std::to_string(c.card))->find("lock_mc");
        EXPECT_EQ(lock->visible, !c.open);
        EXPECT_EQ(rig.shell->gameDat.selectedEpisode, c.card);  // a closed card is selected all the same
    }
}

TEST(SelectionScreen, BackgroundClipsTakeOpenOrClosedFrames) {
    ShellRig rig;
    // With just episode 2 finished, cards 1 to 3 are open and 4 and 5 closed, so both sets of
    // frames are covered.
    openSelection(rig, {2});
    for (int n = 1; n <= 5; ++n) {
        auto* card = rig.shell->find("lvl_mc_11")->find("card" + std::to_string(n));
        EXPECT_EQ(dynamic_cast<Clip*>(card->find("bg_mc"))->currentFrame(), n);  // the art of episode n
        EXPECT_EQ(card->find("finished_mc")->visible, n == 2);
    }
    // Selects cards 1 to 5 and then 1 again, checking the frames after each move, because three
    // frames are allowed for a card and one look could miss a wrong one.
    for (int round = 0; round < 6; ++round) {
        selectionScreen(rig)->moveToCard(1 + round % 5, false);
        for (int n = 1; n <= 5; ++n) {
            auto* mc = dynamic_cast<Clip*>(
                rig.shell->find("lvl_mc_11")->find("card" + std::to_string(n))->find("mc"));
            ASSERT_NE(mc, nullptr);
            bool closed = n == 4 || n == 5;  // episodes 3 and 4 are not finished
            // Any of the three frames of the right set will do. The test does not settle which one
            // a card takes, but an open card must not show a closed frame, nor a closed card an
            // open one.
            std::vector<int> allowed = closed ? std::vector<int>{1, 2, 3} : std::vector<int>{10, 50, 90};
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), mc->currentFrame()), allowed.end())
                << "card" << n << " on frame " << mc->currentFrame();
        }
    }
}

TEST(SelectionScreen, RestartControlForAResumableEpisode) {
    ShellRig rig;
    rig.startShell();
    rig.shell->gameDat.episode(2).save = true;
    int writes = rig.writesOf("mirloxvenda3");
    rig.tap("mm_mc_6/play_btn");
    // The same button object is kept through the test, and its label follows the selected card.
    auto* play = static_cast<StateButton*>(rig.find("lvl_mc_11/play_btn"));
    EXPECT_EQ(play->label, "Play");
    // Episode 2 is resumable, but its card is not selected yet, and the control shows on the
    // selected card alone.
    EXPECT_EQ(rig.find("lvl_mc_11/card2/restart_mc"), nullptr);
    rig.tap("lvl_mc_11/card2/btn");
    EXPECT_EQ(play->label, "Continue");
    ASSERT_NE(rig.find("lvl_mc_11/card2/restart_mc"), nullptr);

    // A press alone shows the tip, and it stays until the card is deselected.
    rig.press("lvl_mc_11/card2/restart_mc");
    EXPECT_NE(rig.find("card2/restart_mc/tip_mc"), nullptr);
    rig.tap("lvl_mc_11/card1/btn");
    EXPECT_EQ(rig.find("card2/restart_mc/tip_mc"), nullptr);
    EXPECT_EQ(rig.find("card2/restart_mc"), nullptr);

    rig.tap("lvl_mc_11/card2/btn");
    rig.tap("lvl_mc_11/card2/restart_mc");
    // The first tap merely opens the question. The play-through is given up by the button inside
    // it.
    ASSERT_NE(rig.find("restartmc/again_btn"), nullptr) << "the restart asks first";
    rig.audio.clear();
    rig.tap("restartmc/again_btn");
    EXPECT_TRUE(rig.shell->openOverlays().empty());
    EXPECT_EQ(play->label, "Play");
    EXPECT_FALSE(rig.shell->gameDat.episode(2).save);
    EXPECT_EQ(rig.find("card2/restart_mc"), nullptr);
    ASSERT_EQ(rig.audio.played().size(), 1u);
    EXPECT_TRUE(rig.audio.played()[0].starts_with("sss_click"));
    EXPECT_EQ(rig.writesOf("mirloxvenda3"), writes);  // in memory only
}

// Every way of declining the restart question leaves the play-through as it was; each starts on the
// selection screen with episode 2 resumable and its question open.
TEST(RestartQuestion, DecliningKeepsThePlayThrough) {
    struct Case {
        const char* name;
        const char* arch;
        // What the player does to decline. The two key presses also check that the shell reports
        // the key as used.
        std::function<void(ShellRig&)> decline;
    };
    const Case cases[] = {
        {"keep playing", "x86_64", [](ShellRig& rig) { rig.tap("restartmc/keep_btn"); }             },
        {"escape",       "x86_64", [](ShellRig& rig) { EXPECT_TRUE(rig.shell->desktopEscape()); }   },
        {"back key",     "ARM",    [](ShellRig& rig) { EXPECT_TRUE(rig.lifecycle.reportBackKey()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform decides which key applies: desktopEscape() does nothing on ARM, where the
        // back key takes its place.
        ShellRig rig({.arch = c.arch});
        rig.startShell();
        // Set before the selection screen opens, so that it comes up with card 2 selected,
        // Continue on the button and the restart control in place.
        rig.shell->gameDat.episode(2).save = true;
        rig.shell->gameDat.selectedEpisode = 2;
        rig.tap("mm_mc_6/play_btn");
        auto* play = static_cast<StateButton*>(rig.find("lvl_mc_11/play_btn"));
        rig.tap("lvl_mc_11/card2/restart_mc");
        ASSERT_EQ(rig.shell->openOverlays(), std::vector<std::string>{"restartmc"});
        auto* title = static_cast<TextField*>(rig.find("restartmc/title_txt"));
        EXPECT_EQ(title->text, "Start episode 2 again?");
        // Modal: a tap beside the panel lands on the shade, over the play button and the options button.
        for (DisplayObject* beneath : {static_cast<DisplayObject*>(play), rig.find("side_mc_3/opt_btn")}) {
            // Takes the middle of the button in its own coordinates. toStage then changes px and
            // py in place to stage coordinates, which hitTest expects.
            double px = beneath->bounds.w / 2, py = beneath->bounds.h / 2;
            rig.platform.stage.toStage(*beneath, px, py);
            DisplayObject* hit = rig.platform.stage.hitTest(px, py);
            ASSERT_NE(hit, nullptr);
            // The shade covers even the options button, which stays in reach above the other
            // overlays, so the question has to be answered first.
            EXPECT_EQ(hit->name, "shade_mc");
        }
        EXPECT_EQ(play->label, "Continue");

        c.decline(rig);
        EXPECT_TRUE(rig.shell->openOverlays().empty());
        // Escape and the back key close the question and go no further: they neither end the game
        // nor leave the screen.
        EXPECT_FALSE(rig.lifecycle.exitRequested());
        EXPECT_EQ(rig.shell->currentWindow, "lvl");
        EXPECT_TRUE(rig.shell->gameDat.episode(2).save);
        EXPECT_EQ(play->label, "Continue");
        EXPECT_NE(rig.find("lvl_mc_11/card2/restart_mc"), nullptr);

        // Play then resumes the play-through.
        rig.tap("lvl_mc_11/play_btn");
        // Nothing was loaded in this rig before, so the package has to come in before the episode
        // exists.
        rig.settle();
        ASSERT_NE(rig.episode(), nullptr);
        const auto& calls = rig.episode()->calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "run false loadSave=1 sound=1 music=1"), calls.end());
    }
}

TEST(SelectionScreen, EveryEntryNudgesThePointerAndSoundsTheSelection) {
    ShellRig rig;
    openSelection(rig);
    auto* pointer = rig.find("lvl_mc_11/p_mc");
    // Three ticks are 0.125 seconds and the settle begins at 0.2, so the pointer is held at the
    // top of its hop, 10 to the right of its resting place and 18 above it.
    rig.tick(3);  // past the hop, before the settle
    EXPECT_NEAR(pointer->x, 226, 1e-6);
    EXPECT_NEAR(pointer->y, 314, 1e-6);
    rig.tick(4);  // the settle overshoots on its back ease-out
    // Seven ticks are about 0.292 seconds. Less the 0.2 before the settle and divided by its
    // length of 0.2, that is about 0.46 of the way.
    double settle = ease(Ease::BackOut, (7.0 / 24 - 0.2) / 0.2);
    EXPECT_NEAR(pointer->x, 226 - 10 * settle, 1e-9);
    EXPECT_NEAR(pointer->y, 314 + 18 * settle, 1e-9);
    rig.seconds(0.4);
    EXPECT_NEAR(pointer->x, 216, 1e-6);
    EXPECT_NEAR(pointer->y, 332, 1e-6);
    // Leaves and enters again without tapping a card, so the selection cue that follows comes from
    // the entry itself.
    rig.tap("lvl_mc_11/back_btn");
    rig.audio.clear();
    rig.tap("mm_mc_6/play_btn");
    // Searches for the cue instead of comparing the list, as other sounds may accompany the entry.
    auto played = rig.audio.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sss_select"), played.end());
}

TEST(FinishAnimation, CelebratesThenSlidesToTheNextCard) {
    ShellRig rig;
    rig.startShell();
    // Sets up by hand what finishing episode 2 leaves behind, so the animation can be tested
    // without loading an episode.
    rig.shell->gameDat.episode(2).finished = true;
    rig.shell->gameDat.selectedEpisode = 2;
    rig.shell->animateFinished = true;
    rig.audio.clear();
    rig.shell->changeWindow("lvl");
    EXPECT_FALSE(rig.shell->animateFinished);
    auto played = rig.audio.played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sss_complete"), played.end());
    auto* mark = rig.find("lvl_mc_11/card2/finished_mc");
    ASSERT_NE(mark, nullptr);
    // Half of the 1 second in which the mark grows from 1 to 2.
    rig.seconds(0.5);  // both ways on the back ease-out, overshooting
    EXPECT_NEAR(mark->scaleX, 1 + ease(Ease::BackOut, 0.5), 1e-9);
    EXPECT_NEAR(mark->scaleY, 1 + ease(Ease::BackOut, 0.5), 1e-9);
    rig.seconds(0.5);
    EXPECT_NEAR(mark->scaleX, 2, 1e-6);
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 2);
    rig.audio.clear();
    // Shrinking takes 0.5 seconds, so this is again the half-way point. The selection must not
    // have moved yet.
    rig.seconds(0.25);
    EXPECT_NEAR(mark->scaleX, 2 - ease(Ease::BackOut, 0.5), 1e-9);
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 2);
    rig.seconds(0.25);
    EXPECT_NEAR(mark->scaleX, 1, 1e-6);
    // The selection moves on when the mark is back at its normal size, 1.5 seconds after the
    // screen opened.
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 3);
    EXPECT_EQ(rig.audio.played(), std::vector<std::string>{"sss_select"});
    EXPECT_NE(rig.find("lvl_mc_11/play_btn"), nullptr);
    // Longer than the 0.4 seconds of the slide, so card 3 has reached the selected place at 150.
    rig.seconds(0.5);
    EXPECT_DOUBLE_EQ(rig.find("lvl_mc_11/card3")->x, 150);
}

TEST(FinishAnimation, LastEpisodeShowsTheClosingPictureWithoutASlide) {
    ShellRig rig;
    rig.startShell();
    for (int n = 1; n <= 5; ++n) rig.shell->gameDat.episode(n).finished = true;
    rig.shell->gameDat.selectedEpisode = 5;
    rig.shell->animateFinished = true;
    rig.shell->changeWindow("lvl");
    // Well past the 1.5 seconds of the celebration and the 0.4 of a slide, so a move would have
    // shown by now.
    rig.seconds(3);
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 5);
    auto* fin = rig.find("lvl_mc_11/fin_mc");
    ASSERT_NE(fin, nullptr);
    // The closing picture stands in the place next to the selected card, as in the last row of the
    // position table.
    EXPECT_DOUBLE_EQ(fin->x, 340);
    EXPECT_TRUE(rig.shell->atRest());
}

TEST(FinishAnimation, NoSlideOnceTheScreenIsLeft) {
    ShellRig rig;
    rig.startShell();
    rig.shell->gameDat.episode(1).finished = true;
    rig.shell->animateFinished = true;
    rig.shell->changeWindow("lvl");
    // Tapped while the celebration is still running. Its later step, which moves to the next card,
    // must not act once the screen is gone.
    rig.tap("lvl_mc_11/play_btn");  // straight back into episode 1
    rig.settle();
    // A slide that still went ahead would have selected episode 2 while episode 1 is being played.
    EXPECT_EQ(rig.shell->gameDat.selectedEpisode, 1);
    EXPECT_EQ(rig.shell->currentWindow, "game");
}

}  // namespace
}  // namespace mirlox::test
