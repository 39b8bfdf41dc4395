/*
 * Turns the text of a layers table into rows and holds each source file's includes against them.
 * parseTable builds the Table and collects complaints; checkTree takes that Table, gathers source
 * files from the layers' folders, and for each one finds its layer, reads its include lines,
 * resolves each to a path from the root and tests that path against what the layer reaches. Layers
 * and reaches share one matching rule, a comparison of slash-separated names from the front. Every
 * path is therefore brought to the same root-relative form with forward slashes before it is
 * matched.
 */
#include "include_rules.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace mirlox::includecheck {

namespace fs = std::filesystem;

namespace {

// Runs of whitespace count as one separator, so no word is ever empty; parseTable relies on this
// when it looks at the first character of the first word.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A trailing slash adds no name: "src/shell/" gives src and shell, as "src/shell" does. An empty
// string gives no names at all.
std::vector<std::string> names(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(path);
    for (std::string n; std::getline(in, n, '/');) out.push_back(n);
    return out;
}

// Whether `path` is the file `pattern` names or lies in the folder it names; a `*` in the pattern stands for
// any one name between slashes ("src/episodes/*/look.h").
bool within(const std::string& path, const std::string& pattern) {
    // An empty pattern has no names to compare, so without this line it would hold every path.
    if (pattern.empty()) return false;
    const std::vector<std::string> want = names(pattern), have = names(path);
    if (have.size() < want.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i] != "*" && want[i] != have[i]) return false;
    // Names left over in the path are fine: "src/shell" holds "src/shell/a/b.h". It does not hold
    // "src/shell2/b.h", because whole names are compared, not characters.
    return true;
}

// The folder a pattern's files are all in: its names up to the first `*`.
std::string fixedPart(const std::string& pattern) {
    std::string out;
    for (const std::string& n : names(pattern)) {
        if (n == "*") break;
        out += (out.empty() ? "" : "/") + n;
    }
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool isSource(const fs::path& p) {
    static const std::vector<std::string> kinds{".h", ".hpp", ".cpp", ".cc", ".inc", ".def"};
    return std::find(kinds.begin(), kinds.end(), p.extension().string()) != kinds.end();
}

// The layer a file belongs to: the one with the longest folder or pattern holding it, so a row for some files
// of a folder takes them from the folder's own row.
const Layer* layerOf(const Table& table, const std::string& file) {
    const Layer* best = nullptr;
    for (const Layer& l : table.layers)
        if (within(file, l.folder) && (!best || l.folder.size() > best->folder.size())) best = &l;
    return best;
}

struct Include {
    int line;
    bool angled;
    std::string name;
};

// The #include lines of a file, outside block comments; an include through a macro is not read.
std::vector<Include> includesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Include> out;
    // Kept across lines, since a block comment may span many; the code string starts anew on each
    // line.
    bool inComment = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string code;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (inComment) {
                // Both characters of a comment mark are consumed, here and at the opening.
                // Otherwise the star of an opening mark followed by a slash would be taken for the
                // closing mark.
                if (line.compare(i, 2, "*/") == 0) inComment = false, ++i;
            } else if (line.compare(i, 2, "/*") == 0) {
                inComment = true, ++i;
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else {
                code += line[i];
            }
        }
        // Blanks are allowed before the #, after it and after the word include. For `  # include
        // "a/b.h"` the three searches land on the #, the i of include and the opening quote, and
        // the name becomes a/b.h.
        std::size_t at = code.find_first_not_of(" \t");
        if (at == std::string::npos || code[at] != '#') continue;
        at = code.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || code.compare(at, 7, "include") != 0) continue;
        at = code.find_first_not_of(" \t", at + 7);
        // Demanding a quote or angle bracket here also drops directives that merely begin with
        // include, such as include_next.
        if (at == std::string::npos || (code[at] != '"' && code[at] != '<')) continue;
        char close = code[at] == '"' ? '"' : '>';
        std::size_t end = code.find(close, at + 1);
        if (end == std::string::npos) continue;
        out.push_back({number, close == '>', code.substr(at + 1, end - at - 1)});
    }
    return out;
}

// Purely textual: dots are folded without following links, so root/src/a/../b/x.h becomes
// src/b/x.h. The root must already be absolute and normal, which checkTree sees to.
std::string fromRoot(const fs::path& root, const fs::path& p) {
    return p.lexically_normal().lexically_relative(root).generic_string();
}

// Where the compiler finds an include of the project: beside the including file, then in each root.
std::optional<std::string> resolve(const fs::path& root, const Table& table, const fs::path& from,
                                   const Include& inc) {
    std::error_code ec;
    std::vector<fs::path> places;
    if (!inc.angled) places.push_back(from.parent_path() / inc.name);
    for (const std::string& r : table.roots) places.push_back(root / r / inc.name);
    // The first place that holds a regular file wins, so the order of the table's roots matters.
    // With the error code passed in, a place that cannot be examined counts as no match instead of
    // throwing.
    for (const fs::path& p : places)
        if (fs::is_regular_file(p, ec)) return fromRoot(root, p);
    // Reached only when nothing on disk matched. The returned path need not exist; it serves to
    // place the header in a layer, so folder "src/platform" with name "platform/v.h" gives
    // src/platform/platform/v.h, which still lies within src/platform.
    for (const auto& [name, folder] : table.generated)
        if (!inc.angled && inc.name == name) return folder + "/" + name;
    return std::nullopt;
}

}  // namespace

Table parseTable(const std::string& text, std::vector<std::string>& errors) {
    Table table;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        // Records the complaint and lets parsing go on, so one run reports all bad lines. Rows may
        // still be added after a complaint, so the table is only meant for use when errors is
        // empty.
        auto fail = [&](const std::string& why) { errors.push_back(std::to_string(number) + ": " + why); };
        if (w[0] == "roots") {
            if (w.size() == 1) fail("roots names no folder");
            table.roots.insert(table.roots.end(), w.begin() + 1, w.end());
        } else if (w[0] == "generated") {
            if (w.size() != 3)
                fail("a generated header needs its rooted name and the folder it belongs to");
            else
                table.generated.emplace_back(w[1], w[2]);
        } else if (w[0][0] == '<') {
            if (w[0].size() == 1 || w.size() == 1) {
                fail("a kept header needs a name and the layers that may include it");
                continue;
            }
            table.keptHeaders.push_back({
                w[0].substr(1), {w.begin() + 1, w.end()}
            });
        } else {
            auto clash = std::find_if(table.layers.begin(), table.layers.end(),
                                      [&](const Layer& l) { return l.folder == w[0]; });
            if (clash != table.layers.end()) fail(w[0] + " is listed twice");
            // Checks the layer's own folder and its reaches alike. A name such as "look*.h" is
            // refused because matching treats only a lone * as a wildcard.
            for (const std::string& pattern : w)
                for (const std::string& n : names(pattern))
                    if (n != "*" && n.find('*') != std::string::npos)
                        fail(pattern + ": a * stands for a whole name between slashes");
            table.layers.push_back({
                w[0], {w.begin() + 1, w.end()}
            });
        }
    }
    // Done after the last line because a kept header may be listed above the layers it names. The
    // comparison is by exact text, so the layer must be spelled as in its own row.
    for (const KeptHeader& k : table.keptHeaders)
        for (const std::string& l : k.layers)
            if (std::none_of(table.layers.begin(), table.layers.end(),
                             [&](const Layer& x) { return x.folder == l; }))
                errors.push_back("<" + k.prefix + " is kept to " + l + ", which is no layer");
    return table;
}

std::vector<Finding> checkTree(const fs::path& rootIn, const Table& table) {
    std::vector<Finding> findings;
    const fs::path root = fs::absolute(rootIn).lexically_normal();
    std::error_code ec;
    std::vector<fs::path> files;
    for (const Layer& l : table.layers)
        if (fs::is_directory(root / fixedPart(l.folder), ec))
            for (auto it = fs::recursive_directory_iterator(root / fixedPart(l.folder), ec);
                 !ec && it != fs::end(it); it.increment(ec))
                if (it->is_regular_file(ec) && isSource(it->path())) files.push_back(it->path());
    if (fs::is_directory(root / "src", ec))
        for (auto it = fs::recursive_directory_iterator(root / "src", ec); !ec && it != fs::end(it);
             it.increment(ec))
            if (it->is_regular_file(ec) && isSource(it->path()) &&
                !layerOf(table, fromRoot(root, it->path())))
                findings.push_back({fromRoot(root, it->path()), 0, "belongs to no layer of the table"});
    // Nested layers such as "src" and "src/shell" gather the same file twice. Sorting puts the
    // copies side by side, as unique needs, and gives the findings a steady order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    for (const fs::path& file : files) {
        const std::string name = fromRoot(root, file);
        const Layer* layer = layerOf(table, name);
        // Walking a pattern's fixed folder also picks up files outside the pattern, and those may
        // have no layer.
        if (!layer) continue;
        for (const Include& inc : includesOf(file)) {
            auto shown = [&] { return inc.angled ? "<" + inc.name + ">" : "\"" + inc.name + "\""; };
            std::optional<std::string> target = resolve(root, table, file, inc);
            if (!target) {
                if (!inc.angled)
                    findings.push_back({name, inc.line, "includes " + shown() + ", which names no file"});
                // An angled include that resolves to no project file is taken as a system header.
                // Each row whose prefix fits is tested separately, so a layer must be listed in
                // all matching rows to pass.
                for (const KeptHeader& k : table.keptHeaders)
                    if (inc.angled && inc.name.compare(0, k.prefix.size(), k.prefix) == 0 &&
                        std::find(k.layers.begin(), k.layers.end(), layer->folder) == k.layers.end())
                        findings.push_back(
                            {name, inc.line,
                             "includes " + shown() + ", which only " + joined(k.layers) + " may include"});
                continue;
            }
            const Layer* other = layerOf(table, *target);
            // Comparing pointers is enough, as both come from the same table. A target without a
            // layer gives null, which never equals the file's own layer.
            if (other == layer) continue;
            // Reaches are tested against the target's path, not its layer, so reaching
            // "src/episodes" also admits files there that a longer row has taken for itself.
            if (std::any_of(layer->reaches.begin(), layer->reaches.end(),
                            [&](const std::string& r) { return within(*target, r); }))
                continue;
            findings.push_back({name, inc.line,
                                "includes " + shown() + " (" + (other ? other->folder : *target) +
                                    "), which " + layer->folder + " may not include"});
        }
    }
    return findings;
}

}  // namespace mirlox::includecheck
