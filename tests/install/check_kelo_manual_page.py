#!/usr/bin/env python3
"""The manual page of kelo renders without a warning and shows its synopsis.

usage: check_kelo_manual_page.py MANUAL_PAGE
"""
import sys

from check_manual_page import render_problems


def main():
    page = sys.argv[1]
    problems = render_problems(page, "kelo --help")
    for problem in problems:
        print(problem)
    if not problems:
        print("manual page renders cleanly")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
