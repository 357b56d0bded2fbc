#!/usr/bin/env python3
"""Writes the seed syndicate files of the fuzz corpus (run from anywhere)."""

import pathlib
import struct

SIGNATURE = (18, 12, 19, 59)
ROWS = 51


def syndicate(names, rows):
    """names: bytes each; rows: {row index: six entries}, the rest zero."""
    out = struct.pack("<5i", *SIGNATURE, len(names))
    for name in names:
        out += name + b"\r"
    for r in range(ROWS):
        out += struct.pack("<6i", *rows.get(r, (0, 0, 0, 0, 0, 0)))
    return out


SEEDS = {
    "empty.pwdf": syndicate([], {}),
    "ann.pwdf": syndicate([b"Ann"], {0: (0, 1, 2, 3, 4, 5)}),
    "three.pwdf": syndicate(
        [b"Ann Smith", b"", b"Ren\xe9e \xa3"],
        {0: (0, 1, 2, 3, 4, 5), 1: (10, 20, 30, 40, 48, 47), 2: (-1, 49, 7, 7, 0, 1),
         50: (1, 2, 3, 4, 5, 6)},
    ),
    "long-name.pwdf": syndicate([b"x" * 254, b"y"], {1: (5, 6, 7, 8, 9, 10)}),
    "fifty.pwdf": syndicate([b"M%02d" % i for i in range(50)],
                            {i: tuple((i + k) % 49 for k in range(6)) for i in range(50)}),
}


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus"
    folder.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
