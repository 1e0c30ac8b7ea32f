#!/usr/bin/env python3
"""Checks that the package declares every QML module the window needs, and that the window loads
from the declared packages alone.

    check_qml_imports.py --deb PACKAGE.deb --loader VEXLO_QMLLOAD --qml FOLDER

Every import of the window's QML (FOLDER) and, transitively, of the Qt modules it imports (the
file chooser Qt draws itself has QML of its own) must be a module whose files belong to a package
in the closure of the package's Depends. Then VEXLO_QMLLOAD loads every component with the QML
modules and plugins of those packages only, so a module the package forgot fails here even on a
machine that has it installed. Exits 1 with one line per fault.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

QT_QML = "/usr/lib/x86_64-linux-gnu/qt6/qml"
QT_PLUGINS = "/usr/lib/x86_64-linux-gnu/qt6/plugins"
SCANNER = "/usr/lib/qt6/libexec/qmlimportscanner"

faults = []


def output(arguments):
    return subprocess.run(arguments, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


def package_database():
    """Every package dpkg knows, as installed: its Depends and Pre-Depends, and who provides what."""
    listing = output(["dpkg-query", "-W", "-f=${Package}\t${Status}\t${Provides}\t${Depends}, ${Pre-Depends}\n"])
    depends, providers = {}, {}
    for line in listing.splitlines():
        name, status, provides, needs = (line.split("\t") + ["", "", ""])[:4]
        if not status.endswith("install ok installed"):
            continue
        depends[name] = needs
        for provided in provides.split(","):
            provided = re.sub(r"[\s(].*", "", provided.strip())
            if provided:
                providers.setdefault(provided, []).append(name)
    return depends, providers


def dependencies(field, depends):
    """The packages a Depends field names: for alternatives, the first one installed."""
    names = []
    for clause in field.split(","):
        choices = [re.sub(r"[\s(].*", "", choice.strip()).split(":")[0] for choice in clause.split("|")]
        choices = [name for name in choices if name]
        chosen = next((name for name in choices if name in depends), choices[0] if choices else None)
        if chosen:
            names.append(chosen)
    return names


def closure(roots, database):
    """The installed packages the roots depend on, roots included, following Depends and
    Pre-Depends and what provides a virtual name."""
    depends, providers = database
    seen = set()
    pending = list(roots)
    while pending:
        package = pending.pop()
        if package in seen:
            continue
        seen.add(package)
        if package in depends:
            pending.extend(dependencies(depends[package], depends))
        else:
            pending.extend(providers.get(package, []))
    return {package for package in seen if package in depends}


def scan(folder):
    result = subprocess.run([SCANNER, "-rootPath", folder, "-importPath", QT_QML],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        return json.loads(result.stdout or "[]")
    except json.JSONDecodeError:
        return []


def imports(source):
    """Every QML module the window's QML needs, with its folder: its own imports, then the
    imports of the QML files inside each module it reaches."""
    modules = {}
    pending = [source]
    scanned = set()
    while pending:
        folder = pending.pop()
        if folder in scanned:
            continue
        scanned.add(folder)
        for entry in scan(folder):
            if entry.get("type") != "module" or not entry.get("path"):
                continue
            name, path = entry["name"], entry["path"]
            if name not in modules:
                modules[name] = path
                for dirpath, _, files in os.walk(path):
                    if any(file.endswith(".qml") for file in files):
                        pending.append(dirpath)
    return modules


def owner(path):
    line = output(["dpkg", "-S", path]).splitlines()
    return line[0].split(":")[0] if line else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb", required=True)
    parser.add_argument("--loader", required=True)
    parser.add_argument("--qml", required=True)
    arguments = parser.parse_args()

    database = package_database()
    depends = output(["dpkg-deb", "--field", arguments.deb, "Depends"]).strip()
    packages = closure(dependencies(depends, database[0]), database)

    modules = imports(arguments.qml)
    if "Qt.labs.folderlistmodel" not in modules:
        faults.append("the scan did not reach the file chooser's own imports (Qt.labs.folderlistmodel)")
    for name, path in sorted(modules.items()):
        package = owner(path)
        if package is None:
            faults.append(f"QML module {name} ({path}) belongs to no package")
        elif package not in packages:
            faults.append(f"QML module {name} is in {package}, which the package does not depend on")

    # The QML modules and plugins of the declared packages, and nothing else.
    with tempfile.TemporaryDirectory() as scratch:
        qml, plugins = os.path.join(scratch, "qml"), os.path.join(scratch, "plugins")
        for package in packages:
            for path in output(["dpkg", "-L", package]).splitlines():
                for system, mirror in ((QT_QML, qml), (QT_PLUGINS, plugins)):
                    if path.startswith(system + "/") and os.path.isfile(path):
                        target = mirror + path[len(system):]
                        os.makedirs(os.path.dirname(target), exist_ok=True)
                        if not os.path.lexists(target):
                            os.symlink(path, target)
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", QML_IMPORT_PATH="", QML2_IMPORT_PATH="",
                           QT_PLUGIN_PATH="", XDG_RUNTIME_DIR=scratch, HOME=scratch)
        result = subprocess.run([arguments.loader, qml, plugins], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, env=environment, timeout=120)
        if result.returncode != 0:
            lines = [line for line in result.stdout.splitlines() if not line.startswith("QStandardPaths")]
            faults.append("the window does not load from the declared packages alone:\n" + "\n".join(lines[:20]))

    for message in faults:
        print(message)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
