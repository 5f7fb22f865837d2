#!/usr/bin/env python3
"""Writes sample archives, sound and hostile, into a folder, made with Python's zipfile as another program would.

Usage: make_archives.py OUTDIR [NAME... | --seeds]   (every archive, the named ones, or the fuzzing seeds)

Hostile sizes are made by editing the size fields of a small archive, so nothing large is written to disk: an
entry that declares 1 GiB holds a few bytes, and an entry that inflates far beyond what it declares is a short
deflate stream of zeros.
"""

import io
import os
import struct
import sys
import warnings
import zipfile
import zlib

LEVEL_FILE = bytes(range(256)) * 5 + b"\x00" * 88  # 1368 bytes: a level file with records 1..9
PACKAGE = b"\x00" * 304 + b"client".ljust(152, b" ") + b"\x01" * 608  # 1064 bytes
BASE = struct.pack("<hh", 1, 1) + b"clients\\key1_1.lvk".ljust(20, b" ") + b"client".ljust(152, b" ")
ORDER = b"order text\r\n"
BASE_LIMIT = 32767 * 176

warnings.filterwarnings("ignore", "Duplicate name")  # two entries of one name are the point of one case


def info(name, mode=None, method=zipfile.ZIP_DEFLATED):
    entry = zipfile.ZipInfo(name, date_time=(2024, 3, 1, 12, 0, 0))
    entry.create_system = 3
    folder = name.endswith("/")
    entry.external_attr = (mode or (0o40755 if folder else 0o100644)) << 16 | (0x10 if folder else 0)
    entry.compress_type = zipfile.ZIP_STORED if folder else method
    return entry


def archive(entries):
    """entries: (ZipInfo or name, bytes) pairs; returns the archive's bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as z:
        for entry, data in entries:
            z.writestr(entry if isinstance(entry, zipfile.ZipInfo) else info(entry), data)
    return bytearray(buffer.getvalue())


def headers(data):
    """(local header offset, central header offset) of every entry."""
    end = data.rfind(b"PK\x05\x06")
    count, _, start = struct.unpack_from("<HII", data, end + 10)
    found, at = [], start
    for _ in range(count):
        assert data[at:at + 4] == b"PK\x01\x02"
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, at + 28)
        local = struct.unpack_from("<I", data, at + 42)[0]
        found.append((local, at))
        at += 46 + name_len + extra_len + comment_len
    return found


def patch(data, entry, uncompressed=None, crc=None, flags=None):
    """Changes a field in both the local and the central header of entry (its position in the archive)."""
    local, central = headers(data)[entry]
    if uncompressed is not None:
        struct.pack_into("<I", data, local + 22, uncompressed)
        struct.pack_into("<I", data, central + 24, uncompressed)
    if crc is not None:
        struct.pack_into("<I", data, local + 14, crc)
        struct.pack_into("<I", data, central + 16, crc)
    if flags is not None:
        struct.pack_into("<H", data, local + 6, flags)
        struct.pack_into("<H", data, central + 8, flags)
    return data


def zeros_inflating_to(size, declared):
    """A base.lvk entry whose deflate stream gives size zero bytes while the headers say declared."""
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    chunk = b"\x00" * (1 << 20)
    stream = b"".join(compressor.compress(chunk) for _ in range(size >> 20)) + compressor.flush()
    # A stored entry of the compressed bytes, turned into a deflated one by its method field.
    data = archive([(info("base.lvk", method=zipfile.ZIP_STORED), stream)])
    local, central = headers(data)[0]
    struct.pack_into("<H", data, local + 8, zipfile.ZIP_DEFLATED)
    struct.pack_into("<H", data, central + 10, zipfile.ZIP_DEFLATED)
    return patch(data, 0, uncompressed=declared, crc=zlib.crc32(b"\x00" * declared))


def sound():
    return archive([(info("keys/"), b""), (info("clients/"), b""), ("keys/key1.lvk", LEVEL_FILE),
                    ("clients/key1_1.lvk", PACKAGE), ("base.lvk", BASE), ("level2.txt", ORDER)])


def bad_crc():
    data = archive([(info("base.lvk", method=zipfile.ZIP_STORED), BASE)])
    data[headers(data)[0][0] + 30 + len("base.lvk") + 5] ^= 0xFF  # a byte of the stored content
    return data


CASES = {
    "sound.zip": sound,
    "dotdot.zip": lambda: archive([("../base.lvk", BASE)]),
    "dotdot_inside.zip": lambda: archive([("keys/../base.lvk", BASE)]),
    "absolute.zip": lambda: archive([("/base.lvk", BASE)]),
    "backslash.zip": lambda: archive([("keys\\key1.lvk", LEVEL_FILE)]),
    "drive.zip": lambda: archive([("C:/base.lvk", BASE)]),
    "symlink.zip": lambda: archive([(info("keys/key1.lvk", mode=0o120777), b"../../etc/passwd")]),
    "declares_1gib.zip": lambda: patch(archive([("base.lvk", BASE)]), 0, uncompressed=1 << 30),
    # Declares 1000 bytes, inflates to 64 MiB.
    "inflates_beyond_declared.zip": lambda: zeros_inflating_to(64 << 20, 1000),
    # Declares base.lvk's largest size, inflates to 64 MiB.
    "inflates_beyond_bound.zip": lambda: zeros_inflating_to(64 << 20, BASE_LIMIT),
    "truncated.zip": lambda: sound()[:len(sound()) // 2],
    "cut_inside.zip": lambda: sound()[:300] + sound()[400:],  # the end record is there, the offsets are wrong
    "unknown.zip": lambda: archive([("base.lvk", BASE), ("notes.txt", b"notes")]),
    "unknown_level.zip": lambda: archive([("keys/key8.lvk", LEVEL_FILE)]),
    "unknown_folder.zip": lambda: archive([(info("other/"), b""), ("base.lvk", BASE)]),
    "nested.zip": lambda: archive([("keys/old/key1.lvk", LEVEL_FILE)]),
    "duplicate.zip": lambda: archive([("base.lvk", BASE), ("base.lvk", BASE + BASE)]),
    "bad_crc.zip": bad_crc,
    "encrypted.zip": lambda: patch(archive([("base.lvk", BASE)]), 0, flags=0x0001),
    "empty.zip": lambda: archive([]),
    "folders_only.zip": lambda: archive([(info("keys/"), b""), (info("clients/"), b"")]),
}

# The seed corpus of the fuzz target: a sound archive and one of each kind of fault, all small.
SEEDS = ["sound.zip", "dotdot.zip", "symlink.zip", "declares_1gib.zip", "truncated.zip", "duplicate.zip",
         "bad_crc.zip", "encrypted.zip", "folders_only.zip"]


def main():
    out, names = sys.argv[1], sys.argv[2:]
    if names == ["--seeds"]:
        names = SEEDS
    os.makedirs(out, exist_ok=True)
    for name in names or CASES:
        with open(os.path.join(out, name), "wb") as f:
            f.write(CASES[name]())


if __name__ == "__main__":
    main()
