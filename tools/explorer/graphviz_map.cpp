/*
 * Draws a walk as Graphviz text and can have `dot` render it. The walk has many states for one
 * scene, so graphvizMap works with sets of frame numbers, and MapBuilder collapses animations and
 * merges equal arrows. Nodes are written first, grouped by area and coloured from the findings,
 * then the arrows. renderSvg works from a file, which the caller must have written and closed
 * before.
 */
#include "explorer/graphviz_map.h"

#include <spawn.h>
#include <sys/wait.h>

#include <map>
#include <set>
#include <sstream>
#include <tuple>

// POSIX leaves this declaration to the program. renderSvg passes it on so that `dot` inherits this
// process's environment.
extern char** environ;

namespace mirlox::explorer {

namespace {

// The defaulted comparison orders all four fields, so a std::set keeps one arrow where many states
// of a scene give the same tap with the same result.
struct MapEdge {
    int from = 0, to = 0;  // scenes; 0 = the start
    std::string label;
    bool duringAnimation = false;
    auto operator<=>(const MapEdge&) const = default;
};

// The area each frame belongs to: the first area whose scene rules name it, else whose hotspot rules do.
std::map<int, std::string> areasOf(const PackageContent& content) {
    std::map<int, std::string> area;
    for (const rules::Area& a : content.areas)
        for (const rules::SceneRule& r : a.scenes) area.try_emplace(r.frame, a.name);
    // try_emplace does not overwrite, so this loop must come after the one for scene rules has run
    // over all areas; otherwise a hotspot rule could claim a frame that a later area's scene rule
    // names.
    for (const rules::Area& a : content.areas)
        for (const rules::HotspotRule& r : a.hotspots) area.try_emplace(r.frame, a.name);
    return area;
}

// Quotes and backslashes get a backslash in front, so a"b is written as "a\"b" and cannot end the
// DOT string early.
std::string dotString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Holds references, so the content and the walk must outlive the builder. `out` lists for each
// node the edges that leave it, by index.
class MapBuilder {
  public:
    MapBuilder(const PackageContent& content, const Walk& walk) : content(content), walk(walk) {
        out.resize(walk.nodes.size());
        for (std::size_t e = 0; e < walk.edges.size(); ++e) out[walk.edges[e].from].push_back(e);
    }

    // Starts one chain at the walk's start and one at every edge that leaves a resting node. The
    // start uses 0 as its scene number, which graphvizMap prints as "start".
    std::set<MapEdge> edges() {
        std::set<MapEdge> result;
        follow(walk.start, 0, "", result);
        for (NodeId n = 0; n < walk.nodes.size(); ++n)
            if (walk.nodes[n].kind == NodeKind::rest)
                for (std::size_t e : out[n])
                    follow(walk.edges[e].to, walk.nodes[n].frame, label(walk.edges[e]), result);
        return result;
    }

  private:
    // Whatever is not a wait is read as a tap on action.object, so ticks must not be passed in.
    std::string label(const Edge& e) const {
        if (e.action.kind == Action::Kind::wait) return "(wait)";
        return std::string(content.names.objects[e.action.object].name);
    }

    // From `node` on to the scene where the timeline rests, through the animation frames on the way: a tap
    // during the animation is an edge of its own from the scene `from`.
    void follow(NodeId node, int from, const std::string& first, std::set<MapEdge>& result) {
        // Suppose tapping A on scene 10 plays windows 11 and 12 and rests on 13. That gives 10 to
        // 13 labelled "A"; tapping B on 12 and landing on 20 adds 10 to 20 labelled "A, then B
        // (during the animation)". `seen` ends the loop when the ticks come round to a window
        // already visited.
        std::set<NodeId> seen;
        while (walk.nodes[node].kind == NodeKind::window && seen.insert(node).second) {
            NodeId next = node;
            for (std::size_t e : out[node]) {
                const Edge& edge = walk.edges[e];
                if (edge.action.kind == Action::Kind::tick) {
                    next = edge.to;
                } else if (walk.nodes[edge.to].kind != NodeKind::window) {
                    std::string during = label(edge) + " (during the animation)";
                    result.insert({from, walk.nodes[edge.to].frame,
                                   first.empty() ? during : first + ", then " + during, true});
                }
            }
            // Either no tick leaves this window or its tick leads back to itself; there is no
            // scene to point at, so the chain ends without an arrow.
            if (next == node) return;
            node = next;
        }
        if (walk.nodes[node].kind == NodeKind::window) return;  // an animation that loops
        result.insert({from, walk.nodes[node].frame, first, false});
    }

    const PackageContent& content;
    const Walk& walk;
    std::vector<std::vector<std::size_t>> out;
};

}  // namespace

std::string graphvizMap(const PackageContent& content, const Walk& walk, const Findings& findings) {
    // These are frames, not states: a single trap state is enough to mark its scene, even if other
    // states on the same scene can still reach the finish.
    std::set<int> trapScenes, stuckScenes, finishes, scenes(findings.scenesReached);
    for (const Trap& t : findings.traps) trapScenes.insert(walk.nodes[t.node].frame);
    for (const Node& n : walk.nodes) {
        if (n.kind == NodeKind::finish) finishes.insert(n.frame);
        // scenesReached holds resting frames only. Without this line an arrow to a finish or an
        // endless animation would make Graphviz create a bare node outside every area box.
        if (n.kind == NodeKind::finish || n.kind == NodeKind::endless) scenes.insert(n.frame);
        if (n.wiringFails) stuckScenes.insert(n.frame);
    }
    std::set<int> unreached(findings.unreachedScenes.begin(), findings.unreachedScenes.end());
    scenes.insert(unreached.begin(), unreached.end());

    const std::map<int, std::string> area = areasOf(content);
    std::map<std::string, std::vector<int>> byArea;
    for (int s : scenes) {
        auto it = area.find(s);
        std::string name = it != area.end()             ? it->second
                           : content.params.finishes(s) ? std::string("finish")
                                                        : std::string("other frames");
        byArea[name].push_back(s);
    }

    std::ostringstream dot;
    dot << "digraph " << dotString(content.params.name) << " {\n";
    dot << "  rankdir=LR;\n  newrank=true;\n  node [shape=box, style=rounded, fontname=\"Helvetica\", "
           "fontsize=10];\n";
    dot << "  edge [fontname=\"Helvetica\", fontsize=8];\n";
    dot << "  start [shape=circle, label=\"start\"];\n";
    int cluster = 0;
    for (const auto& [name, frames] : byArea) {
        // Graphviz draws a box around a subgraph only if its name begins with "cluster"; the
        // counter keeps the names distinct.
        dot << "  subgraph cluster_" << cluster++ << " {\n    label=" << dotString(name) << ";\n";
        for (int s : frames) {
            dot << "    f" << s << " [label=\"" << s << "\"";
            // The double border is independent of the colours below. Of those only the first match
            // applies: unreached, then trap, then failing wiring.
            if (finishes.contains(s)) dot << ", peripheries=2";
            if (unreached.contains(s))
                dot << ", style=\"rounded,dashed\", fontcolor=gray50, color=gray50";
            else if (trapScenes.contains(s))
                dot << ", color=red, fontcolor=red";
            else if (stuckScenes.contains(s))
                dot << ", color=orange";
            dot << "];\n";
        }
        dot << "  }\n";
    }
    // edges() returns its set by value, so the loop does not depend on the temporary builder. The
    // set's order also keeps the output the same for the same walk.
    for (const MapEdge& e : MapBuilder(content, walk).edges()) {
        dot << "  " << (e.from == 0 ? std::string("start") : "f" + std::to_string(e.from)) << " -> f" << e.to;
        std::string attrs;
        if (!e.label.empty()) attrs += "label=" + dotString(e.label);
        if (e.duringAnimation) attrs += std::string(attrs.empty() ? "" : ", ") + "style=dashed";
        // An arrow back to its own scene is a tap that does not move the timeline elsewhere; grey
        // keeps it in the background.
        if (e.from == e.to) attrs += std::string(attrs.empty() ? "" : ", ") + "color=gray50";
        if (!attrs.empty()) dot << " [" << attrs << "]";
        dot << ";\n";
    }
    dot << "}\n";
    return dot.str();
}

std::optional<std::filesystem::path> renderSvg(const std::filesystem::path& dotFile) {
    std::filesystem::path svg = dotFile;
    svg.replace_extension(".svg");
    // If the map file already ends in .svg, the name becomes map.svg.svg, so that `dot` does not
    // write over its own input.
    if (svg == dotFile) svg += ".svg";
    std::string in = dotFile.string(), outArg = "-o" + svg.string();
    // No shell is involved, so spaces in file names need no quoting. The pointers refer to `in`
    // and `outArg`, which must stay alive and unchanged through the spawn, and the list has to end
    // with a null pointer.
    std::vector<char*> argv{const_cast<char*>("dot"), const_cast<char*>("-Tsvg"), outArg.data(), in.data(),
                            nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "dot", nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    // Waiting also reaps the child process. An end by signal counts as failure, as does a nonzero
    // exit, which is how a missing program can show up on some systems even though the spawn
    // succeeded.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return svg;
}

}  // namespace mirlox::explorer
