#pragma once
// The games services on a machine that offers none: reported absent, every request ignored.
#include "services.h"

namespace mirlox {

class AbsentPlayGames : public PlayGames {
  public:
    bool present() const override { return false; }
    void signIn() override {}
    bool signedIn() const override { return false; }
    void unlock(std::string_view) override {}
    void showAchievements() override {}
};

class AbsentGameCenter : public GameCenter {
  public:
    bool present() const override { return false; }
    bool offeredBySystem() const override { return false; }
    void showCompletionBanners(bool) override {}
    void authenticate() override {}
    bool authenticated() const override { return false; }
    void report(std::string_view, double) override {}
    void showAchievements() override {}
};

}  // namespace mirlox
