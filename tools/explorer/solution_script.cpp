#include "explorer/solution_script.h"

#include <sstream>

namespace mirlox::explorer {

std::string fromMainMenu() { return "settle\ntap mm_mc_6/play_btn\nsettle\n"; }

std::string playFromSelection(const PackageContent& content, const Walk& walk, const Path& path,
                              int episode) {
    std::ostringstream out;
    out << "tap card" << episode << "/btn\nsettle\ntap lvl_mc_11/play_btn\n";
    out << "settle\n";  // the package loads and the episode runs on to its first scene
    int ticks = 0;      // ticks since the last command, on the way to a frame where a tap comes
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Edge& e = walk.edges[path[i]];
        if (e.action.kind == Action::Kind::tap) {
            if (ticks > 0) out << "tick " << ticks << "\n";
            ticks = 0;
            out << "tap " << content.names.objects[e.action.object].name << "\n";
        } else if (e.action.kind == Action::Kind::wait) {
            out << "# wait for the nested clip\n";
        }
        ticks += e.ticks;
        if (walk.nodes[e.to].kind != NodeKind::window) {
            if (e.action.kind == Action::Kind::wait) out << "tick " << ticks << "\n";
            out << "settle\n";
            ticks = 0;
            if (e.howTo) out << "# the how-to opens: close it\ntap howtomc/close_btn\nsettle\n";
        }
    }
    out << "# the finish takes the episode off the screen: back on the selection screen\nsettle\nstate\n";
    return out.str();
}

}  // namespace mirlox::explorer
