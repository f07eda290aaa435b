#!/usr/bin/env python3
"""Installs the build tree into a fresh temporary prefix with cmake --install
and compares the files it gets (and their modes) with the expected list.

usage: check_install_tree.py CMAKE BUILD_DIR EXPECTED_LIST
"""
import os
import stat
import subprocess
import sys
import tempfile


def main():
    cmake, build, expected_path = sys.argv[1:4]
    with open(expected_path, encoding="utf-8") as f:
        expected = [line.rstrip("\n") for line in f
                    if line.strip() and not line.startswith("#")]
    with tempfile.TemporaryDirectory(prefix="kelo-install-") as prefix:
        run = subprocess.run([cmake, "--install", build, "--prefix", prefix],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, sep="\n")
            print("cmake --install failed")
            return 1
        got = []
        for folder, _, files in os.walk(prefix):
            for name in files:
                path = os.path.join(folder, name)
                mode = os.lstat(path).st_mode
                kind = "program" if mode & stat.S_IXUSR else "file"
                got.append(f"{kind} {os.path.relpath(path, prefix)}")
        got.sort()
    if got != sorted(expected):
        print("installed files differ from the expected list")
        for line in sorted(set(expected) - set(got)):
            print("  missing:    " + line)
        for line in sorted(set(got) - set(expected)):
            print("  unexpected: " + line)
        return 1
    print("\n".join(got))
    return 0


if __name__ == "__main__":
    sys.exit(main())
