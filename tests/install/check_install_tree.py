#!/usr/bin/env python3
"""Checks what the desktop reads of an installed vexlo, as a desktop session would find it.

    check_install_tree.py --install BUILD_DIR   install the build into a fresh prefix (with a
                                                space in its path) and check it
    check_install_tree.py --deb PACKAGE.deb     unpack the package into a throwaway root
                                                (dpkg -x) and check it as installed to /usr

Exits 1 with one line per fault found.
"""

import argparse
import configparser
import gzip
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
APP_ID = "io.vexlo.Vexlo"
# The languages vexlo is translated to, as the source tree beside this script has them; English is
# the pages' own.
TRANSLATIONS = sorted(name[len("vexlo_"):-len(".ts")] for name in os.listdir(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations"))
    if name.startswith("vexlo_") and name.endswith(".ts") and name != "vexlo_en.ts")

faults = []


def fault(message):
    faults.append(message)


def run(arguments, **kwargs):
    return subprocess.run(arguments, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kwargs)


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser


def exec_program(line):
    """The program of an Exec line: its first argument, unquoted, with %% as %."""
    return shlex.split(line.replace("\\\\", "\\"))[0].replace("%%", "%")


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def check_unit(root, installed, binary, name, argument):
    """A user unit under the prefix's lib/systemd/user that starts the installed program, as
    systemd-analyze reads it (from an unpacked package, with the program's path in that root)."""
    path = os.path.join(installed, "lib", "systemd", "user", name)
    if not os.path.isfile(path):
        fault(f"no user unit {name}")
        return
    unit = desktop_entry(path)
    command = shlex.split(unit.get("Service", "ExecStart", fallback="").replace("%%", "%").replace("$$", "$"))
    if command != [binary, argument]:
        fault(f"{name} does not start {binary} {argument}: {command}")
    analyze = shutil.which("systemd-analyze")
    if analyze:
        # Without a login, the user manager's checks need a runtime folder of their own.
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            if root:
                text = open(path, encoding="utf-8").read()
                path = os.path.join(runtime, name)
                with open(path, "w", encoding="utf-8") as rooted:
                    rooted.write(text.replace("ExecStart=" + binary, "ExecStart=" + root + binary))
            result = run([analyze, "--user", "verify", "--man=no", path],
                         env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
        if result.returncode != 0 or result.stdout.strip():
            fault(f"systemd-analyze verify {name}: " + result.stdout.strip())


def check_timer(root, installed, binary):
    """The background checks' timer and its service: every half hour, spread, caught up after a
    sleep; a service that could not be reached is no failure of the unit."""
    folder = os.path.join(installed, "lib", "systemd", "user")
    timer_path = os.path.join(folder, "vexlo-check.timer")
    service_path = os.path.join(folder, "vexlo-check.service")
    if not os.path.isfile(timer_path) or not os.path.isfile(service_path):
        fault("no vexlo-check.timer or vexlo-check.service")
        return
    timer = desktop_entry(timer_path)
    for key, value in (("OnCalendar", "*:00/30"), ("Persistent", "true"), ("Unit", "vexlo-check.service")):
        if timer.get("Timer", key, fallback=None) != value:
            fault(f"vexlo-check.timer: {key} is not {value}")
    if not timer.get("Timer", "RandomizedDelaySec", fallback=""):
        fault("vexlo-check.timer is not randomised")
    if timer.get("Install", "WantedBy", fallback="") != "timers.target":
        fault("vexlo-check.timer is not wanted by timers.target")
    service = desktop_entry(service_path)
    if service.get("Service", "SuccessExitStatus", fallback="") != "1":
        fault("vexlo-check.service does not take exit status 1 as success")
    analyze = shutil.which("systemd-analyze")
    if analyze:
        with tempfile.TemporaryDirectory() as runtime:
            os.chmod(runtime, 0o700)
            paths = []
            for name, path in (("vexlo-check.timer", timer_path), ("vexlo-check.service", service_path)):
                text = open(path, encoding="utf-8").read()
                if root:
                    text = text.replace("ExecStart=" + binary, "ExecStart=" + root + binary)
                copy = os.path.join(runtime, name)
                with open(copy, "w", encoding="utf-8") as rooted:
                    rooted.write(text)
                paths.append(copy)
            result = run([analyze, "--user", "verify", "--man=no"] + paths,
                         env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
        if result.returncode != 0 or result.stdout.strip():
            fault("systemd-analyze verify vexlo-check.timer: " + result.stdout.strip())


def check(root, prefix, package):
    installed = root + prefix
    share = os.path.join(installed, "share")
    binary = os.path.join(prefix, "bin", "vexlo")
    if not os.access(root + binary, os.X_OK):
        fault(f"{binary} is not an installed program")
    # The window is a program of its own that vexlo becomes when a window is shown.
    window = os.path.join(prefix, "libexec", "vexlo", "vexlo-window")
    if not os.access(root + window, os.X_OK):
        fault(f"{window} is not an installed program")
    # The desktop's bus part, which the program loads beside the window when a command needs the
    # bus: a save loads it (and, with no session bus here, saves in this profile).
    module = os.path.join(prefix, "libexec", "vexlo", "vexlo-bus.so")
    if not os.path.isfile(root + module):
        fault(f"{module} is not installed")
    else:
        with tempfile.TemporaryDirectory() as home:
            environment = {key: value for key, value in os.environ.items()
                           if key not in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY")}
            environment.update(HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, XDG_CACHE_HOME=home,
                               XDG_STATE_HOME=home, LC_ALL="C.UTF-8", LANGUAGE="")
            result = run([root + binary, "--service", "http://127.0.0.1:9", "save", "CVE-2024-0001"],
                         env=environment)
            if result.returncode != 0 or "vexlo-bus.so" in result.stdout:
                fault("the installed program does not load its bus module: " + result.stdout.strip())

    # The desktop entry: valid, and starting the installed program by its absolute path.
    applications = os.path.join(share, "applications")
    entry_path = os.path.join(applications, APP_ID + ".desktop")
    if not os.path.isfile(entry_path):
        fault("no desktop entry")
    else:
        result = run(["desktop-file-validate", entry_path])
        if result.returncode != 0 or result.stdout.strip():
            fault("desktop-file-validate: " + result.stdout.strip())
        entry = desktop_entry(entry_path)
        if entry.get("Desktop Entry", "TryExec", fallback=None) != binary:
            fault(f"TryExec is not {binary}")
        for section in entry.sections():
            if "Exec" in entry[section] and exec_program(entry[section]["Exec"]) != binary:
                fault(f"[{section}] Exec does not start {binary}: {entry[section]['Exec']}")
        if "x-scheme-handler/vexlo" not in entry.get("Desktop Entry", "MimeType", fallback=""):
            fault("the desktop entry does not handle vexlo links")
        # GNOME's notification clicks reach vexlo only through the bus.
        if entry.get("Desktop Entry", "DBusActivatable", fallback=None) != "true":
            fault("the desktop entry is not D-Bus activatable")

    # Caches: a plain install makes the prefix's own so GIO finds the handler; a package ships
    # none (the system's triggers make them).
    cache = os.path.join(applications, "mimeinfo.cache")
    if package:
        for dirpath, _, files in os.walk(share):
            for name in files:
                if name in ("mimeinfo.cache", "icon-theme.cache"):
                    fault(f"the package ships the generated cache {os.path.join(dirpath, name)}")
    elif shutil.which("update-desktop-database"):
        text = open(cache, encoding="utf-8").read() if os.path.isfile(cache) else ""
        if f"x-scheme-handler/vexlo={APP_ID}.desktop" not in text:
            fault("mimeinfo.cache does not name the vexlo link handler")

    # The help page F1 opens, in English and in each language vexlo is translated to, whole on
    # the disk.
    help_folder = os.path.join(share, "vexlo", "help")
    for language in [""] + TRANSLATIONS:
        help_page = os.path.join(help_folder, language, "index.html")
        if not os.path.isfile(help_page):
            fault(f"no help page {os.path.relpath(help_page, share)}")
        elif re.search(r'(src|href)\s*=\s*["\']?(https?:|//)', open(help_page, encoding="utf-8").read()):
            fault(f"{os.path.relpath(help_page, share)} loads something from the network")

    # Icons at every size the hicolor theme is asked for, and the scalable one.
    icons = os.path.join(share, "icons", "hicolor")
    if not os.path.isfile(os.path.join(icons, "scalable", "apps", APP_ID + ".svg")):
        fault("no scalable icon")
    for size in ICON_SIZES:
        path = os.path.join(icons, f"{size}x{size}", "apps", APP_ID + ".png")
        if not os.path.isfile(path):
            fault(f"no {size}x{size} icon")
        elif png_size(path) != (size, size):
            fault(f"the {size}x{size} icon is {png_size(path)}")

    # AppStream: clean of errors and warnings even when pedantic.
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    if not os.path.isfile(metainfo):
        fault("no AppStream metainfo")
    else:
        result = run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo])
        bad = [line for line in result.stdout.splitlines() if re.match(r"^[EW]:", line)]
        if result.returncode != 0 or bad:
            fault("appstreamcli validate: " + " / ".join(bad or [result.stdout.strip()]))

    # The bus starts the installed program by its absolute path, under the application's name.
    service = os.path.join(share, "dbus-1", "services", APP_ID + ".service")
    if not os.path.isfile(service):
        fault("no D-Bus service file")
    else:
        parser = desktop_entry(service)
        if parser.get("D-BUS Service", "Name", fallback=None) != APP_ID:
            fault("the D-Bus service file names another bus name")
        exec_line = parser.get("D-BUS Service", "Exec", fallback="")
        if shlex.split(exec_line)[:1] != [binary]:
            fault(f"the D-Bus service does not start {binary}: {exec_line}")

        if parser.get("D-BUS Service", "SystemdService", fallback=None) != "dbus-" + APP_ID + ".service":
            fault("the D-Bus service names no user unit for the service manager to start")
    check_unit(root, installed, binary, "dbus-" + APP_ID + ".service", "--gapplication-service")
    check_unit(root, installed, binary, "vexlo-check.service", "check")
    check_timer(root, installed, binary)

    provider = os.path.join(share, "gnome-shell", "search-providers", APP_ID + ".search-provider.ini")
    if desktop_entry(provider).get("Shell Search Provider", "BusName", fallback=None) != APP_ID:
        fault("no GNOME Shell search provider for the bus name")
    runner = os.path.join(share, "krunner", "dbusplugins", APP_ID + ".krunner.desktop")
    if desktop_entry(runner).get("Desktop Entry", "X-Plasma-DBusRunner-Service", fallback=None) != APP_ID:
        fault("no KRunner runner for the bus name")

    # The manual page, as man renders it, with no warnings from groff.
    manual = os.path.join(share, "man", "man1", "vexlo.1.gz")
    if not os.path.isfile(manual):
        fault("no manual page vexlo(1)")
    elif shutil.which("groff"):
        with gzip.open(manual, "rt", encoding="utf-8") as page:
            source = page.read()
        if ".SH COMMANDS" not in source:
            fault("the manual page has no commands")
        result = run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=source)
        if result.returncode != 0 or result.stdout.strip():
            fault("groff: " + result.stdout.strip())
        for section in (".SH FILES", '.SH "SEE ALSO"', ".SH ENVIRONMENT", '.SH "EXIT STATUS"'):
            if section not in source:
                fault(f"the manual page has no {section[4:]} section")
        if not re.match(r'\.TH VEXLO 1 "\d{4}\\-\d\d\\-\d\d" ', source):
            fault("the manual page has no date: " + source.splitlines()[0])
        docs = os.path.join(prefix, "share", "doc", "vexlo")
        for document in ("json-output.md", "README.md"):
            if not os.path.isfile(os.path.join(root + docs, document)):
                fault(f"{document} is not installed in {docs}")
            # A plain install goes where the build was told to, not to this check's own prefix.
            elif package and (docs + "/" + document).replace("-", "\\-") not in source:
                fault(f"the manual page does not cite {docs}/{document}")
        # What man and mandb read of it: the page renders, and its NAME line is indexable.
        if shutil.which("man") and shutil.which("lexgrog"):
            result = run(["man", "-l", manual], env=dict(os.environ, MANWIDTH="80"))
            # Bold and underline come as overstrikes when the output is no terminal.
            if result.returncode != 0 or "SEE ALSO" not in re.sub(".\b", "", result.stdout):
                fault("man -l: " + result.stdout.strip()[:200])
            result = run(["lexgrog", manual])
            if result.returncode != 0 or "vexlo - " not in result.stdout:
                fault("lexgrog: " + result.stdout.strip())

    # Completions where each shell looks for them, and each parses.
    zsh_dir = "vendor-completions" if prefix == "/usr" else "site-functions"
    completions = [
        ("bash", os.path.join(share, "bash-completion", "completions", "vexlo"), ["bash", "-n"]),
        ("zsh", os.path.join(share, "zsh", zsh_dir, "_vexlo"), ["zsh", "-n"]),
        ("fish", os.path.join(share, "fish", "vendor_completions.d", "vexlo.fish"), ["fish", "--no-execute"]),
    ]
    for shell, path, parse in completions:
        if not os.path.isfile(path):
            fault(f"no {shell} completion at {path}")
        elif shutil.which(shell):
            result = run(parse + [path])
            if result.returncode != 0:
                fault(f"the {shell} completion does not parse: {result.stdout.strip()}")
        else:
            fault(f"{shell} is not installed (scripts/setup installs it)")


def main():
    parser = argparse.ArgumentParser()
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--install", metavar="BUILD_DIR")
    group.add_argument("--deb", metavar="PACKAGE")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        if arguments.install:
            # A space in the prefix: the launchers must quote the program's path.
            prefix = os.path.join(scratch, "install prefix")
            result = run(["cmake", "--install", arguments.install, "--prefix", prefix])
            if result.returncode != 0:
                print("cmake --install failed:\n" + result.stdout)
                return 1
            check("", prefix, package=False)
        else:
            result = run(["dpkg-deb", "--field", arguments.deb, "Depends"])
            depends = result.stdout
            if result.returncode != 0 or "libqt6core6" not in depends or "libc6" not in depends:
                fault("the package's dependencies do not come from its libraries: " + depends.strip())
            root = os.path.join(scratch, "root")
            result = run(["dpkg", "-x", arguments.deb, root])
            if result.returncode != 0:
                print("dpkg -x failed:\n" + result.stdout)
                return 1
            check(root, "/usr", package=True)

    for message in faults:
        print(message)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
