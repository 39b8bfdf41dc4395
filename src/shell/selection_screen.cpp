/*
 * Shows the five episode cards in a row and lets the player choose, restart or play one. `build`
 * creates the cards and controls from `shell.gameDat`, then `moveToCard` lays the row out around
 * the recorded selection, and later card taps go through the same method with animation. The
 * selection itself lives in `gameDat.selectedEpisode`, which `moveToCard` updates in memory. After
 * a finished episode the screen celebrates its mark and slides on to the next card.
 */
#include "selection_screen.h"

#include <algorithm>

#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {
namespace {

constexpr double cardW = 250, cardH = 200;
// The cards' pictures, card 1 first.
constexpr PictureKey cardPictures[] = {PictureKey::card1, PictureKey::card2, PictureKey::card3,
                                       PictureKey::card4, PictureKey::card5};
constexpr int mcFrames = 129;  // closed stills on 1 to 3, three open animations from 10, 50 and 90

// The background's animated clip: still closed looks on frames 1 to 3, three looping open animations.
std::shared_ptr<Clip> makeBackgroundClip() {
    auto mc = std::make_shared<Clip>("mc", mcFrames);
    mc->role = Role::Animation;
    mc->tapsIgnored = true;
    // The scripts capture a raw pointer because the clip owns them; a shared one would keep the
    // clip alive through itself.
    for (int still : {1, 2, 3}) mc->setScript(still, [m = mc.get()] { m->stop(); });
    // Each loop is 40 frames long, so the jumps back sit on frames 49, 89 and 129, the last being
    // the clip's final frame.
    for (int start : {10, 50, 90}) mc->setScript(start + 39, [m = mc.get(), start] { m->playFrom(start); });
    return mc;
}

}  // namespace

SelectionScreen::SelectionScreen(GameShell& shell) : DisplayObject("lvl_mc_11"), shell(shell) {}

// Left edge of card `n` while `no` is selected, in design units. With card 3 selected, cards 1 to
// 5 stand at -155, -10, 150, 340 and 485.
double SelectionScreen::cardX(int n, int no) {
    double x = 150 + 145 * (n - no);
    if (n < no) x -= 15;
    if (n > no) x += 45;
    return x;
}

// Adjusts `cardX` for a window wider than the design, so that a neighbour cut by the window's edge
// is either pulled wholly into view or moved wholly out. The recursion steps towards the selected
// card, which ends it, since each card depends on where the nearer one landed.
double SelectionScreen::placedX(int n, int no) const {
    double x = cardX(n, no);
    if (n == no || shell.movedX <= 0) return x;
    constexpr double w = cardW * 0.8, margin = 4, least = 40;  // a neighbour shows at least `least`
    const double left = -shell.movedX, right = 550 + shell.movedX;
    const double beside = placedX(n < no ? n + 1 : n - 1, no);
    // With card 3 selected and `movedX` 50, card 5 would span 485 to 685 across the edge at 600.
    // Pulled in it stands at 396, which is at least 40 past card 4 at 340, so it stays in view.
    if (n > no && x < right && x + w > right)
        x = right - w - margin >= beside + least ? right - w - margin : right + margin;
    // Once the nearer card is outside, the ones beyond it must be outside too.
    if (n > no && beside >= right) x = std::max(x, right + margin);
    // The mirrored case can end differently: with the same numbers card 1 would stand at -46
    // beside card 2 at -10, showing only 36, so it goes out to -254.
    if (n < no && x + w > left && x < left)
        x = left + margin + w <= beside + w - least ? left + margin : left - w - margin;
    if (n < no && beside + w <= left) x = std::min(x, left - w - margin);
    return x;
}

void SelectionScreen::makeCard(int n) {
    Card& c = card(n);
    c.no = n;
    c.root = group("card" + std::to_string(n));
    // The tap area is the card's face; the background is its picture, framed inside it.
    c.bg = std::make_shared<Clip>("bg_mc", 5);
    c.bg->x = 12;
    c.bg->y = 36;
    c.bg->bounds = {0, 0, cardW - 24, cardH - 48};
    c.bg->role = Role::Backdrop;
    static_assert(std::size(cardPictures) == std::tuple_size_v<decltype(cards)>, "a picture for every card");
    c.bg->art = artName(cardPictures[static_cast<std::size_t>(n - 1)]);
    // The picture is added after `btn` and covers most of it, so it must let taps through to the
    // card.
    c.bg->tapsIgnored = true;
    c.mc = makeBackgroundClip();
    c.mc->bounds = c.bg->bounds;
    c.bg->addChild(c.mc);
    auto btn = group("btn");
    btn->bounds = {0, 0, cardW, cardH};
    btn->role = Role::Card;
    auto name = text("name_txt", {0, 10, cardW, 24}, "");
    name->role = Role::Caption;
    auto desc = text("desc_txt", {20, 154, cardW - 40, 18}, "");
    desc->role = Role::Panel;
    auto lock = picture("lock_mc", {95, 64, 60, 60}, Role::Mark, "locked");
    lock->art = artName(PictureKey::lockedMark);
    // The marks stand in the middle of the picture, the part that neighbouring cards leave in view.
    auto fin = picture("finished_mc", {125, 94, 60, 60}, Role::Mark, "finished");
    // With its origin at 125, 94 the mark covers the same square as the lock.
    fin->bounds = {-30, -30, 60, 60};  // grows and shrinks about its centre
    fin->art = artName(PictureKey::finishedMark);
    auto restart = button("restart_mc", {20, 152, 76, 26}, "Restart");
    auto tip = text("tip_mc", {0, -24, 196, 18}, "Start again from the beginning");
    tip->role = Role::Panel;
    restart->addChild(tip);
    for (auto& o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{btn, c.bg, name, desc, lock, fin, restart})
        c.root->addChild(o);
    // Plain pointers suffice here because `c.root` owns these children. The finished mark stays
    // shared, as `finishAnimation` hands it to the tweens.
    c.btn = btn.get();
    c.name = name.get();
    c.desc = desc.get();
    c.lock = lock.get();
    c.finishedMark = fin;
    c.restart = restart.get();
    c.tip = tip.get();
}

void SelectionScreen::build() {
    art = artName(PictureKey::selectionBackdrop);
    backBtn = button("back_btn", {16, 12, 64, 36}, "Back");
    shell.anchorLeft(*backBtn, 16);
    finMc = picture("fin_mc", {0, 80, cardW, cardH}, Role::Card, "The end");
    finMc->bounds = {70, 30, 170, 140};  // a smaller card clear of the last one
    pMc = picture("p_mc", {216, 332, 30, 30}, Role::Decoration, "");
    playBtn = button("play_btn", {200, 320, 150, 50}, "Play");
    addChild(backBtn);
    for (int n = 1; n <= 5; ++n) {
        makeCard(n);
        addChild(card(n).root);
    }
    // Has to be added after the cards and before `moveToCard` runs, which uses its index to place
    // the selected card.
    addChild(finMc);
    addChild(pMc);
    addChild(playBtn);

    onTap(*backBtn, [this] {
        shell.playSound(ShellCue::click);
        shell.changeWindow("mm");
    });
    finMc->visible = false;
    const GameDat& record = shell.gameDat;
    for (int n = 1; n <= 5; ++n) {
        Card& c = card(n);
        onTap(*c.btn, [this, n] { cardTapped(n); });
        c.restart->visible = false;
        c.tip->visible = false;
        onPress(*c.restart, [tip = c.tip] { tip->visible = true; });
        onTap(*c.restart, [this, n] {
            shell.playSound(ShellCue::click);
            // The question may outlive this screen, so its answer checks a weak pointer before
            // touching `this`.
            std::weak_ptr<DisplayObject> screen = weak_from_this();
            shell.askRestart(n, [this, screen, n] {
                if (screen.lock()) restartTapped(n);
            });
        });
        c.lock->visible = false;
        c.name->text = record.episode(n).name;
        c.name->caption = c.name->text;
        c.desc->visible = false;
        c.finishedMark->visible = record.episode(n).finished;
        c.bg->stopAt(n);
        if (n >= 3) c.lock->visible = !record.episode(n - 1).finished;
        if (n == 5) finMc->visible = record.episode(5).finished;
    }
    moveToCard(record.selectedEpisode, false);
    if (shell.animateFinished) finishAnimation();
    onTap(*playBtn, [this] { playTapped(); });
}

void SelectionScreen::moveToCard(int no, bool animate) {
    auto& tweens = shell.platform.tweens;
    GameDat& record = shell.gameDat;

    // The nudge: a quick hop, then a springy settle.
    tweens.cancelAll(*pMc);
    tweens.to(pMc, Prop::X, 226, 0.1, 0, Ease::QuintOut);
    tweens.to(pMc, Prop::Y, 314, 0.1, 0, Ease::QuintOut);
    tweens.to(pMc, Prop::X, 216, 0.2, 0.2, Ease::BackOut);
    tweens.to(pMc, Prop::Y, 332, 0.2, 0.2, Ease::BackOut);

    for (int n = 1; n <= 5; ++n) {
        Card& c = card(n);
        double scale = n == no ? 1 : 0.8;
        double y = n == no ? 80 : 100;
        double x = placedX(n, no);
        // Needed for the direct placement as well, or a slide still running would move the card
        // off again.
        tweens.cancelAll(*c.root);
        if (animate) {
            tweens.to(c.root, Prop::X, x, 0.4, 0, Ease::QuintOut);
            tweens.to(c.root, Prop::Y, y, 0.4, 0, Ease::QuintOut);
            tweens.to(c.root, Prop::ScaleX, scale, 0.4, 0, Ease::QuintOut);
            tweens.to(c.root, Prop::ScaleY, scale, 0.4, 0, Ease::QuintOut);
        } else {
            c.root->x = x;
            c.root->y = y;
            c.root->scaleX = c.root->scaleY = scale;
        }
        c.desc->visible = false;
        bool closedLook = n >= 3 && !record.episode(n - 1).finished;
        // The cap keeps the pick within 0 to 2 even if the random number were exactly 1. Closed
        // cards then rest on frame 1, 2 or 3, open ones on 10, 50 or 90.
        int pick = std::min(2, static_cast<int>(shell.platform.random.next() * 3));
        c.mc->stopAt(closedLook ? 1 + pick : 10 + 40 * pick);
    }
    tweens.cancelAll(*finMc);
    if (animate)
        tweens.to(finMc, Prop::X, finX(no), 0.4, 0, Ease::QuintOut);
    else
        finMc->x = finX(no);

    // `selectedEpisode` still names the previous card here. Hiding comes before showing because
    // the first call from `build` has the same card as old and new.
    if (record.selectedEpisode >= 1 && record.selectedEpisode <= 5) {
        Card& old = card(record.selectedEpisode);
        old.restart->visible = false;
        old.tip->visible = false;
    }
    Card& chosen = card(no);
    playBtn->label = "Play";
    if (record.episode(no).save) {
        chosen.restart->visible = true;
        playBtn->label = "Continue";
    }
    playBtn->caption = playBtn->label;
    record.selectedEpisode = no;
    chosen.mc->play();
    // The selected card stands in front of its neighbours, beneath the rest of the screen.
    addChildAt(chosen.root, indexOf(*finMc));

    playBtn->visible = false;
    if (episodeOpen(record, no)) {
        playBtn->visible = true;
        shell.playSound(ShellCue::select);
    } else {
        shell.playSound(ShellCue::noice);
        chosen.desc->visible = true;
        // Only episodes from 3 on can be locked, so there is a previous episode to name.
        chosen.desc->text = "Finish " + record.episode(no - 1).name + " to unlock";
        chosen.desc->caption = chosen.desc->text;
    }
}

// A tap on the card already selected does nothing, which spares it a new random look and another
// sound.
void SelectionScreen::cardTapped(int n) {
    if (n != shell.gameDat.selectedEpisode) moveToCard(n, true);
}

// Expects `n` to be the selected card: the Play button is shared by all cards, and `moveToCard`
// shows the restart control on the chosen one.
void SelectionScreen::restartTapped(int n) {
    playBtn->label = "Play";
    playBtn->caption = playBtn->label;
    shell.playSound(ShellCue::click);
    shell.gameDat.episode(n).save = false;  // in memory: stored with the next write of the record
    card(n).restart->visible = false;
    card(n).tip->visible = false;
}

void SelectionScreen::playTapped() {
    shell.playSound(ShellCue::play);
    shell.changeWindow("game");
}

void SelectionScreen::finishAnimation() {
    shell.playSound(ShellCue::complete);
    // Cleared at once so that the celebration plays a single time, not on each later build of the
    // screen.
    shell.animateFinished = false;
    int selected = shell.gameDat.selectedEpisode;
    auto mark = card(selected).finishedMark;
    auto& tweens = shell.platform.tweens;
    tweens.to(mark, Prop::ScaleX, 2, 1, 0, Ease::BackOut);
    tweens.to(mark, Prop::ScaleY, 2, 1, 0, Ease::BackOut);
    // Starts after the one-second growth and lasts half a second, so the mark is back to size at
    // 1.5, when the slide to the next card begins. Episode 5 has no next card and gets no slide.
    tweens.to(mark, Prop::ScaleX, 1, 0.5, 1, Ease::BackOut);
    tweens.to(mark, Prop::ScaleY, 1, 0.5, 1, Ease::BackOut);
    if (selected < 5) {
        int next = selected + 1;
        auto self = std::static_pointer_cast<SelectionScreen>(shared_from_this());
        std::weak_ptr<SelectionScreen> weak = self;
        // Only a screen still shown slides: a selection changed under a running episode would redirect its
        // finish.
        shell.after(1.5, [weak, next] {
            if (auto screen = weak.lock(); screen && screen->onStage()) screen->moveToCard(next, true);
        });
    }
}

std::shared_ptr<DisplayObject> makeSelectionScreen(GameShell& shell) {
    auto screen = std::make_shared<SelectionScreen>(shell);
    // Kept out of the constructor because `finishAnimation` calls `shared_from_this`, which works
    // only once a shared pointer owns the screen.
    screen->build();
    return screen;
}

}  // namespace mirlox
