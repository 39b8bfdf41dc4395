/*
 * Forwards the game's requests to Module.mirloxPage, which is looked up afresh at each call, so a
 * request made before that object exists is dropped without an error and is not kept for later.
 */
#include "page_calls.h"

#include <emscripten.h>

namespace mirlox::page {
namespace {

EM_JS(void, jsSync, (), { if (Module.mirloxPage) Module.mirloxPage.sync(); });
EM_JS(void, jsKeepAwake, (int on), { if (Module.mirloxPage) Module.mirloxPage.keepAwake(!!on); });
EM_JS(void, jsEnded, (), { if (Module.mirloxPage) Module.mirloxPage.ended(); });
EM_JS(void, jsOpen, (const char* url), { if (Module.mirloxPage) Module.mirloxPage.open(UTF8ToString(url)); });

}  // namespace

void requestSync() { jsSync(); }
void keepScreenAwake(bool on) { jsKeepAwake(on ? 1 : 0); }
void showEnded() { jsEnded(); }
void openTab(const char* url) { jsOpen(url); }

}  // namespace mirlox::page
