/*
 * Calls are collected under the lock but run outside it, so a running call can post another
 * without deadlock; that one waits for the next pump().
 */
#include <utility>

#include "package_loader.h"

namespace mirlox {

void MainQueue::post(std::function<void()> fn) {
    std::lock_guard hold(lock);
    items.push_back(std::move(fn));
}

void MainQueue::pump() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard hold(lock);
        now.swap(items);
    }
    for (auto& fn : now)
        if (fn) fn();
}

bool MainQueue::empty() const {
    std::lock_guard hold(lock);
    return items.empty();
}

}  // namespace mirlox
