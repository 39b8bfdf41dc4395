// Every resting scene a player can reach, in every episode: each label the window shows is in the game's
// words, never an object's internal name, a frame number or a file name.
#include <cctype>
#include <deque>
#include <set>

#include "episode_look/scene_look.h"
#include "package_table.h"

namespace mirlox {
namespace {

constexpr std::size_t sceneLimit = 200000;  // a guard against a walk without end; the views are far fewer

// A view: the scene and what stands on it. Two states that differ only in their flags show the same labels.
std::string keyOf(const EpisodeState& s) {
    std::string key = std::to_string(s.frame) + ":";
    for (const ObjectState& o : s.objects)
        key.push_back(static_cast<char>('0' + (o.live ? 1 : 0) + (o.visible ? 2 : 0)));
    return key;
}

// Why `label` is no word of the game's, or empty when it is one. A name the look tables give is a word
// ("cat"), even where it happens to be an internal name too.
std::string fault(std::string_view label, const PackageNames& names,
                  const std::set<std::string_view>& given) {
    if (label.empty()) return "an empty label";
    if (given.contains(label)) return {};
    for (const char* bad : {".svg", "Scene ", "Inv", "Btn"})
        if (label.find(bad) != std::string_view::npos) return std::string("holds \"") + bad + "\"";
    std::string token;
    auto check = [&]() -> std::string {
        if (token.empty()) return {};
        for (const ObjectInfo& o : names.objects)
            if (o.name == token &&
                (o.name == label || token.find_first_of("0123456789_") != std::string::npos ||
                 std::any_of(token.begin(), token.end(), ::isupper) ||
                 std::any_of(token.begin() + 1, token.end(), ::isupper)))
                return "an internal name: " + token;
        if (std::all_of(token.begin(), token.end(), ::isdigit) && token.size() >= 3) return "a frame number";
        return {};
    };
    for (char c : std::string(label) + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            token.push_back(c);
            continue;
        }
        if (std::string why = check(); !why.empty()) return why;
        token.clear();
    }
    return {};
}

struct Labels : ::testing::TestWithParam<Package> {};

TEST_P(Labels, EveryLabelOnEveryRestingSceneIsInTheGamesWords) {
    const Package& p = GetParam();
    AnyRun run(p.content(), {}, p.slotsOnlyFrame);
    run.startWith(p.part, false);
    const PackageContent& content = run.m.content();
    SceneLook look(content, p.look());
    std::set<std::string_view> given;
    for (const ItemName& n : p.look().itemNames) given.insert(n.name);
    for (const ItemName& n : p.look().thingNames) given.insert(n.name);
    std::deque<EpisodeState> todo{run.m.state};
    std::set<std::string> seen{keyOf(run.m.state)};
    std::set<std::string> faults;
    std::size_t scenes = 0;
    while (!todo.empty() && scenes < sceneLimit) {
        EpisodeState s = std::move(todo.front());
        todo.pop_front();
        run.m.state = s;
        if (run.m.state.playing) continue;
        ++scenes;
        const SceneLayout& layout = look.of(run.m, 0);
        auto note = [&](std::string_view what, std::string_view label) {
            if (std::string why = fault(label, content.names, given); !why.empty())
                faults.insert("frame " + std::to_string(s.frame) + ", " + std::string(what) + " \"" +
                              std::string(label) + "\": " + why);
        };
        if (layout.shown) {
            note("scene", layout.caption);
            note("area", layout.area);
        }
        std::vector<ObjId> taps;
        for (std::size_t i = 0; i < layout.objects.size(); ++i)
            if (layout.objects[i].drawn) {
                note(content.names.objects[i].name, layout.objects[i].caption);
                taps.push_back(static_cast<ObjId>(i));
            }
        for (const std::string& name : run.m.view().tappable)
            for (ObjId id : taps)
                if (content.names.objects[id].name == name) {
                    run.m.state = s;
                    run.m.tap(id);
                    if (!run.m.settle(3000)) continue;
                    if (seen.insert(keyOf(run.m.state)).second) todo.push_back(run.m.state);
                }
    }
    EXPECT_GT(scenes, 5u);
    EXPECT_TRUE(todo.empty()) << "the walk stopped at " << scenes << " views";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, Labels, ::testing::ValuesIn(packages()), packageName);

}  // namespace
}  // namespace mirlox
