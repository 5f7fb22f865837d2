#!/usr/bin/env python3
"""Reads an archive with Python's zipfile, as another program would, and compares it with files of a folder.

Usage: check_with_zipfile.py ARCHIVE FOLDER NAME...
Prints "ok" when the archive holds exactly the NAMEs in that order, each a plain file whose bytes are those of
FOLDER/NAME and whose time is that file's modification time in local time (to ZIP's two seconds), and every CRC
is right; otherwise one line per difference.
"""

import os
import stat
import sys
import time
import zipfile

archive, folder, names = sys.argv[1], sys.argv[2], sys.argv[3:]
problems = []
with zipfile.ZipFile(archive) as z:
    broken = z.testzip()
    if broken:
        problems.append("bad CRC: " + broken)
    if z.namelist() != names:
        problems.append("names %r, expected %r" % (z.namelist(), names))
    for entry in z.infolist():
        if entry.filename not in names:
            continue
        path = os.path.join(folder, *entry.filename.split("/"))
        with open(path, "rb") as f:
            if z.read(entry) != f.read():
                problems.append("content of " + entry.filename)
        if entry.create_system == 3 and not stat.S_ISREG(entry.external_attr >> 16):
            problems.append("not a plain file: " + entry.filename)
        local = time.localtime(os.stat(path).st_mtime)
        expected = tuple(local[:5]) + (local[5] // 2 * 2,)
        if entry.date_time != expected:
            problems.append("time of %s: %r, expected %r" % (entry.filename, entry.date_time, expected))
print("\n".join(problems) if problems else "ok")
