#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Helper of differential.sh.

  difftool.py expand SCENARIOS OUTDIR [REGEX]
      Writes OUTDIR/NAME.keys (one key a line: "K tmux-key-name" or
      "L character") for every scenario, and prints "STEPS NAME FIXTURE".
  difftool.py compare OUTDIR VERSION_A VERSION_B START_MS TERM...
      Compares OUTDIR/runs/A with OUTDIR/runs/B, prints the table (also into
      OUTDIR/report.txt); exit status 0 only when all is identical.

Scenario file: "[name] fixture" starts a scenario (fixture: a folder of
tests/diff/fixtures, or "-" for an empty folder); the lines after it hold its
keys: tmux key names (Enter, Up, C-j ...), KEY*N for N times, and "text" in
double quotes typed one character at a time, and P"text" pasted at once
(bracketed paste where the program asks for it). Inside quotes \\" is a
quote, \\\\ a backslash and \\n a line end. "#" starts a comment line.
"""

import difflib
import hashlib
import os
import re
import sys
import time

ROWS, COLS = 25, 80
SHOWN_DIFFERENCES = 3

# ---------------------------------------------------------------------------
# Scenarios
# ---------------------------------------------------------------------------


def tokenize(line, where):
    tokens = []
    i = 0
    while i < len(line):
        c = line[i]
        if c.isspace():
            i += 1
            continue
        paste = c == "P" and line[i + 1 : i + 2] == '"'
        if paste:
            i += 1
            c = '"'
        if c == '"':
            text = []
            i += 1
            while i < len(line) and line[i] != '"':
                if line[i] == "\\" and i + 1 < len(line):
                    i += 1
                    text.append("\n" if line[i] == "n" else line[i])
                else:
                    text.append(line[i])
                i += 1
            if i >= len(line):
                sys.exit(f"{where}: unclosed quote")
            i += 1
            tokens.append(("paste" if paste else "text", "".join(text)))
            continue
        j = i
        while j < len(line) and not line[j].isspace():
            j += 1
        word = line[i:j]
        i = j
        count = 1
        m = re.fullmatch(r"(.+)\*(\d+)", word)
        if m:
            word, count = m.group(1), int(m.group(2))
        tokens.extend([("key", word)] * count)
    return tokens


def parse_scenarios(path):
    scenarios = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            m = re.fullmatch(r"\[([A-Za-z0-9_-]+)\]\s*(\S+)?\s*", stripped)
            if m:
                scenarios.append({"name": m.group(1), "fixture": m.group(2) or "-", "keys": []})
                continue
            if not scenarios:
                sys.exit(f"{path}:{number}: keys before the first [scenario]")
            for kind, value in tokenize(stripped, f"{path}:{number}"):
                if kind == "key":
                    scenarios[-1]["keys"].append(("K", value))
                elif kind == "paste":
                    escaped = value.replace("\\", "\\\\").replace("\n", "\\n")
                    scenarios[-1]["keys"].append(("P", escaped))
                else:
                    for ch in value:
                        special = {" ": ("K", "Space"), "\n": ("K", "Enter")}
                        scenarios[-1]["keys"].append(special.get(ch, ("L", ch)))
    names = [s["name"] for s in scenarios]
    if len(set(names)) != len(names):
        sys.exit(f"{path}: two scenarios with one name")
    return scenarios


def expand(path, outdir, only):
    os.makedirs(outdir, exist_ok=True)
    fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
    for s in parse_scenarios(path):
        if only and not re.search(only, s["name"]):
            continue
        if s["fixture"] != "-" and not os.path.isdir(os.path.join(fixtures, s["fixture"])):
            sys.exit(f"scenario {s['name']}: no fixture {s['fixture']}")
        with open(os.path.join(outdir, s["name"] + ".keys"), "w", encoding="utf-8") as out:
            for kind, value in s["keys"]:
                out.write(f"{kind} {value}\n")
        print(len(s["keys"]), s["name"], s["fixture"])


# ---------------------------------------------------------------------------
# Records
# ---------------------------------------------------------------------------


class Normaliser:
    """What may differ between two runs without the user seeing a change."""

    def __init__(self, version_a, version_b):
        self.version = None
        if version_a and version_b and version_a != version_b:
            self.version = (version_b, version_a)

    def text(self, s, side):
        # An export is named after the time of day: HHMMSS.txt (-2 ... when taken).
        s = re.sub(r"(?<![0-9])[0-9]{6}((-[0-9]+)?\.txt)", r"HHMMSS\1", s)
        if self.version and side == "B":
            s = s.replace(self.version[0], self.version[1])
        return s

    def raw(self, b, side):
        b = re.sub(rb"(?<![0-9])[0-9]{6}((-[0-9]+)?\.txt)", rb"HHMMSS\1", b)
        if self.version and side == "B":
            b = b.replace(self.version[0].encode(), self.version[1].encode())
        return b

    def file_name(self, name):
        # A recovery file is named after the process that wrote it.
        name = re.sub(r"^~recupero\.[0-9]+$", "~recupero.PID", name)
        return re.sub(r"^[0-9]{6}((-[0-9]+)?\.txt)$", r"HHMMSS\1", name)

    def file_bytes(self, name, b, side):
        if re.fullmatch(r"~recupero\.[0-9]+", name):
            # Its head says who wrote it and when (size and checksum, the
            # process, its start, the boot, date and time): the work follows.
            lines = b.split(b"\n")
            b = b"\n".join(lines[:1] + [b"(head)"] + lines[8:])
        if re.fullmatch(r"[0-9]{6}(-[0-9]+)?\.txt", name):
            b = re.sub(rb"[0-9]{2}:[0-9]{2}:[0-9]{2}", b"HH:MM:SS", b)
            b = re.sub(rb"[0-9]{2}-[0-9]{2}-[0-9]{4}", b"MM-DD-YYYY", b)
        if self.version and side == "B":
            b = b.replace(self.version[0].encode(), self.version[1].encode())
        return b


def load_steps(path):
    steps = []
    try:
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return None
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("### "):
            i += 1
            continue
        _, number, label = line.split(" ", 2)
        step = {"number": int(number), "label": label}
        i += 1
        while i < len(lines) and lines[i].split(" ")[0] in ("@cursor", "@raw", "@running"):
            key, _, value = lines[i][1:].partition(" ")
            step[key] = value
            i += 1
        screen = []
        while i < len(lines) and not lines[i].startswith("### "):
            screen.append(lines[i])
            i += 1
        while screen and screen[-1] == "" and len(screen) > ROWS:
            screen.pop()
        step["screen"] = screen
        steps.append(step)
    return steps


SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def apply_sgr(state, params):
    parts = params.split(";") if params else ["0"]
    i = 0
    while i < len(parts):
        p = parts[i]
        if ":" in p:
            head = p.split(":")[0]
            state[{"38": "fg", "48": "bg", "58": "ul"}.get(head, "x" + head)] = p
        elif p in ("", "0"):
            state.clear()
        elif p in ("38", "48", "58"):
            field = {"38": "fg", "48": "bg", "58": "ul"}[p]
            if i + 1 < len(parts) and parts[i + 1] == "5":
                state[field] = "5;" + (parts[i + 2] if i + 2 < len(parts) else "")
                i += 2
            elif i + 1 < len(parts) and parts[i + 1] == "2":
                state[field] = "2;" + ";".join(parts[i + 2 : i + 5])
                i += 4
        else:
            n = int(p)
            if 1 <= n <= 9:
                state["a" + p] = True
            elif n == 21 or n == 22:
                state.pop("a1", None)
                state.pop("a2", None)
            elif 23 <= n <= 29:
                state.pop("a" + str(n - 20), None)
            elif 30 <= n <= 37 or 90 <= n <= 97:
                state["fg"] = p
            elif n == 39:
                state.pop("fg", None)
            elif 40 <= n <= 47 or 100 <= n <= 107:
                state["bg"] = p
            elif n == 49:
                state.pop("bg", None)
            else:
                state["x" + p] = True
        i += 1


def cells(screen):
    """The rows x cols cells of a capture-pane -e: (character, style)."""
    state = {}
    grid = []
    for line in screen[:ROWS]:
        row = []
        pos = 0
        for m in SGR.finditer(line):
            for ch in line[pos : m.start()]:
                row.append((ch, tuple(sorted(state.items()))))
            apply_sgr(state, m.group(1))
            pos = m.end()
        for ch in line[pos:]:
            row.append((ch, tuple(sorted(state.items()))))
        # Cells left out at a line's end are blanks in the last colours.
        while len(row) < COLS:
            row.append((" ", tuple(sorted(state.items()))))
        grid.append(row)
    while len(grid) < ROWS:
        grid.append([(" ", ())] * COLS)
    return grid


def plain(screen):
    return [SGR.sub("", line).rstrip() for line in screen[:ROWS]]


def style_text(style):
    return " ".join(f"{k}={v}" if v is not True else k for k, v in style) or "default"


def load_files(folder, norm, side):
    listing = []
    if not os.path.isdir(folder):
        return None
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.islink(path) or not os.path.isfile(path):
            listing.append((norm.file_name(name), "not a file", ""))
            continue
        with open(path, "rb") as f:
            data = norm.file_bytes(name, f.read(), side)
        listing.append((norm.file_name(name), str(len(data)), hashlib.sha256(data).hexdigest()))
    return sorted(listing)


def visible(b):
    out = []
    for x in b:
        if x == 0x1B:
            out.append("\\e")
        elif x == 0x07:
            out.append("\\a")
        elif x == 0x0D:
            out.append("\\r")
        elif x == 0x0A:
            out.append("\\n")
        elif 0x20 <= x < 0x7F:
            out.append(chr(x))
        else:
            out.append(f"\\x{x:02x}")
    return "".join(out)


# ---------------------------------------------------------------------------
# Comparison
# ---------------------------------------------------------------------------


def compare_pair(outdir, name, term, norm):
    """One scenario on one terminal: the figures and the first difference."""
    base = {side: os.path.join(outdir, "runs", side, name, term) for side in "AB"}
    result = {"steps": 0, "cells": 0, "screens": 0, "cursor": 0, "raw": 0, "files": 0,
              "warnings": [], "detail": []}
    steps = {side: load_steps(os.path.join(base[side], "steps.txt")) for side in "AB"}
    for side in "AB":
        try:
            with open(os.path.join(base[side], "warnings.txt"), encoding="utf-8") as f:
                text = f.read().strip()
            if text:
                result["warnings"].append(f"{side}: {text}")
        except FileNotFoundError:
            result["warnings"].append(f"{side}: no record")
    if steps["A"] is None or steps["B"] is None:
        result["screens"] += 1
        result["detail"].append("a record is missing (the job did not run to its end)")
        return result
    a_steps, b_steps = steps["A"], steps["B"]
    result["steps"] = max(len(a_steps) - 1, 0)  # step 0 is the start, not a key
    if len(a_steps) != len(b_steps):
        result["screens"] += 1
        result["detail"].append(
            f"A recorded {len(a_steps)} steps, B {len(b_steps)} (one program ended earlier: "
            f"last A step {a_steps[-1]['label'] if a_steps else '-'}, "
            f"last B step {b_steps[-1]['label'] if b_steps else '-'})")
    for a, b in zip(a_steps, b_steps):
        a_screen = [norm.text(line, "A") for line in a["screen"]]
        b_screen = [norm.text(line, "B") for line in b["screen"]]
        result["cells"] += ROWS * COLS
        where = f"step {a['number']} (after {a['label']})"
        if a_screen != b_screen:
            ga, gb = cells(a_screen), cells(b_screen)
            changed = [(r, c) for r in range(ROWS) for c in range(COLS) if ga[r][c] != gb[r][c]]
            if changed or len(a_screen) != len(b_screen):
                result["screens"] += 1
                if len([d for d in result["detail"] if d.startswith("screen")]) == 0:
                    lines = [f"screen differs at {where}: {len(changed)} cells"]
                    pa, pb = plain(a_screen), plain(b_screen)
                    if pa != pb:
                        lines += list(difflib.unified_diff(pa, pb, "A", "B", lineterm="", n=1))
                    for r, c in changed[:8]:
                        lines.append(f"  row {r + 1} col {c + 1}: A {ga[r][c][0]!r} {style_text(ga[r][c][1])}"
                                     f" | B {gb[r][c][0]!r} {style_text(gb[r][c][1])}")
                    result["detail"].append("\n".join(lines))
        if a.get("cursor") != b.get("cursor") or a.get("running") != b.get("running"):
            result["cursor"] += 1
            if not [d for d in result["detail"] if d.startswith("cursor")]:
                result["detail"].append(
                    f"cursor differs at {where}: A {a.get('cursor')} (running {a.get('running')})"
                    f" | B {b.get('cursor')} (running {b.get('running')})"
                    "  [x,y from 0, visible flag]")
    raw = {}
    for side in "AB":
        try:
            with open(os.path.join(base[side], "raw.bin"), "rb") as f:
                raw[side] = norm.raw(f.read(), side)
        except FileNotFoundError:
            raw[side] = b""
    if raw["A"] != raw["B"]:
        result["raw"] = 1
        at = next((i for i, (x, y) in enumerate(zip(raw["A"], raw["B"])) if x != y),
                  min(len(raw["A"]), len(raw["B"])))
        step = next((s for s in a_steps if int(s.get("raw", 0)) > at), a_steps[-1] if a_steps else None)
        label = f"step {step['number']} (after {step['label']})" if step else "?"
        lo = max(at - 40, 0)
        result["detail"].append(
            f"raw bytes differ from byte {at} of {len(raw['A'])} (A) / {len(raw['B'])} (B), "
            f"written by {label}:\n"
            f"  A: ...{visible(raw['A'][lo:at + 60])}\n"
            f"  B: ...{visible(raw['B'][lo:at + 60])}")
    files = {side: load_files(os.path.join(base[side], "folder"), norm, side) for side in "AB"}
    if files["A"] != files["B"]:
        result["files"] = 1
        fa = [" ".join(x) for x in files["A"] or []]
        fb = [" ".join(x) for x in files["B"] or []]
        result["detail"].append("files differ:\n" + "\n".join(
            difflib.unified_diff(fa, fb, "A", "B", lineterm="", n=0)))
    return result


def compare(outdir, version_a, version_b, start_ms, terms):
    norm = Normaliser(version_a, version_b)
    with open(os.path.join(outdir, "scenarios.lst"), encoding="utf-8") as f:
        scenarios = [line.split()[1] for line in f if line.strip()]
    out = []
    width = max([len(s) for s in scenarios] + [8])
    short = [t[:14] for t in terms]
    head = f"{'scenario':<{width}} " + " ".join(f"{t:>14}" for t in short)
    head += f" {'steps':>6} {'cells':>8} {'screens':>7} {'cursor':>6} {'raw':>4} {'files':>5}"
    out.append(head)
    out.append("-" * len(head))
    totals = {"steps": 0, "cells": 0, "screens": 0, "cursor": 0, "raw": 0, "files": 0}
    details = []
    warnings = []
    for name in scenarios:
        row = {"steps": 0, "cells": 0, "screens": 0, "cursor": 0, "raw": 0, "files": 0}
        marks = []
        for term in terms:
            r = compare_pair(outdir, name, term, norm)
            for k in row:
                row[k] += r[k]
            bad = r["screens"] + r["cursor"] + r["raw"] + r["files"]
            marks.append("same" if not bad else f"DIFF {bad}")
            if r["detail"]:
                details.append((name, term, r["detail"]))
            warnings += [f"{name} {term} {w}" for w in r["warnings"]]
        for k in totals:
            totals[k] += row[k]
        out.append(f"{name:<{width}} " + " ".join(f"{m:>14}" for m in marks)
                   + f" {row['steps']:>6} {row['cells']:>8} {row['screens']:>7} {row['cursor']:>6}"
                   f" {row['raw']:>4} {row['files']:>5}")
    out.append("-" * len(head))
    out.append(f"{'total':<{width}} " + " ".join(" " * 14 for _ in terms)
               + f" {totals['steps']:>6} {totals['cells']:>8} {totals['screens']:>7}"
               f" {totals['cursor']:>6} {totals['raw']:>4} {totals['files']:>5}")
    seconds = round(time.time() - int(start_ms) / 1000)
    out.append(f"(steps: keys sent on every terminal; cells: 80x25 per recorded screen; "
               f"screens/cursor: steps that differ; raw/files: runs that differ; {seconds} s in all)")
    if norm.version:
        out.append(f"note: versions differ (A {version_a}, B {version_b}): B's version text read as A's")
    for w in warnings:
        out.append(f"warning: {w}")
    differences = totals["screens"] + totals["cursor"] + totals["raw"] + totals["files"]
    if details:
        out.append("")
        out.append(f"first differences ({min(len(details), SHOWN_DIFFERENCES)} of {len(details)} "
                   "scenario/terminal pairs; all records in runs/A and runs/B):")
        for name, term, detail in details[:SHOWN_DIFFERENCES]:
            out.append(f"=== {name} / {term}")
            out.extend(detail)
    summary = f"differential: {len(scenarios)} scenarios x {len(terms)} terminals, {totals['steps']} key steps, "
    if differences == 0 and not warnings:
        summary += "all identical"
    elif differences == 0:
        summary += f"all identical, but {len(warnings)} warnings (timing): not trusted"
    else:
        summary += (f"DIFFERENCES: {totals['screens']} screens, {totals['cursor']} cursor, "
                    f"{totals['raw']} raw byte streams, {totals['files']} folders")
    out.append(summary)
    text = "\n".join(out) + "\n"
    with open(os.path.join(outdir, "report.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    sys.stdout.write(text)
    return 0 if differences == 0 and not warnings else 1


def main(argv):
    if len(argv) >= 3 and argv[1] == "expand":
        expand(argv[2], argv[3], argv[4] if len(argv) > 4 else "")
        return 0
    if len(argv) >= 6 and argv[1] == "compare":
        return compare(argv[2], argv[3], argv[4], argv[5], argv[6:])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
