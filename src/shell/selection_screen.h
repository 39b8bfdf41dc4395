#pragma once
// The episode selection screen: a row of five cards, the selected one enlarged in front.
#include <array>
#include <memory>

#include "platform/display/button.h"
#include "platform/display/clip.h"

namespace mirlox {

class GameShell;

class SelectionScreen : public DisplayObject {
  public:
    explicit SelectionScreen(GameShell& shell);
    // Wires the screen from the progress record; runs the finish animation when the shell asks for it.
    void build();
    void moveToCard(int no, bool animate = true);

    // Where card `n` stands while card `no` is selected.
    static double cardX(int n, int no);
    // Where card n stands with card `no` chosen on this window: on a window wider than 11:8 a card that would
    // stand across the window's edge is drawn in to lie wholly inside, or, with no room beside its
    // neighbour, out beyond the edge.
    double placedX(int n, int no) const;
    static double finX(int no) { return cardX(5, no) + 190; }

  private:
    struct Card {
        int no = 0;
        std::shared_ptr<DisplayObject> root;
        std::shared_ptr<DisplayObject> finishedMark;
        DisplayObject* btn = nullptr;
        DisplayObject* lock = nullptr;
        DisplayObject* restart = nullptr;
        DisplayObject* tip = nullptr;
        TextField* name = nullptr;
        TextField* desc = nullptr;
        std::shared_ptr<Clip> bg;
        std::shared_ptr<Clip> mc;  // the background's animated clip
    };
    void makeCard(int n);
    void cardTapped(int n);
    void restartTapped(int n);
    void playTapped();
    void finishAnimation();
    Card& card(int n) { return cards[static_cast<std::size_t>(n - 1)]; }

    GameShell& shell;
    std::array<Card, 5> cards;
    std::shared_ptr<StateButton> backBtn, playBtn;
    std::shared_ptr<DisplayObject> pMc, finMc;
};

}  // namespace mirlox
