#!/usr/bin/python3
"""Derive one of the launcher's embedded faces from a Debian font.

usage: make_font.py SOURCE OUTPUT --family FAMILY --style {Regular,Bold} --weight WEIGHT

The outlines are left untouched; only the names and the style bits change. The
Bitstream Vera and Arev licences (DejaVu) and the SIL OFL with its Reserved Font
Names (Linux Libertine, Linux Biolinum) allow a modified font only under a name
of its own, so every record naming the face is rewritten or dropped, while the
copyright, licence and credit records stay as they are.
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont, TTLibError

FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, VERSION = 1, 2, 3, 4, 5
POSTSCRIPT_NAME, TYPO_FAMILY, TYPO_SUBFAMILY = 6, 16, 17

# Records that name the face rather than credit its makers: they would keep
# the source's reserved names alive (Mac compatible full name, PostScript CID
# name, WWS family and subfamily, variations PostScript prefix).
STALE_NAME_IDS = {18, 20, 21, 22, 25}

FS_SELECTION_ITALIC, FS_SELECTION_BOLD, FS_SELECTION_REGULAR = 1 << 0, 1 << 5, 1 << 6
MAC_STYLE_BOLD, MAC_STYLE_ITALIC = 1 << 0, 1 << 1

# Characters a PostScript name may not contain, besides spaces.
POSTSCRIPT_FORBIDDEN = set("[](){}<>/%")


def postscript_name(family, style):
    name = "%s-%s" % (family.replace(" ", ""), style)
    if len(name) > 63 or not all(33 <= ord(c) <= 126 and c not in POSTSCRIPT_FORBIDDEN for c in name):
        raise ValueError("%r does not make a valid PostScript name" % name)
    return name


def rename(font, family, style):
    full_name = family if style == "Regular" else "%s %s" % (family, style)
    ps_name = postscript_name(family, style)
    table = font["name"]
    version = table.getDebugName(VERSION) or "Version %.3f" % font["head"].fontRevision
    names = {
        FAMILY: family,
        SUBFAMILY: style,
        UNIQUE_ID: "Velkaris: %s: %s" % (full_name, version.strip()),
        FULL_NAME: full_name,
        POSTSCRIPT_NAME: ps_name,
        TYPO_FAMILY: family,
        TYPO_SUBFAMILY: style,
    }

    platforms = sorted({(r.platformID, r.platEncID, r.langID) for r in table.names})
    table.names = [r for r in table.names if r.nameID not in names and r.nameID not in STALE_NAME_IDS]
    for platform_id, encoding_id, language_id in platforms:
        for name_id, text in names.items():
            table.setName(text, name_id, platform_id, encoding_id, language_id)
    table.names.sort()

    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [ps_name]
        top = cff.topDictIndex[0]
        top.FullName = full_name
        top.FamilyName = family
        if hasattr(top, "Weight"):
            top.Weight = style


def set_style(font, style, weight):
    bold = style == "Bold"
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    selection = os2.fsSelection & ~(FS_SELECTION_ITALIC | FS_SELECTION_BOLD | FS_SELECTION_REGULAR)
    os2.fsSelection = selection | (FS_SELECTION_BOLD if bold else FS_SELECTION_REGULAR)
    head = font["head"]
    # The condensed and extended bits describe the outlines, which do not change.
    head.macStyle = (head.macStyle & ~(MAC_STYLE_BOLD | MAC_STYLE_ITALIC)) | (MAC_STYLE_BOLD if bold else 0)


def parse_arguments():
    parser = argparse.ArgumentParser(
        description="Derive a renamed embedded face from a Debian font.")
    parser.add_argument("source", metavar="SOURCE", help="TrueType or OpenType font to derive from")
    parser.add_argument("output", metavar="OUTPUT", help="font file to write")
    parser.add_argument("--family", required=True, help="new family name, e.g. Tahoma")
    parser.add_argument("--style", required=True, choices=("Regular", "Bold"))
    parser.add_argument("--weight", required=True, type=int, help="OS/2 weight class, 1 to 1000")
    arguments = parser.parse_args()
    if not 1 <= arguments.weight <= 1000:
        parser.error("--weight must be between 1 and 1000")
    if not arguments.family.strip():
        parser.error("--family must not be empty")
    return arguments


def main():
    arguments = parse_arguments()
    try:
        # Keeping the source's modification time makes the build reproducible.
        font = TTFont(arguments.source, recalcTimestamp=False)
        rename(font, arguments.family, arguments.style)
        set_style(font, arguments.style, arguments.weight)
        folder = os.path.dirname(os.path.abspath(arguments.output))
        os.makedirs(folder, exist_ok=True)
        # A half-written font must never look up to date to the build.
        partial = arguments.output + ".partial"
        font.save(partial)
        os.replace(partial, arguments.output)
    except (OSError, TTLibError, ValueError, KeyError) as error:
        print("make_font.py: error: %s: %s" % (arguments.source, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
