/*
 * Connects the shell to achievements, sign-in and analytics, and keeps its own list of earned
 * achievements. setUp() registers logging listeners on the services that are present and starts
 * signing in; the destructor takes the listeners off again. An earned achievement is stored
 * locally first and then sent to each service the player is signed in to, so the local list does
 * not depend on a connection. The tracking calls do nothing when analytics is absent.
 */
#include "shell_services.h"

namespace mirlox {
namespace {
// The same key is used to add and to remove, so a listener added under another key would be missed
// by the destructor.
constexpr const char* listenKey = "shell";
}

// The listeners capture `this`, so they must be gone before the object is; a signal fired later
// would otherwise call into a dead object. A listener added in setUp() needs its line here.
ShellServices::~ShellServices() {
    if (!listening) return;
    auto& pg = services.playGames;
    pg.signInSucceeded.remove(listenKey);
    pg.signInFailed.remove(listenKey);
    pg.unlockSucceeded.remove(listenKey);
    pg.unlockFailed.remove(listenKey);
    pg.viewDismissed.remove(listenKey);
    auto& gc = services.gameCenter;
    gc.authSucceeded.remove(listenKey);
    gc.authFailed.remove(listenKey);
    gc.authViewReady.remove(listenKey);
    gc.viewOpened.remove(listenKey);
    gc.viewClosed.remove(listenKey);
    gc.reportSucceeded.remove(listenKey);
    gc.reportFailed.remove(listenKey);
}

void ShellServices::setUp() {
    // The tracker is created before the first screen view is sent through it.
    if (services.analytics.present()) {
        services.analytics.createTracker(settings.analyticsMeasurementId);
        trackScreenView("start");
    }
    // Set before the first add, so the destructor cleans up whatever was registered. It says only
    // that setUp() ran, not that either service was present.
    listening = true;
    auto& pg = services.playGames;
    if (pg.present()) {
        pg.signInSucceeded.add(listenKey, [this](const std::string& id, const std::string& name) {
            log.line("Player signed in! : " + id + "[" + name + "]");
        });
        pg.signInFailed.add(listenKey, [this](const std::string& kind, const std::string& reason) {
            log.line("ERROR: " + kind + ": " + reason);
        });
        pg.unlockFailed.add(listenKey, [this](const std::string& kind, const std::string& reason) {
            log.line("ERROR: " + kind + ": " + reason);
        });
        pg.unlockSucceeded.add(listenKey, [this](const std::string& id) {
            log.line("The achievement '" + id + "' was unlocked!");
        });
        pg.viewDismissed.add(listenKey, [this] { log.line("Games View dismissed."); });
        log.line("Attempting to sign in...");
        // The listeners are all in place before signing in starts, so an answer that comes during
        // the call is logged too.
        pg.signIn();
        log.line("Waiting for sign in response...");
    }
    auto& gc = services.gameCenter;
    if (gc.present() && gc.offeredBySystem()) {
        gc.showCompletionBanners(true);
        gc.authSucceeded.add(listenKey, [this] { log.line("Auth succeeded!"); });
        gc.authFailed.add(listenKey,
                          [this](const std::string& message) { log.line("Auth failed:" + message); });
        gc.authViewReady.add(listenKey, [this] { log.line("Auth UI ready!"); });
        gc.viewOpened.add(listenKey, [this] { log.line("gamecenter view opened."); });
        gc.viewClosed.add(listenKey, [this] { log.line("gamecenter view closed."); });
        gc.reportSucceeded.add(
            listenKey, [this](const std::string& id) { log.line("achievement report success:" + id); });
        gc.reportFailed.add(
            listenKey, [this](const std::string& message, const std::string& code, const std::string& id) {
                log.line("achievement report failed:msg=" + message + ",cd=" + code + ",ach=" + id);
            });
        log.line("try auth user.");
        // Called last for the same reason: the outcome arrives through the signals registered
        // above.
        gc.authenticate();
        log.line("waiting for auth...");
    }
}

void ShellServices::getAchi(Achievement achievement) {
    const std::string key(keyOf(achievement));
    log.line("ACHIVEMENT: " + key);
    // Stored before the sign-in checks, so an achievement earned while signed out still counts in
    // the local list.
    remember(key);
    // The key doubles as the id unless Play Games is signed in and the settings hold a non-empty
    // id for it.
    std::string id = key;
    if (checkSignedIn()) {
        auto it = settings.playGamesIds.find(key);
        if (it != settings.playGamesIds.end() && !it->second.empty()) id = it->second;
        log.line("Unlocking achievement id " + id);
        services.playGames.unlock(id);
    }
    if (checkAuthentication()) services.gameCenter.report(id, 100);
}

// Tries both services and returns true if at least one was asked to show its view; false lets the
// caller know that nothing was opened.
bool ShellServices::showAchievements() {
    bool shown = false;
    if (checkSignedIn()) {
        services.playGames.showAchievements();
        log.line("Showing achievements...");
        shown = true;
    }
    if (checkAuthentication()) {
        log.line("showing achievements...");
        services.gameCenter.showAchievements();
        log.line("showed achievements");
        shown = true;
    }
    return shown;
}

// Asks signedIn() only of a service that is present. A false result also writes a log line, so
// each call while signed out adds one.
bool ShellServices::checkSignedIn() {
    if (services.playGames.present() && services.playGames.signedIn()) return true;
    log.line("Not signed in!");
    return false;
}

bool ShellServices::checkAuthentication() {
    if (services.gameCenter.present() && services.gameCenter.authenticated()) return true;
    log.line("not logged in!");
    return false;
}

void ShellServices::trackScreenView(std::string_view name) {
    if (!services.analytics.present()) return;
    services.analytics.screenView(name);
    log.line("Tracked '" + std::string(name) + "' view.");
}

void ShellServices::trackEvent(std::string_view category, std::string_view action, std::string_view label) {
    if (!services.analytics.present()) return;
    services.analytics.event(category, action, label);
    log.line("Tracked button event: " + std::string(category) + " " + std::string(action) + " " +
             std::string(label));
}

// Reads the list anew from the store on each call. A store that does not open, or has no list yet,
// gives an empty set, the same as having earned nothing.
std::set<std::string> ShellServices::earned() {
    std::set<std::string> keys;
    Store* store = stores.open("mirloxachievements");
    if (!store) return keys;
    const Value* list = store->get("earned");
    if (!list) return keys;
    if (!list->is_array()) {
        log.line("mirloxachievements: earned is not a list; starting from none");
        return keys;
    }
    // The type is tested first because get<std::string>() throws on other types. Entries that are
    // not texts or not known keys are dropped without a log line, and the set merges duplicates: a
    // list with one key twice and a number yields one key.
    for (auto& k : *list)
        if (k.is_string() && achievementNamed(k.get<std::string>())) keys.insert(k.get<std::string>());
    return keys;
}

// Only the fifteen keys are kept: the store is a list of what the player has earned, nothing else.
void ShellServices::remember(const std::string& key) {
    auto keys = earned();
    // An achievement already on the list ends here, so earning it again writes nothing.
    if (!keys.insert(key).second) return;
    Store* store = stores.open("mirloxachievements");
    if (!store) return;
    Value list = Value::array();
    // The list is rebuilt in the order of achievementKeys, not in the order earned, and entries
    // that earned() dropped disappear from the store with this write.
    for (auto k : achievementKeys)
        if (keys.count(std::string(k))) list.push_back(k);
    store->set("earned", std::move(list));
    store->flush();
}

}  // namespace mirlox
