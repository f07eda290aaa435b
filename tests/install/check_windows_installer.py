#!/usr/bin/env python3
"""The Windows installer's source, as packaging/windows/make-wxs writes it for
a small stand-in program folder, builds with wixl into an installer that
installs per user without administrator rights into
%LOCALAPPDATA%\\Programs\\Kelo (each folder removed again on uninstall, kept
by a per-user registry value), with the Start menu entry "Kelo", and that
replaces an older version: two versions share the upgrade code and differ in
the product code. scripts/windows-check installs the real one under Wine.

usage: check_windows_installer.py SOURCE_DIR WIXL MSIINFO RSVG_CONVERT
"""
import os
import subprocess
import sys
import tempfile


def table(msiinfo, msi, name):
    """The rows of one table as lists of fields (its three header lines left out)."""
    text = subprocess.run([msiinfo, "export", msi, name], capture_output=True, text=True,
                          check=True).stdout
    return [line.rstrip("\r").split("\t") for line in text.splitlines()[3:]]


def build(make_wxs, wixl, work, folder, version, icon):
    wxs = os.path.join(work, f"kelo-{version}.wxs")
    subprocess.run([sys.executable, make_wxs, folder, version, icon, wxs], check=True)
    msi = f"kelo-{version}.msi"
    subprocess.run([wixl, "--arch", "x64", "--output", msi, os.path.basename(wxs)],
                   cwd=work, check=True, capture_output=True)
    return os.path.join(work, msi)


def main():
    source, wixl, msiinfo, rsvg = sys.argv[1:5]
    make_wxs = os.path.join(source, "packaging", "windows", "make-wxs")
    problems = []
    with tempfile.TemporaryDirectory(prefix="kelo-msi-") as work:
        icon = os.path.join(work, "kelo.ico")
        subprocess.run([sys.executable, os.path.join(source, "packaging", "windows", "make-icon"),
                        rsvg, os.path.join(source, "packaging", "kelo.svg"), icon], check=True)
        folder = os.path.join(work, "Kelo")
        os.makedirs(os.path.join(folder, "platforms"))
        for name in ("kelo.exe", "installed.txt", os.path.join("platforms", "qwindows.dll")):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(name)
        older = build(make_wxs, wixl, work, folder, "1.0.0", icon)
        msi = build(make_wxs, wixl, work, folder, "1.1.0", icon)

        summary = dict(row[:2] for row in table(msiinfo, msi, "_SummaryInformation"))
        # Word count 15: bit 8 says that no elevated rights are needed.
        if not int(summary.get("15", "0")) & 8:
            problems.append(f"the installer asks for administrator rights (word count {summary.get('15')})")
        properties = dict(row[:2] for row in table(msiinfo, msi, "Property"))
        if "ALLUSERS" in properties:
            problems.append("ALLUSERS is set: not a per-user install")
        if properties.get("ProductVersion") != "1.1.0":
            problems.append(f"ProductVersion {properties.get('ProductVersion')}")
        older_properties = dict(row[:2] for row in table(msiinfo, older, "Property"))
        if older_properties.get("UpgradeCode") != properties.get("UpgradeCode"):
            problems.append("two versions have different upgrade codes")
        if older_properties.get("ProductCode") == properties.get("ProductCode"):
            problems.append("two versions share a product code")
        if not any(row[0] == properties.get("UpgradeCode") and row[-1] == "WIX_UPGRADE_DETECTED"
                   for row in table(msiinfo, msi, "Upgrade")):
            problems.append("no upgrade of an older version")

        directories = {row[0]: row[1:] for row in table(msiinfo, msi, "Directory")}
        path, key = [], "INSTALLDIR"
        while key:
            path.append(directories[key][1] if directories[key][1] != "." else key)
            key = directories[key][0]
        if path[:3] != ["Kelo", "Programs", "LocalAppDataFolder"]:
            problems.append(f"installed into {list(reversed(path))}")

        files = {row[2] for row in table(msiinfo, msi, "File")}
        for name in ("kelo.exe", "installed.txt", "qwindows.dll"):
            if name not in files:
                problems.append(f"{name} is not installed")
        components = table(msiinfo, msi, "Component")
        registry = {row[0]: row for row in table(msiinfo, msi, "Registry")}
        for component in components:
            key_path = registry.get(component[-1])
            # Root 1: HKEY_CURRENT_USER.
            if key_path is None or key_path[1] != "1":
                problems.append(f"component {component[0]} is not kept by a per-user value")
        removed = {row[3] for row in table(msiinfo, msi, "RemoveFile")}
        for component in components:
            if component[2] != "ProgramMenuFolder" and component[2] not in removed:
                problems.append(f"folder {component[2]} is not removed on uninstall")
        shortcuts = table(msiinfo, msi, "Shortcut")
        if not any(row[1] == "ProgramMenuFolder" and row[2] == "Kelo"
                   and row[4] == "[INSTALLDIR]kelo.exe" and row[8] == "kelo.ico"
                   for row in shortcuts):
            problems.append(f"no Start menu entry Kelo for kelo.exe with its icon: {shortcuts}")

    for problem in problems:
        print(problem)
    if not problems:
        print("the installer installs per user into %LOCALAPPDATA%\\Programs\\Kelo, "
              "with its Start menu entry, and upgrades in place")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
