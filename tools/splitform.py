#!/usr/bin/env python3
"""Runs uic on a form and splits its output into a header and one source file.

Any warning of uic (a renamed duplicate object, a tab stop it cannot place) fails the build.
uic writes setupUi and retranslateUi as inline member functions. The main window form is
large, and every file that includes it would otherwise compile its whole set-up; split, the
header only declares the members and the set-up compiles once, in a source file that the
build may compile with low optimisation.
"""

import argparse
import re
import subprocess
import sys

FUNCTION = re.compile(r"^    void (setupUi|retranslateUi)\((\w+) \*(\w+)\)$")


def split(lines, include):
    header, bodies, class_name = [], [], None
    i = 0
    while i < len(lines):
        line = lines[i]
        m = re.match(r"^class (Ui_\w+)$", line)
        if m:
            class_name = m.group(1)
        m = FUNCTION.match(line)
        if m and class_name:
            name, arg_type, arg = m.groups()
            end = f"    }} // {name}"
            try:
                stop = lines.index(end, i)
            except ValueError:
                raise SystemExit(f"splitform: no end marker for {name}")
            header.append(f"    void {name}({arg_type} *{arg});")
            bodies.append(f"void {class_name}::{name}({arg_type} *{arg})")
            bodies += [l[4:] if l.startswith("    ") else l for l in lines[i + 1:stop + 1]]
            bodies[-1] = "}"
            bodies.append("")
            i = stop + 1
            continue
        header.append(line)
        i += 1
    if len(bodies) == 0:
        raise SystemExit("splitform: no setupUi or retranslateUi found")
    source = [f'#include "{include}"', ""] + bodies
    return header, source


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--uic", required=True, help="the uic program")
    parser.add_argument("form", help="the .ui file")
    parser.add_argument("header")
    parser.add_argument("source")
    parser.add_argument("--include", required=True, help="how the source includes the header")
    args = parser.parse_args()
    result = subprocess.run([args.uic, args.form], capture_output=True, text=True)
    if result.returncode != 0 or result.stderr.strip():
        print(f"splitform: uic failed on {args.form}:\n{result.stderr}", file=sys.stderr)
        return 1
    lines = result.stdout.splitlines()
    header, source = split(lines, args.include)
    with open(args.header, "w", encoding="utf-8") as f:
        f.write("\n".join(header) + "\n")
    with open(args.source, "w", encoding="utf-8") as f:
        f.write("\n".join(source) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
