// The shell's own list of the fifteen achievements with the earned ones marked, for a device whose games
// service cannot show its own.
#include <algorithm>

#include "episode_runtime/achievements.h"
#include "game_shell.h"
#include "platform/display/picture_keys.h"
#include "screens.h"
#include "ui.h"

namespace mirlox {
namespace {

std::string title(std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> titles[] = {
        {"ep1perfect", "Episode 1: Perfect"       },
        {"ep1train",   "Episode 1: The train"     },
        {"ep1ok",      "Episode 1 finished"       },
        {"ep210kg",    "Episode 2: Ten kilos"     },
        {"ep2button",  "Episode 2: The button"    },
        {"ep2ok",      "Episode 2 finished"       },
        {"ep3frog",    "Episode 3: The frog"      },
        {"ep3sleep",   "Episode 3: Sweet dreams"  },
        {"ep3ok",      "Episode 3 finished"       },
        {"ep4hand",    "Episode 4: A helping hand"},
        {"ep4cat",     "Episode 4: The cat"       },
        {"ep4ok",      "Episode 4 finished"       },
        {"ep5winter",  "Episode 5: Winter"        },
        {"ep5wakeup",  "Episode 5: Wake up"       },
        {"ep5ok",      "Episode 5 finished"       }
    };
    for (auto& [k, t] : titles)
        if (k == key) return std::string(t);
    // A key without a title here is shown as it is, so one added to achievementKeys but not to
    // this table still gets a row.
    return std::string(key);
}

}  // namespace

std::shared_ptr<DisplayObject> makeAchievementBanner(Stage& stage, std::string_view key) {
    constexpr int shownTicks =
        96;  // four seconds at the usual rate; ticks, so no delayed call holds the game
    // at the left, clear of the hint and options buttons at the top right
    auto banner = picture("achievement_banner", {10, 8, 340, 30}, Role::Panel, "Achievement: " + title(key));
    std::weak_ptr<DisplayObject> self = banner;
    auto left = std::make_shared<int>(shownTicks);
    const std::string tickKey = "banner:" + std::string(key);
    stage.ticked.add(tickKey, [&stage, self, left, tickKey] {
        auto b = self.lock();
        if (b && --*left > 0) {
            // it slides up out of the window over its last half second, its words as clear as ever
            b->y = 8 - 48 * (1 - std::min(1.0, *left / 12.0));
            return;
        }
        if (b) removeFromParent(*b);
        stage.ticked.remove(tickKey);
    });
    return banner;
}

std::shared_ptr<DisplayObject> makeAchievementsView(GameShell& shell) {
    auto view = group("achimc");
    std::weak_ptr<DisplayObject> self = view;
    view->addChild(shade(shell));
    view->addChild(panel("bg_mc", {-160, 20, 320, 314}));
    view->children().back()->art = artName(PictureKey::achievementsPanel);
    auto heading = text("title_txt", {-80, 30, 160, 24}, "Achievements");
    heading->role = Role::Caption;
    view->addChild(heading);
    auto earned = shell.services.earned();
    double y = 58;
    for (auto key : achievementKeys) {
        bool got = earned.count(std::string(key)) > 0;
        auto row = text(std::string(key), {-120, y, 240, 18}, (got ? "\u2713 " : "\u2022 ") + title(key));
        row->role = Role::Achievement;
        row->caption = got ? "earned" : "not earned";
        view->addChild(row);
        y += 18;
    }
    auto closeBtn = button("close_btn", {86, 28, 60, 28}, "Close");
    onTap(*closeBtn, [&shell, self] {
        shell.playSound(ShellCue::click);
        if (auto o = self.lock()) removeFromParent(*o);
    });
    view->addChild(closeBtn);
    return view;
}

}  // namespace mirlox
