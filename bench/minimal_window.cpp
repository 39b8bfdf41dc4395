// The start-up benchmark's reference: the least an SDL program does to show a window with one drawn frame.
// It prints "drawn" once the frame is presented and stays until it is told to quit.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1100, 800, 0);
    SDL_Renderer* target = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    if (!target) return 1;
    SDL_SetRenderDrawColor(target, 40, 60, 80, 255);
    SDL_RenderClear(target);
    SDL_RenderPresent(target);
    std::puts("drawn");
    std::fflush(stdout);
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(target);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
