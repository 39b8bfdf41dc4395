/*
 * Opens accepted web links in a new tab through the page; refused ones are logged and return
 * false.
 */
#include "web_browser.h"

#include <string>

#include "page_calls.h"
#include "platform/services/browsers.h"

namespace mirlox {

bool WebBrowser::open(std::string_view url) {
    if (!webLink(url)) {
        log.line("link refused: " + linkForLog(url));
        return false;
    }
    // The copy supplies the terminating null that a string_view does not promise.
    page::openTab(std::string(url).c_str());
    return true;
}

}  // namespace mirlox
