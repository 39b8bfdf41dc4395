#!/usr/bin/env python3
"""A contact sheet of twenty views, four from each episode, as the game draws them at 1100 x 800.

Each episode's walkthrough (tests/walkthroughs/epN.play) is played headless from a record with episodes 1 to 4
finished; at four of its rests, spread along the play, the game describes the screen and takes a shot. The
shots and their titles are set out on a page that Chromium turns into one picture.

    docs/screenshots/take-views.py [--game build/default/bin/mirlox] [-o docs/screenshots/views.png]
"""
import argparse
import html
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
PER_EPISODE = 4
SHOT_W, SHOT_H, COLS = 1100, 800, 4
THUMB_W = 420


# Where along a walkthrough to look, in the order they are preferred: the first four that show views of
# different titles are kept.
SPREAD = (0.12, 0.38, 0.63, 0.88, 0.25, 0.5, 0.75, 0.95)


def rests_to_show(lines):
    """The `state` lines of a walkthrough at which to look, spread between its first tenth and its end."""
    states = [i for i, line in enumerate(lines) if line.strip() == "state"]
    if not states:
        return []
    return sorted({states[min(len(states) - 1, int(len(states) * f))] for f in SPREAD})


def play(game, episode, work):
    """Plays episode N's walkthrough with shots at its chosen rests; returns [(png, title)]."""
    with open(os.path.join(ROOT, "tests", "walkthroughs", "ep%d.play" % episode), encoding="utf-8") as f:
        lines = f.read().splitlines()
    picks = rests_to_show(lines)
    shots = []
    script = ["resize %d %d" % (SHOT_W, SHOT_H)]
    for i, line in enumerate(lines):
        if i in picks:
            png = os.path.join(work, "ep%d-%d.png" % (episode, len(shots) + 1))
            script += ["wait 4", "describe", "shot " + png]  # past an achievement's banner
            shots.append(png)
        elif line.strip() != "state":
            script.append(line)
    path = os.path.join(work, "ep%d.play" % episode)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    data = tempfile.mkdtemp(dir=work)
    shutil.copy(os.path.join(ROOT, "docs", "screenshots", "progress", "four-finished", "mirloxvenda3.json"), data)
    out = subprocess.run([game, "--headless", "--data-dir", data, "--seed", "1", "--script", path],
                         capture_output=True, text=True, check=True).stdout
    titles = [json.loads(l[len("describe "):]).get("title") or "" for l in out.splitlines() if l.startswith("describe ")]
    taken = list(zip(picks, shots, titles))
    order = sorted(picks, key=lambda i: preference(lines, i))
    kept, seen = [], set()
    for i in order:
        shot = next(t for t in taken if t[0] == i)
        if shot[2] and shot[2] not in seen and len(kept) < PER_EPISODE:
            kept.append(shot)
            seen.add(shot[2])
    return [(png, title) for _, png, title in sorted(kept)]


def preference(lines, i):
    """How early SPREAD asks for the rest at line `i`."""
    states = [k for k, line in enumerate(lines) if line.strip() == "state"]
    at = [states[min(len(states) - 1, int(len(states) * f))] for f in SPREAD]
    return at.index(i)


def sheet(views, out):
    rows = (len(views) + COLS - 1) // COLS
    thumb_h = THUMB_W * SHOT_H // SHOT_W
    cells = "".join(
        '<figure><img src="file://%s"><figcaption>Episode %d: %s</figcaption></figure>'
        % (html.escape(png), episode, html.escape(title)) for episode, png, title in views)
    page = """<!doctype html><meta charset="utf-8"><style>
body{margin:0;padding:12px;background:#2b2622;display:grid;grid-template-columns:repeat(%d,%dpx);gap:12px}
figure{margin:0}img{width:%dpx;height:%dpx;display:block;border-radius:6px}
figcaption{font:15px sans-serif;color:#f3ead8;padding:4px 2px 0}</style>%s""" % (COLS, THUMB_W, THUMB_W, thumb_h, cells)
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as f:
        f.write(page)
    width = 12 + COLS * (THUMB_W + 12)
    height = 12 + rows * (thumb_h + 40)
    subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    "--allow-file-access-from-files", "--screenshot=" + os.path.abspath(out),
                    "--window-size=%d,%d" % (width, height), "file://" + f.name],
                   check=True, capture_output=True)
    os.unlink(f.name)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "default", "bin", "mirlox"))
    ap.add_argument("-o", "--out", default=os.path.join(ROOT, "docs", "screenshots", "views.png"))
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        views = []
        for episode in range(1, 6):
            for png, title in play(args.game, episode, work):
                views.append((episode, png, title))
        sheet(views, args.out)
    for episode, png, title in views:
        print("episode %d: %s" % (episode, title))
    print(args.out)


if __name__ == "__main__":
    sys.exit(main())
