#pragma once
// The services the shell reaches on a device: the application lifecycle, the browser, the games services
// and analytics. A service a device does not offer is reported absent, and its steps are skipped.
#include <functional>
#include <string>
#include <string_view>

#include "../display/display_object.h"

namespace mirlox {

// The application's life on the device. The front end calls the notify functions; the shell listens.
class Lifecycle {
  public:
    virtual ~Lifecycle() = default;
    virtual std::string architecture()
        const = 0;  // the processor architecture's name, such as "ARM" or "x86_64"
    virtual void keepScreenAwake(bool on) = 0;
    virtual void exitApplication() = 0;  // ends the application (after the exit notification)
    virtual bool exitRequested() const = 0;

    Notifier<> focusLost, focusGained, exiting;
    // The device back key. A handler that sets `suppressDefault` keeps the platform from leaving the app.
    struct BackKey {
        bool suppressDefault = false;
    };
    Notifier<BackKey&> backKey;
};

// Opens web links in the system's browser. Only http and https links are opened.
class Browser {
  public:
    virtual ~Browser() = default;
    // False (with a log line) for a link that is not http or https, or when the browser cannot be started.
    virtual bool open(std::string_view url) = 0;
    static bool webLink(std::string_view url);  // http:// or https:// followed by a host
};

// Google Play Games, as far as the shell uses it.
class PlayGames {
  public:
    virtual ~PlayGames() = default;
    virtual bool present() const = 0;
    virtual void signIn() = 0;
    virtual bool signedIn() const = 0;
    virtual void unlock(std::string_view id) = 0;
    virtual void showAchievements() = 0;
    // Notifications: sign-in success (player id, player name), failure (kind, reason), unlock success (id),
    // unlock failure (kind, reason), the achievements view closed.
    Notifier<const std::string&, const std::string&> signInSucceeded;
    Notifier<const std::string&, const std::string&> signInFailed;
    Notifier<const std::string&> unlockSucceeded;
    Notifier<const std::string&, const std::string&> unlockFailed;
    Notifier<> viewDismissed;
};

// Game Center, as far as the shell uses it.
class GameCenter {
  public:
    virtual ~GameCenter() = default;
    virtual bool present() const = 0;
    virtual bool offeredBySystem() const = 0;
    virtual void showCompletionBanners(bool on) = 0;
    virtual void authenticate() = 0;
    virtual bool authenticated() const = 0;
    virtual void report(std::string_view id, double percent) = 0;
    virtual void showAchievements() = 0;
    Notifier<> authSucceeded;
    Notifier<const std::string&> authFailed;
    Notifier<> authViewReady;
    Notifier<> viewOpened, viewClosed;
    Notifier<const std::string&> reportSucceeded;                                       // id
    Notifier<const std::string&, const std::string&, const std::string&> reportFailed;  // message, code, id
};

// Google Analytics, as far as the shell uses it.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual bool present() const = 0;
    virtual void createTracker(std::string_view trackingId) = 0;
    virtual void screenView(std::string_view name) = 0;
    virtual void event(std::string_view category, std::string_view action, std::string_view label) = 0;
};

struct Services {
    Lifecycle& lifecycle;
    Browser& browser;
    PlayGames& playGames;
    GameCenter& gameCenter;
    Analytics& analytics;
};

}  // namespace mirlox
