#pragma once
// The calls the game makes on its page (page/page.js holds their other ends). In the headless game under
// node there is no page, and each of them does nothing.
namespace mirlox::page {

// Writes the data folder to IndexedDB soon (calls in quick succession are joined).
void requestSync();
void keepScreenAwake(bool on);
// The game has ended: the page shows its "Play again" screen.
void showEnded();
// Opens `url` in a new tab.
void openTab(const char* url);

}  // namespace mirlox::page
