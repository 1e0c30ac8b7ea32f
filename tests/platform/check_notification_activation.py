#!/usr/bin/python3
"""Alerts on a GNOME-like desktop, clicked after the check that posted them has ended.

    check_notification_activation.py VEXLO VEXLO_SIM SERVICE_TEMPLATE

A session bus of its own activates io.vexlo.Vexlo from a service file written from the
package's template (SERVICE_TEMPLATE, the program's path put in), as an installed one would;
python-dbusmock plays GNOME's org.gtk.Notifications beside a freedesktop notification server.
`vexlo check` posts three known-exploited CVEs and ends at once; then, with no vexlo process
on the bus, the shell's clicks (ActivateAction) start vexlo and Save stores one CVE, Mute
silences another and Open shows the third in the window (on an Xvfb display). Exits 1 with one
line per fault, 77 when a tool is missing.
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

APP_ID = "io.vexlo.Vexlo"
APP_PATH = "/io/vexlo/Vexlo"
IDS = ["CVE-2025-0001", "CVE-2025-1234", "CVE-2025-0003"]
SKIP = 77

try:
    import dbus
except ImportError:
    print("python3-dbus is not installed (scripts/setup installs it)")
    sys.exit(SKIP)


def item(cve, title, signals):
    return {"cve_id": cve, "title": title, "severity": "critical", "in_kev": True, "signals_24h": signals,
            "recent": 40, "baseline": 100, "trend": 0, "is_new": False, "hourly": [i % 7 for i in range(48)],
            "cvss": 9.8}


def pulse():
    now = time.time()
    stamp = lambda t: time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(t))
    return {"as_of": stamp(now), "recent_hours": 6, "from_yesterday": False,
            "series": [{"t": stamp(now - 3600 * h), "total": 100} for h in range(47, -1, -1)],
            "items": [item(IDS[0], "Mail gateway takeover", 900), item(IDS[1], "Parser overflow", 204),
                      item(IDS[2], "Router login bypass", 150)],
            "tvi": [], "tvi_events": []}


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


class Session:
    """Every process this check starts, stopped by its own PID at the end."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []
        self.pids = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for pid in self.pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def start_display(session):
    read, write = os.pipe()
    session.start(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "1280x900x24"],
                  pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return ":" + number


def start_simulator(session, simulator):
    port_file = os.path.join(session.scratch, "port")
    session.start([simulator, "--port", "0", "--port-file", port_file, "--speed", "0"])
    port = wait_for(lambda: os.path.exists(port_file) and open(port_file, encoding="ascii").read().strip(), 10)
    if not port:
        raise RuntimeError("the simulator did not start")
    url = f"http://127.0.0.1:{int(port)}"
    request = urllib.request.Request(url + "/_sim/fixture/pulse", data=json.dumps(pulse()).encode(), method="POST")
    urllib.request.urlopen(request, timeout=10).read()
    return url


def start_bus(session, program, template, environment):
    services = os.path.join(session.scratch, "services")
    os.makedirs(services)
    with open(template, encoding="utf-8") as source:
        text = source.read().replace("@VEXLO_EXEC@", program)
    with open(os.path.join(services, APP_ID + ".service"), "w", encoding="utf-8") as service:
        service.write(text)
    config = os.path.join(session.scratch, "bus.conf")
    with open(config, "w", encoding="utf-8") as bus:
        # No DOCTYPE: it would name an outside address, and the daemon needs none.
        bus.write(f"""<busconfig>
  <type>session</type>
  <listen>unix:dir={session.scratch}</listen>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    # What the bus starts inherits this environment: the private home, display and service.
    daemon = subprocess.run(["dbus-daemon", f"--config-file={config}", "--fork", "--print-address=1",
                             "--print-pid=1"], stdout=subprocess.PIPE, text=True, check=True, env=environment)
    address, pid = daemon.stdout.split()[:2]
    session.pids.append(int(pid))
    return address


def owner_pid(bus):
    daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"), "org.freedesktop.DBus")
    return int(daemon.GetConnectionUnixProcessID(APP_ID))


def mock(session, environment, bus, name, *arguments):
    session.start(["/usr/bin/python3", "-m", "dbusmock", *arguments], env=environment)
    if not wait_for(lambda: bus.name_has_owner(name), 15):
        raise RuntimeError(f"the mock {name} did not start")


def check(program, simulator, template):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        session = Session(scratch)
        try:
            faults = run(session, program, simulator, template)
        finally:
            session.stop()
    return faults


def run(session, program, simulator, template):
    faults = []
    home = os.path.join(session.scratch, "home")
    for folder in ("config", "state", "cache", "data", "run"):
        os.makedirs(os.path.join(home, folder))
    os.chmod(os.path.join(home, "run"), 0o700)
    with open(os.path.join(home, "config", "vexlo.conf"), "w", encoding="utf-8") as conf:
        conf.write("[General]\nalertSaved=false\nalertKEV=true\nalertTop=false\nnotificationConsent=allowed\n")
    service_url = start_simulator(session, simulator)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_STATE_HOME=os.path.join(home, "state"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=os.path.join(home, "run"),
                       XDG_CONFIG_DIRS=os.path.join(home, "etc"), VEXLO_SERVICE_URL=service_url,
                       DISPLAY=start_display(session), QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
    for name in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"):
        environment.pop(name, None)
    environment["DBUS_SESSION_BUS_ADDRESS"] = start_bus(session, program, template, environment)
    bus = dbus.bus.BusConnection(environment["DBUS_SESSION_BUS_ADDRESS"])

    mock(session, environment, bus, "org.freedesktop.Notifications", "--template", "notification_daemon")
    mock(session, environment, bus, "org.gtk.Notifications", "org.gtk.Notifications", "/org/gtk/Notifications",
         "org.gtk.Notifications")
    gtk = dbus.Interface(bus.get_object("org.gtk.Notifications", "/org/gtk/Notifications"),
                         "org.freedesktop.DBus.Mock")
    gtk.AddMethod("org.gtk.Notifications", "AddNotification", "ssa{sv}", "", "")
    freedesktop = dbus.Interface(bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                                 "org.freedesktop.DBus.Mock")

    # The check posts and ends: nothing can click through it here, so it has nothing to wait for.
    started = time.monotonic()
    result = subprocess.run([program, "check"], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, timeout=120)
    if result.returncode != 0:
        faults.append(f"vexlo check exited {result.returncode}: {result.stdout.strip()}")
    if time.monotonic() - started > 30:
        faults.append(f"vexlo check took {time.monotonic() - started:.0f} s: it waited for clicks")
    if freedesktop.GetMethodCalls("Notify"):
        faults.append("alerts went to the freedesktop server while GNOME's ran")
    posted = {}
    for _, (application, identifier, notification) in gtk.GetMethodCalls("AddNotification"):
        if str(application) != APP_ID:
            faults.append(f"a notification for the application id {application}")
        cve = str(notification.get("default-action-target", ""))
        buttons = [(str(b["label"]), str(b["action"]), str(b["target"])) for b in notification.get("buttons", [])]
        if str(notification.get("default-action", "")) != "app.open":
            faults.append(f"{identifier}: the default action is {notification.get('default-action')}")
        if buttons != [("Open", "app.open", cve), ("Save", "app.save", cve), ("Mute", "app.mute", cve)]:
            faults.append(f"{identifier}: the buttons are {buttons}")
        if cve not in str(notification.get("title", "")) + str(notification.get("body", "")):
            faults.append(f"{identifier}: the text does not name {cve}")
        posted[cve] = identifier
    if sorted(posted) != sorted(IDS):
        faults.append(f"alerts for {sorted(posted)}, not for {sorted(IDS)}")
        return faults

    if bus.name_has_owner(APP_ID):
        faults.append("something of vexlo still holds the bus name after the check")
        return faults
    def click(action, cve):
        # Every click finds nothing of vexlo on the bus, as after the check ended or the
        # service that took the last click quit: the bus starts vexlo for it.
        if bus.name_has_owner(APP_ID):
            os.kill(owner_pid(bus), signal.SIGTERM)
            if not wait_for(lambda: not bus.name_has_owner(APP_ID), 10):
                faults.append(f"before {action}: the service did not end")
                return False
        try:
            # Sent to the name, as the shell sends it: the bus starts the service for the call.
            bus.call_blocking(APP_ID, APP_PATH, "org.freedesktop.Application", "ActivateAction", "sava{sv}",
                              (action, [cve], {}), timeout=60)
        except dbus.DBusException as error:
            faults.append(f"{action} {cve}: {error.get_dbus_name()}: {error.get_dbus_message()}")
            return False
        if bus.name_has_owner(APP_ID):
            session.pids.append(owner_pid(bus))
        return True

    def conf_text():
        with open(os.path.join(home, "config", "vexlo.conf"), encoding="utf-8") as conf:
            return conf.read()

    def muted():
        try:
            with open(os.path.join(home, "state", "vexlo", "state"), encoding="utf-8") as state:
                return sorted(json.load(state).get("muted", {}))
        except (OSError, ValueError):
            return []

    if click("save", IDS[0]) and not wait_for(lambda: IDS[0] in conf_text(), 10):
        faults.append("Save did not store the CVE")
    if click("mute", IDS[1]) and wait_for(muted, 10) != [IDS[1]]:
        faults.append(f"Mute silenced {muted()}, not {IDS[1]}")
    if IDS[1] in conf_text():
        faults.append("Mute saved the CVE")

    # Open brings the window up on the CVE; the window takes the name over from the service.
    def shown():
        try:
            activity = bus.call_blocking(APP_ID, APP_PATH, "org.freedesktop.DBus.Properties", "Get", "ss",
                                         ("io.vexlo.Vexlo.Application", "CurrentActivity"), timeout=5)
            return str(activity.get("title", "")) == IDS[2]
        except dbus.DBusException:
            return False

    if click("open", IDS[2]):
        if not wait_for(shown, 30):
            faults.append("Open did not show the CVE in a window")
        if bus.name_has_owner(APP_ID):
            session.pids.append(owner_pid(bus))
    return faults


def main():
    for tool in ("Xvfb", "dbus-daemon"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            print(f"{tool} is not installed (scripts/setup installs it)")
            return SKIP
    faults = check(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
    for message in faults:
        print(message)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
