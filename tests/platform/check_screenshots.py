#!/usr/bin/env python3
"""The AppStream metadata names exactly the screenshots scripts/screenshots made.

    check_screenshots.py METAINFO SCREENSHOTS_DIR

Each image the metadata names (by the last part of its address) is a PNG in SCREENSHOTS_DIR of
the width and height the metadata gives, and every PNG there is named. Exits 1 with one line per
fault.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ElementTree


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    metainfo, folder = sys.argv[1], sys.argv[2]
    faults = []
    named = set()
    for image in ElementTree.parse(metainfo).getroot().iter("image"):
        address = image.text.strip()
        name = address.rsplit("/", 1)[-1]
        named.add(name)
        if not address.startswith("https://"):
            faults.append(f"{name}: not an https address: {address}")
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            faults.append(f"{name}: not in {folder} (run scripts/screenshots)")
            continue
        expected = (int(image.get("width", 0)), int(image.get("height", 0)))
        if png_size(path) != expected:
            faults.append(f"{name}: {png_size(path)}, the metadata says {expected}")
    for name in sorted(set(os.listdir(folder)) - named):
        if name.endswith(".png"):
            faults.append(f"{name}: in {folder} but not in the metadata")
    if not named:
        faults.append("the metadata names no screenshot")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
