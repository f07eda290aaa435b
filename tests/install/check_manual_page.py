#!/usr/bin/env python3
"""The manual page of kelo-cli renders without a warning, and its options
agree with kelo-cli's own usage texts: each command's .SS section names
exactly the options that "kelo-cli COMMAND --help" lists, and the common
options those of "kelo-cli --help".

usage: check_manual_page.py KELO_CLI MANUAL_PAGE
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z0-9-]*\*?")
COMMON = {"--encoding", "--help", "--version"}


def usage_options(text):
    return set(OPTION.findall(text))


def agree(help_options, page_options):
    """Every option of one side stands on the other; a usage text's
    "--val-*" stands for the options that begin with "--val-"."""
    problems = []
    for option in sorted(help_options):
        if option.endswith("*"):
            if not any(p.startswith(option[:-1]) for p in page_options):
                problems.append(f"{option} of --help is not on the manual page")
        elif option not in page_options:
            problems.append(f"{option} of --help is not on the manual page")
    for option in sorted(page_options):
        covered = option in help_options or any(
            h.endswith("*") and option.startswith(h[:-1]) for h in help_options)
        if not covered:
            problems.append(f"{option} of the manual page is not in --help")
    return problems


def page_sections(source):
    """Options named in each .SS section (roff escapes \\- read as -)."""
    sections, current = {}, None
    for line in source.splitlines():
        if line.startswith(".SH"):
            current = None
        if line.startswith(".SS"):
            current = line[3:].strip()
            sections[current] = set()
        elif current:
            sections[current] |= set(OPTION.findall(line.replace("\\-", "-")))
    return sections


def render_problems(page, synopsis):
    """What is wrong when the page is rendered: groff's warnings (on, as
    lintian has them, with UTF-8 output), or a synopsis missing."""
    problems = []
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    check = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                           capture_output=True, env=env)
    if check.returncode != 0 or check.stderr.strip():
        problems.append("man -l: " + (check.stderr.decode(errors="replace").strip()
                                      or f"exit {check.returncode}"))
    render = subprocess.run(["man", "-l", page], capture_output=True, text=True, env=env)
    if synopsis not in render.stdout:
        problems.append("the rendered page lacks its synopsis")
    return problems


def main():
    cli, page = sys.argv[1:3]
    problems = []

    problems += render_problems(page, "kelo-cli scale")

    with open(page, encoding="utf-8") as f:
        source = f.read()
    sections = page_sections(source)

    general = subprocess.run([cli, "--help"], capture_output=True, text=True).stdout
    commands = re.findall(r"^\s+kelo-cli ([a-z]+)\s", general, re.MULTILINE)
    if not commands:
        problems.append("kelo-cli --help names no command")
    whole_page = set(OPTION.findall(source.replace("\\-", "-")))
    for option in sorted(usage_options(general) - whole_page):
        problems.append(f"{option} of kelo-cli --help is not on the manual page")
    for command in commands:
        if command not in sections:
            problems.append(f"the manual page has no section for {command}")
            continue
        text = subprocess.run([cli, command, "--help"], capture_output=True, text=True).stdout
        for problem in agree(usage_options(text) - COMMON, sections[command] - COMMON):
            problems.append(f"{command}: {problem}")
    for section in sorted(set(sections) - set(commands)):
        problems.append(f"the manual page has a section {section} that kelo-cli lacks")

    for problem in problems:
        print(problem)
    if not problems:
        print("manual page renders cleanly; commands: " + " ".join(commands))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
