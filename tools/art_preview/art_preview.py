#!/usr/bin/env python3
"""Composes an episode's views from its art folder's views.json, for looking at them off the game.

    art_preview.py shot  ART_DIR FRAME [--variant N] [--shape phone|design|tablet] [-o FILE]
    art_preview.py sheet ART_DIR [FRAME ...] [--variants] [--cols N] [-o FILE]
    art_preview.py check ART_DIR [--map DOT ...]

shot: one view at 800 px tall: the place's part (or the view's own picture) with the bands beside the design,
each thing's picture at its box, each way's sign with its destination's name, the title and the strip.
sheet: a contact sheet of many views (all of views.json without frames named). check: prints what the tests
fail on, one line a problem, and exits 1 when there is any.
"""
import argparse
import html
import json
import os
import re
import subprocess
import sys
import tempfile

DESIGN_W, DESIGN_H = 550, 400
PX = 2  # pixels a design unit at 800 px tall
SHAPES = {"design": 1100, "phone": 1690, "tablet": 1100}
STRIP_Y, TITLE_Y, MIN_TAP, GOOD_TAP, MIN_CHARACTER = 335, 40, 22, 44, 80
CORNER = (490, 60)  # the options corner: x beyond, y above
SIGNS = {"path", "door", "climb", "closer", "back", "skip"}
TOWARD = {"left", "right", "up", "down", "ahead"}
OPPOSITE = {"left": {"right"}, "right": {"left"}, "up": {"down"}, "down": {"up", "ahead"}, "ahead": {"down"}}
CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")


class Episode:
    """An art folder with the words and the map of the episode it draws."""

    def __init__(self, art_dir, maps=None):
        self.art = os.path.abspath(art_dir)
        self.folder = os.path.basename(self.art.rstrip("/"))
        self.root = os.path.abspath(os.path.join(self.art, "..", "..", ".."))
        self.views = load_views(self.art)
        self.manifest = load_json(os.path.join(self.art, "art.json")) or {}
        self.places = self.views.get("places", {})
        src = os.path.join(self.root, "src", "episodes", self.folder)
        self.titles = read_titles(os.path.join(src, "captions.cpp"))
        self.names = read_names(os.path.join(src, "names.def"))
        self.roles = read_roles(os.path.join(src, "roles.cpp"))
        if not maps:
            numbers = re.findall(r"\d", self.folder) or ["1"]
            maps = [os.path.join(self.root, "docs", "explorer", "ep%s-map.dot" % n) for n in numbers]
        self.frames, self.edges = set(), {}
        for m in maps:
            if os.path.exists(m):
                frames, edges = read_map(m)
                self.frames |= frames
                for k, v in edges.items():
                    self.edges.setdefault(k, []).extend(v)

    def view(self, frame, variant=0):
        """The view of `frame` as it shows with its `variant` (1-based; 0 for none) applied."""
        v = self.views.get("views", {}).get(str(frame))
        if v is None:
            return None
        out = {k: v[k] for k in ("place", "part", "picture") if k in v}
        out["things"] = dict(v.get("things", {}))
        if variant:
            var = v.get("variants", [])[variant - 1]
            if "picture" in var or "place" in var:
                for k in ("place", "part", "picture"):
                    out.pop(k, None)
            for k in ("place", "part", "picture"):
                if k in var:
                    out[k] = var[k]
            out["things"].update(var.get("things", {}))
            out["when"] = var.get("when")
        return out

    def variants(self, frame):
        return len(self.views.get("views", {}).get(str(frame), {}).get("variants", []))

    def picture_of(self, name, frame):
        """The file of a thing's picture on a frame, as art.json names it; None where it names none."""
        rel = self.manifest.get("frames", {}).get(name, {}).get(str(frame)) or self.manifest.get("objects", {}).get(name)
        return os.path.join(self.art, rel) if rel else None

    def sign_picture(self, sign, toward):
        ways = os.path.join(self.art, "..", "shell", "ways")
        for candidate in (sign, {"climb": toward, "skip": "right"}.get(sign, "")):
            f = os.path.join(ways, candidate + ".svg")
            if candidate and os.path.exists(f):
                return os.path.abspath(f)
        return None

    def destinations(self, frame, name):
        return sorted({to for (tapped, to) in self.edges.get(frame, []) if tapped == name and to != frame})

    def live_on(self, frame):
        return [n for n, (kind, ranges) in self.names.items() if kind != "SLOT" and any(a <= frame <= b for a, b in ranges)]

    def is_character(self, name, frame):
        f = self.picture_of(name, frame)
        if not f or "/props/" not in f.replace(os.sep, "/") or not os.path.exists(f):
            return False
        text = open(f, encoding="utf-8").read()
        return len(re.findall(r'<(?:circle|ellipse)[^>]*fill="#FFFFFF"', text, re.I)) >= 2  # two eyes


def load_views(art):
    """The folder's views.json and views-NAME.json read as one, as the build hands them to the game: a view
    composed twice keeps its first composition."""
    merged = {"places": {}, "views": {}}
    names = sorted(n for n in os.listdir(art) if re.fullmatch(r"views(-[\w-]+)?\.json", n))
    for name in names:
        part = load_json(os.path.join(art, name)) or {}
        merged["places"].update(part.get("places", {}))
        for frame, view in part.get("views", {}).items():
            merged["views"].setdefault(frame, view)
    return merged


def load_json(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def read_titles(path):
    if not os.path.exists(path):
        return {}
    text = open(path, encoding="utf-8").read()
    table = text.split("captions[]", 1)[-1].split("};", 1)[0]
    return {int(f): t for f, t in re.findall(r'\{\s*(\d+),\s*"((?:[^"\\]|\\.)*)"\s*\}', table)}


def read_names(path):
    names = {}
    if os.path.exists(path):
        for kind, name, rest in re.findall(r"^(HOTSPOT|BUTTON|PROP|SLOT)\(\s*(\w+),([^)]*)\)", open(path).read(), re.M):
            nums = [int(x) for x in rest.split(",")]
            names[name] = (kind, list(zip(nums[::2], nums[1::2])))
    return names


def read_roles(path):
    """Each object's pickup ("pickup") and use target ("use") rows from roles.cpp, as (frame, role)."""
    words = {"pickup": "pickup", "item": "pickup", "use": "use", "target": "use"}
    roles = {}
    if os.path.exists(path):
        for name, frame, role in re.findall(r"\{\s*(\w+),\s*(\d+),\s*(?:Object)?Role::(\w+)", open(path).read()):
            roles.setdefault(name, []).append((int(frame), words.get(role.lower(), role.lower())))
    return roles


def read_map(path):
    text = open(path, encoding="utf-8").read()
    frames = {int(f) for f, style in re.findall(r"^\s*f(\d+) \[label=\"[^\"]*\"(.*)\];", text, re.M) if "dashed" not in style}
    edges = {}
    for a, b, label in re.findall(r'f(\d+) -> f(\d+) \[label="([^"]*)"', text):
        if "then" not in label:
            edges.setdefault(int(a), []).append((label, int(b)))
    return frames, edges


def viewbox(path):
    m = re.search(r'viewBox="([^"]+)"', open(path, encoding="utf-8").read(2000))
    return [float(x) for x in m.group(1).replace(",", " ").split()] if m else None


def uri(path):
    return "file://" + os.path.abspath(path)


def compose(ep, frame, variant=0, width=1100, hide=(), labels=True, overlay=True):
    """A view as an HTML fragment of `width` x 800 px: the design in the middle, the bands beside it."""
    v = ep.view(frame, variant)
    if v is None:
        return '<div class="view" style="width:%dpx"><p class="missing">%s: no composition</p></div>' % (width, frame)
    ox = (width - DESIGN_W * PX) / 2  # where the design's left edge stands
    parts = ['<div class="view" style="width:%dpx">' % width]
    if "picture" in v:
        f = os.path.join(ep.art, v["picture"])
        vb = viewbox(f) or [-160, -10, 870, 420]
        parts.append(img(f, ox + vb[0] * PX, vb[1] * PX, vb[2] * PX, vb[3] * PX))
    elif "place" in v:
        f = os.path.join(ep.art, ep.places.get(v["place"], ""))
        vb = viewbox(f) if os.path.exists(f) else None
        if vb:
            x, y, w, h = v["part"]
            k = PX * DESIGN_W / w  # pixels a unit of the place
            parts.append(img(f, ox - (x - vb[0]) * k, -(y - vb[1]) * k, vb[2] * k, vb[3] * PX * DESIGN_H / h))
    when = v.get("when") or {}
    hidden = set(hide) | {c["hidden"] for c in [when] + when.get("all", []) if "hidden" in c}
    for name, t in v["things"].items():
        if name in hidden:
            continue
        x, y, w, h = t["box"]
        left, top = ox + x * PX, y * PX
        if "sign" in t:
            sign = ep.sign_picture(t["sign"], t.get("toward", ""))
            if sign:
                parts.append(img(sign, left, top, w * PX, h * PX))
            parts.append('<div class="arrow %s" style="left:%dpx;top:%dpx"></div>' % (t.get("toward", ""), left + w * PX - 14, top - 6))
            if labels:
                words = " / ".join(ep.titles.get(d, str(d)) for d in ep.destinations(frame, name)) or name
                parts.append('<div class="dest" style="left:%dpx;top:%dpx;width:%dpx">%s<br><i>%s %s</i></div>'
                             % (left - 60, top + h * PX + 2, w * PX + 120, html.escape(words), t["sign"], t.get("toward", "")))
        else:
            pic = ep.picture_of(name, frame)
            if pic:
                parts.append(img(pic, left, top, w * PX, h * PX, fit=True))
        parts.append('<div class="box" style="left:%dpx;top:%dpx;width:%dpx;height:%dpx"></div>' % (left, top, w * PX - 2, h * PX - 2))
    if overlay:
        title = ep.titles.get(frame, "")
        parts.append('<div class="strip" style="left:%dpx;width:%dpx"></div>' % (ox, DESIGN_W * PX))
        parts.append('<div class="corner" style="left:%dpx"></div>' % (ox + CORNER[0] * PX))
        parts.append('<div class="title" style="left:%dpx;width:%dpx">%s</div>' % (ox, DESIGN_W * PX, html.escape(title)))
        parts.append('<div class="edge" style="left:%dpx"></div><div class="edge" style="left:%dpx"></div>' % (ox, ox + DESIGN_W * PX))
    parts.append("</div>")
    return "".join(parts)


def img(path, left, top, w, h, fit=False):
    style = "left:%.1fpx;top:%.1fpx;width:%.1fpx;height:%.1fpx" % (left, top, w, h)
    return '<img src="%s" style="%s%s">' % (uri(path), style, ";object-fit:contain" if fit else "")


STYLE = """
body{margin:0;background:#222;font:14px sans-serif}
.view{position:relative;height:800px;overflow:hidden;background:#444;display:inline-block;vertical-align:top}
.view img{position:absolute}
.box{position:absolute;border:1px dashed rgba(255,255,255,.55)}
.dest{position:absolute;text-align:center;color:#2E2433;font-size:15px;font-weight:bold;text-shadow:0 0 3px #fff,0 0 3px #fff}
.dest i{font-weight:normal;font-size:12px}
.arrow{position:absolute;width:0;height:0;border:10px solid transparent}
.arrow.left{border-right:16px solid #A63D40}.arrow.right{border-left:16px solid #A63D40}
.arrow.up,.arrow.ahead{border-bottom:16px solid #A63D40}.arrow.down{border-top:16px solid #A63D40}
.arrow.ahead{border-bottom-color:#2F4A6B}
.strip{position:absolute;top:670px;height:130px;background:rgba(46,36,51,.35)}
.corner{position:absolute;top:0;width:120px;height:120px;background:rgba(46,36,51,.25)}
.title{position:absolute;top:14px;text-align:center;font:bold 30px sans-serif;color:#2E2433;text-shadow:0 0 4px #F4EAD5,0 0 4px #F4EAD5}
.edge{position:absolute;top:0;height:800px;border-left:1px dotted rgba(255,255,255,.5)}
.cell{display:inline-block;margin:4px;vertical-align:top;color:#ddd}
.missing{color:#f88;padding:40px;font-size:30px}
"""


def page(body):
    return "<!doctype html><html><head><meta charset='utf-8'><style>%s</style></head><body>%s</body></html>" % (STYLE, body)


def screenshot(html_text, out, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as f:
        f.write(html_text)
    try:
        subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        "--allow-file-access-from-files", "--screenshot=" + os.path.abspath(out),
                        "--window-size=%d,%d" % (width, height), "--virtual-time-budget=3000", uri(f.name)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.unlink(f.name)
    print(out)


def shot(ep, args):
    width = SHAPES[args.shape]
    hide = args.hide.split(",") if args.hide else ()
    body = compose(ep, args.frame, args.variant, width, hide, not args.bare, not args.bare)
    out = args.o or "%s_%s%s.png" % (ep.folder, args.frame, "_v%d" % args.variant if args.variant else "")
    screenshot(page(body), out, width, 800)


def sheet(ep, args):
    frames = [int(f) for f in args.frames] or sorted(int(k) for k in ep.views.get("views", {}))
    cells = [(f, 0) for f in frames]
    if args.variants:
        cells = [(f, n) for f in frames for n in range(ep.variants(f) + 1)]
    scale, width = args.scale, SHAPES["phone"]
    body = []
    for f, n in cells:
        label = "%s %s%s" % (f, ep.titles.get(f, ""), " (variant %d)" % n if n else "")
        body.append('<div class="cell" style="width:%dpx">%s<div style="width:%dpx;height:%dpx;overflow:hidden">'
                    '<div style="transform:scale(%s);transform-origin:0 0;width:%dpx">%s</div></div></div>'
                    % (width * scale, html.escape(label), width * scale, 800 * scale, scale, width,
                       compose(ep, f, n, width, labels=args.labels)))
    rows = (len(cells) + args.cols - 1) // args.cols
    screenshot(page("".join(body)), args.o or "%s_sheet.png" % ep.folder,
               int(args.cols * (width * scale + 8) + 8), int(rows * (800 * scale + 26) + 8))


def problems(ep):
    """Every problem of the folder's views, as lines."""
    out = []
    views = ep.views.get("views", {})
    for f in sorted(ep.frames - {int(k) for k in views}):
        out.append("%d: no composition" % f)
    seen = {}
    for key in sorted(views, key=int):
        frame = int(key)
        for n in range(ep.variants(frame) + 1):
            v = ep.view(frame, n)
            where = "%d%s" % (frame, " variant %d" % n if n else "")
            out += view_problems(ep, frame, where, v)
            if n == 0:
                look = (v.get("picture"), v.get("place"), tuple(v.get("part", ())))
                if look in seen:
                    out.append("%s: the same picture and part as %s" % (where, seen[look]))
                seen.setdefault(look, where)
    out += ways_back(ep, views) + overlaps(ep, views)
    return out


def ways_back(ep, views):
    """A way and the way back from where it leads point opposite ways."""
    out = []
    for key in sorted(views, key=int):
        a = int(key)
        for name, t in views[key].get("things", {}).items():
            dests = ep.destinations(a, name)
            if "sign" not in t or len(dests) != 1 or str(dests[0]) not in views:
                continue
            backs = [(n, u) for n, u in views[str(dests[0])].get("things", {}).items()
                     if "sign" in u and ep.destinations(dests[0], n) == [a]]
            if backs and not any(u.get("toward") in OPPOSITE.get(t.get("toward"), ()) for _, u in backs):
                out.append("%d: %s points %s, and %s back on %d points %s" % (
                    a, name, t.get("toward"), backs[0][0], dests[0], backs[0][1].get("toward")))
    return out


def overlaps(ep, views):
    """Two views of one place show parts that overlap by more than half, and show the same things."""
    out = []
    keys = sorted((k for k in views if "place" in views[k]), key=int)
    drawn = lambda v: {n for n, t in v.get("things", {}).items() if "sign" not in t}
    for i, k1 in enumerate(keys):
        for k2 in keys[i + 1:]:
            v1, v2 = views[k1], views[k2]
            if v1["place"] != v2["place"] or drawn(v1) != drawn(v2):
                continue
            (x1, y1, w1, h1), (x2, y2, w2, h2) = v1["part"], v2["part"]
            common = max(0, min(x1 + w1, x2 + w2) - max(x1, x2)) * max(0, min(y1 + h1, y2 + h2) - max(y1, y2))
            if common > 0.5 * min(w1 * h1, w2 * h2):
                out.append("%s: its part overlaps %s's by more than half, with the same things" % (k2, k1))
    return out


def view_problems(ep, frame, where, v):
    out = []
    if "picture" in v:
        f = os.path.join(ep.art, v["picture"])
        if not os.path.exists(f):
            out.append("%s: no picture %s" % (where, v["picture"]))
        elif viewbox(f) != [-160, -10, 870, 420]:
            out.append("%s: %s has not the view box -160 -10 870 420" % (where, v["picture"]))
    elif "place" in v:
        f = os.path.join(ep.art, ep.places.get(v["place"], "?"))
        x, y, w, h = v.get("part", (0, 0, 0, 0))
        if not os.path.exists(f):
            out.append("%s: no place %s" % (where, v["place"]))
        elif abs(w * DESIGN_H - h * DESIGN_W) > 0.01 * w * DESIGN_H:
            out.append("%s: the part %s is not 11 by 8" % (where, v["part"]))
        else:
            vx, vy, vw, vh = viewbox(f)
            side, top = 160 * w / DESIGN_W, 10 * h / DESIGN_H
            if x - side < vx - 0.5 or x + w + side > vx + vw + 0.5 or y - top < vy - 0.5 or y + h + top > vy + vh + 0.5:
                out.append("%s: the place does not reach past the part %s on every side" % (where, v["part"]))
    else:
        out.append("%s: neither a place nor a picture" % where)
    ways = {}
    for name, t in v["things"].items():
        x, y, w, h = t["box"]
        it = "%s: %s" % (where, name)
        if ep.names and name not in ep.names:
            out.append("%s is no object of the episode" % it)
        if x < 0 or y < 0 or x + w > DESIGN_W or y + h > DESIGN_H:
            out.append("%s stands outside the design" % it)
        elif y + h > STRIP_Y:
            out.append("%s reaches under the strip" % it)
        if y < TITLE_Y:
            out.append("%s reaches under the title" % it)
        if x + w > CORNER[0] and y < CORNER[1]:
            out.append("%s reaches into the options corner" % it)
        if min(w, h) < MIN_TAP:
            out.append("%s is under %d" % (it, MIN_TAP))
        if "sign" in t:
            if t["sign"] not in SIGNS or t.get("toward") not in TOWARD:
                out.append("%s has no sign %s toward %s" % (it, t["sign"], t.get("toward")))
            key = (t["sign"], t.get("toward"))
            if key in ways:
                out.append("%s has the sign and direction of %s" % (it, ways[key]))
            ways[key] = name
        elif ep.is_character(name, frame) and h < MIN_CHARACTER and not t.get("far"):
            out.append("%s is a character under %d tall" % (it, MIN_CHARACTER))
        role = role_on(ep, name, frame)
        if "sign" in t and role in ("pickup", "use"):
            out.append("%s is a %s with a sign" % (it, role))
        if "sign" not in t and role == "way":
            out.append("%s is a way without a sign" % it)
    if ep.names:
        for name in ep.live_on(frame):
            if name not in v["things"]:
                out.append("%s: %s lives here but is not placed" % (where, name))
    return out


def role_on(ep, name, frame):
    kind = ep.names.get(name, ("", []))[0]
    rows = ep.roles.get(name, [])
    for f, role in rows:
        if f == 0 or f == frame or placement(ep, name, f) == placement(ep, name, frame):
            return role
    return "prop" if kind in ("PROP", "SLOT") else "way"


def placement(ep, name, frame):
    for i, (a, b) in enumerate(ep.names.get(name, ("", []))[1]):
        if a <= frame <= b:
            return i
    return -1


def check(ep, _args):
    lines = problems(ep)
    for line in lines:
        print(line)
    print("%s: %d views, %d problems" % (ep.folder, len(ep.views.get("views", {})), len(lines)))
    return 1 if lines else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="mode", required=True)
    s = sub.add_parser("shot")
    s.add_argument("art_dir")
    s.add_argument("frame", type=int)
    s.add_argument("--variant", type=int, default=0)
    s.add_argument("--shape", choices=SHAPES, default="phone")
    s.add_argument("--hide", help="things to leave out, by name, comma-separated")
    s.add_argument("--bare", action="store_true", help="without the title, the strip and the names")
    s.add_argument("-o")
    c = sub.add_parser("sheet")
    c.add_argument("art_dir")
    c.add_argument("frames", nargs="*")
    c.add_argument("--variants", action="store_true", help="every variant as a view of its own")
    c.add_argument("--cols", type=int, default=4)
    c.add_argument("--scale", type=float, default=0.25)
    c.add_argument("--labels", action="store_true", help="the ways' destinations too")
    c.add_argument("-o")
    k = sub.add_parser("check")
    k.add_argument("art_dir")
    k.add_argument("--map", action="append", help="the explorer's map (default docs/explorer/epN-map.dot)")
    args = ap.parse_args()
    ep = Episode(args.art_dir, getattr(args, "map", None))
    return {"shot": shot, "sheet": sheet, "check": check}[args.mode](ep, args) or 0


if __name__ == "__main__":
    sys.exit(main())
