#!/usr/bin/env python3
"""The manual page of kelo renders without a warning and agrees with the
program: "kelo --version" prints "kelo" and the version that the page's title
line names, and the options of "kelo --help" are those of the page's OPTIONS
section. Both answer without a display (DISPLAY and the platform choice are
removed from their environment).

usage: check_kelo_manual_page.py KELO MANUAL_PAGE
"""
import os
import re
import subprocess
import sys

from check_manual_page import OPTION, render_problems


def run_without_display(program, argument):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([program, argument], capture_output=True, text=True, env=env,
                          timeout=30)


def main():
    kelo, page = sys.argv[1:3]
    problems = render_problems(page, "kelo --help")
    with open(page, encoding="utf-8") as f:
        source = f.read()

    title = re.search(r'^\.TH KELO 1 "[^"]*" "Kelo ([^"]+)"', source, re.MULTILINE)
    version = run_without_display(kelo, "--version")
    if not title:
        problems.append("the page's title line names no version")
    elif version.returncode != 0 or version.stdout != f"kelo {title[1]}\n":
        problems.append(f"kelo --version gave {version.stdout!r} (exit {version.returncode}), "
                        f"not 'kelo {title[1]}'")

    options = source.split(".SH OPTIONS", 1)[-1].split("\n.SH ", 1)[0]
    page_options = set(OPTION.findall(options.replace("\\-", "-")))
    usage = run_without_display(kelo, "--help")
    if usage.returncode != 0:
        problems.append(f"kelo --help: exit {usage.returncode}")
    help_options = set(OPTION.findall(usage.stdout))
    if help_options != page_options:
        problems.append(f"kelo --help names {sorted(help_options)}, "
                        f"the page's OPTIONS {sorted(page_options)}")

    for problem in problems:
        print(problem)
    if not problems:
        print("manual page renders cleanly and agrees with kelo --help and --version")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
