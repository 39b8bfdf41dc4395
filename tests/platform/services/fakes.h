/*
 * Lets a test play the service's side: calls are kept in public counters, lists and flags, and the
 * state queries answer from public flags that the test sets. No request changes an answer, so a
 * test that needs a signed-in player sets the flag itself. Text arrives as string_view and is
 * stored as std::string, so a record stays valid after the caller's buffer is gone.
 */
#pragma once
// Recording stand-ins for the games and analytics services, for tests. Each records every request it
// gets, present or not, so a test can also show that nothing was asked of an absent service. Results
// are the test's to deliver: fire the public notifiers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/services.h"

namespace mirlox {

class FakePlayGames : public PlayGames {
  public:
    bool isPresent = true;
    bool isSignedIn = false;
    int signInRequests = 0;
    std::vector<std::string> unlocks;
    int achievementViews = 0;

    bool present() const override { return isPresent; }
    // Only counts; signedIn() keeps its answer until the test changes isSignedIn.
    void signIn() override { ++signInRequests; }
    bool signedIn() const override { return isSignedIn; }
    void unlock(std::string_view id) override { unlocks.emplace_back(id); }
    void showAchievements() override { ++achievementViews; }
};

class FakeGameCenter : public GameCenter {
  public:
    struct Report {
        std::string id;
        double percent;
        // Lets a whole list of reports be compared at once. The percent is compared exactly, so a
        // computed value must match the expected double to the last bit.
        bool operator==(const Report&) const = default;
    };
    bool isPresent = true;
    bool isOfferedBySystem = true;
    bool isAuthenticated = false;
    bool completionBanners = false;
    int authRequests = 0;
    std::vector<Report> reports;
    int achievementViews = 0;

    bool present() const override { return isPresent; }
    bool offeredBySystem() const override { return isOfferedBySystem; }
    // Keeps the latest setting only, so repeated calls leave no trace.
    void showCompletionBanners(bool on) override { completionBanners = on; }
    void authenticate() override { ++authRequests; }
    bool authenticated() const override { return isAuthenticated; }
    void report(std::string_view id, double percent) override {
        reports.push_back({std::string(id), percent});
    }
    void showAchievements() override { ++achievementViews; }
};

class RecordingAnalytics : public Analytics {
  public:
    struct Event {
        std::string category, action, label;
        bool operator==(const Event&) const = default;
    };
    bool isPresent = true;
    std::vector<std::string> trackers;
    std::vector<std::string> screenViews;
    // Kept apart from screenViews, so the order within each list is known but not the order
    // between a screen view and an event.
    std::vector<Event> events;

    bool present() const override { return isPresent; }
    void createTracker(std::string_view trackingId) override { trackers.emplace_back(trackingId); }
    void screenView(std::string_view name) override { screenViews.emplace_back(name); }
    void event(std::string_view category, std::string_view action, std::string_view label) override {
        events.push_back({std::string(category), std::string(action), std::string(label)});
    }
};

}  // namespace mirlox
