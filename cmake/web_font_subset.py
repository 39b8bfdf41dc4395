#!/usr/bin/env python3
"""Cuts DejaVu Sans and Sans Bold to the characters the game can show, for the page's web font.

The characters are every printable ASCII one and every other character written in the game's texts: the
shell's, the frontend's, the episodes' captions and words and the scene's look, as UTF-8 or as \\u escapes in
the C++ sources, and the settings. Any other character falls back to a font the system has.
    web_font_subset.py SOURCE_DIR FONT_DIR SITE_DIR
"""
import pathlib
import re
import subprocess
import sys

TEXT_FOLDERS = ['src/shell', 'src/frontend', 'src/episodes', 'src/episode_look', 'src/app']
TEXT_SUFFIXES = {'.cpp', '.h', '.inc', '.def', '.json'}
FACES = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf']
ESCAPE = re.compile(r'\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})')


def characters(source):
    found = set(range(0x20, 0x7f))
    files = [source / 'data' / 'settings.json']
    for folder in TEXT_FOLDERS:
        files += [f for f in (source / folder).rglob('*') if f.suffix in TEXT_SUFFIXES and f.is_file()]
    for f in files:
        text = f.read_text(encoding='utf-8', errors='replace')
        found.update(ord(c) for c in text if ord(c) > 0x7f and c != '\ufffd')
        for m in ESCAPE.finditer(text):
            found.add(int(m.group(1) or m.group(2), 16))
    return sorted(c for c in found if 0x20 <= c <= 0x10ffff and not 0xd800 <= c <= 0xdfff)


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: web_font_subset.py SOURCE_DIR FONT_DIR SITE_DIR')
    source, fonts, site = (pathlib.Path(a) for a in sys.argv[1:])
    unicodes = ','.join('U+%04X' % c for c in characters(source))
    for face in FACES:
        # the layout features the canvas uses (kerning, ligatures) stay; hinting goes, as the canvas scales
        subprocess.run(['pyftsubset', str(fonts / face), '--unicodes=' + unicodes, '--output-file=' + str(site / face),
                        '--layout-features=*', '--no-hinting', '--desubroutinize', '--drop-tables+=FFTM'], check=True)


if __name__ == '__main__':
    main()
