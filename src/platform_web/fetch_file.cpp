/*
 * Gives Emscripten's asynchronous fetch a heap copy of the callback, which the success or failure
 * handler takes back, calls and frees.
 */
#include "fetch_file.h"

#include <emscripten/wget.h>

#include <memory>

namespace mirlox {

using Done = std::function<void(std::optional<std::string>)>;

void fetchBesidePage(const std::string& name, Done done) {
    auto* waiting = new Done(std::move(done));  // the fetch's callbacks own it
    emscripten_async_wget_data(
        name.c_str(), waiting,
        [](void* arg, void* data, int size) {
            // The bytes are copied into a string because Emscripten's buffer is valid only during
            // this handler.
            std::unique_ptr<Done> d(static_cast<Done*>(arg));
            (*d)(std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
        },
        [](void* arg) {
            std::unique_ptr<Done> d(static_cast<Done*>(arg));
            (*d)(std::nullopt);
        });
}

}  // namespace mirlox
