#pragma once
// Achievements and analytics as the shell reports them, plus the player's own list of earned achievements.
#include <set>
#include <string>
#include <string_view>

#include "episode_runtime/achievements.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "settings.h"

namespace mirlox {

class ShellServices {
  public:
    ShellServices(Services& services, Stores& stores, const ShellSettings& settings, Log& log)
        : services(services), stores(stores), settings(settings), log(log) {}
    ~ShellServices();
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;

    // Start-up: the analytics tracker and its "start" view, then sign-in and authentication where offered.
    void setUp();

    void getAchi(Achievement achievement);
    // True when a games service showed its own achievements view.
    bool showAchievements();
    bool checkSignedIn();
    bool checkAuthentication();
    void trackScreenView(std::string_view name);
    void trackEvent(std::string_view category, std::string_view action, std::string_view label);

    // The achievement keys earned on this device, kept in the store "mirloxachievements".
    std::set<std::string> earned();

  private:
    void remember(const std::string& key);

    Services& services;
    Stores& stores;
    const ShellSettings& settings;
    Log& log;
    bool listening = false;
};

}  // namespace mirlox
