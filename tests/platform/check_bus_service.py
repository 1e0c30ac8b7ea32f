#!/usr/bin/env python3
"""The bus-started service on a fresh profile, and its end with its bus.

    check_bus_service.py VEXLO VEXLO_SIM

Starts the simulator and a session bus of its own that can activate VEXLO as io.vexlo.Vexlo on a
profile that has never fetched; the first desktop search (GNOME Shell's, then KRunner's) wakes
the service and must find CVEs within the providers' time limit. Then it ends the bus as a logout
does and expects the service gone within seconds. Exits 1 with one line per fault.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

APP_ID = "io.vexlo.Vexlo"


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A child of the bus that ended and was not reaped yet is gone for this purpose.
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
            return stat.read().split(") ")[-1][:1] != "Z"
    except OSError:
        return False


def gdbus(environment, *arguments):
    return subprocess.run(["gdbus", "call", "--session", *arguments], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, env=environment, timeout=30)


def start_simulator(simulator, scratch):
    port_file = os.path.join(scratch, "port")
    process = subprocess.Popen([simulator, "--port", "0", "--port-file", port_file, "--speed", "0"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if os.path.exists(port_file) and open(port_file, encoding="ascii").read().strip():
            return process, int(open(port_file, encoding="ascii").read())
        time.sleep(0.05)
    process.kill()
    raise RuntimeError("the simulator did not start")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        simulator, port = start_simulator(os.path.abspath(sys.argv[2]), scratch)
        try:
            faults = check(program, port, scratch)
        finally:
            simulator.terminate()
            simulator.wait()
    for message in faults:
        print(message)
    return 1 if faults else 0


def check(program, port, scratch):
    faults = []
    home = os.path.join(scratch, "home")
    services = os.path.join(scratch, "services")
    os.makedirs(home)
    os.makedirs(services)
    with open(os.path.join(services, APP_ID + ".service"), "w", encoding="utf-8") as service:
        service.write(f"[D-BUS Service]\nName={APP_ID}\n"
                      f"Exec={program} --service http://127.0.0.1:{port} --gapplication-service\n")
    config = os.path.join(scratch, "bus.conf")
    with open(config, "w", encoding="utf-8") as bus:
        # No DOCTYPE: it would name an outside address, and the daemon needs none.
        bus.write(f"""<busconfig>
  <type>session</type>
  <listen>unix:dir={scratch}</listen>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                       XDG_STATE_HOME=os.path.join(home, ".local", "state"))
    daemon = subprocess.run(["dbus-daemon", f"--config-file={config}", "--fork", "--print-address=1",
                             "--print-pid=1"], stdout=subprocess.PIPE, text=True, check=True, env=environment)
    address, bus_pid = daemon.stdout.split()[:2]
    bus_pid = int(bus_pid)
    environment["DBUS_SESSION_BUS_ADDRESS"] = address
    service_pid = None
    try:
        # Every CVE's entry carries its identifier, so "cve" finds the whole list.
        started = time.monotonic()
        gnome = gdbus(environment, "--dest", APP_ID, "--object-path", "/io/vexlo/Vexlo/SearchProvider",
                      "--method", "org.gnome.Shell.SearchProvider2.GetInitialResultSet", "['cve']")
        waited = time.monotonic() - started
        if gnome.returncode != 0 or "CVE-" not in gnome.stdout:
            faults.append("the first GNOME search on a fresh profile found nothing: " + gnome.stdout.strip())
        # Activation (starting the process) comes on top of the provider's own 2 s.
        elif waited > 6:
            faults.append(f"the first GNOME search took {waited:.1f} s")
        runner = gdbus(environment, "--dest", APP_ID, "--object-path", "/io/vexlo/Vexlo/Runner",
                       "--method", "org.kde.krunner1.Match", "cve")
        if runner.returncode != 0 or "CVE-" not in runner.stdout:
            faults.append("the KRunner search after it found nothing: " + runner.stdout.strip())
        owner = gdbus(environment, "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                      "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", APP_ID)
        if owner.returncode != 0:
            faults.append("the bus did not start the service: " + owner.stdout.strip())
            return faults
        service_pid = int(owner.stdout.strip().strip("(),").split()[-1])
    finally:
        os.kill(bus_pid, signal.SIGTERM)
    deadline = time.monotonic() + 5
    while alive(service_pid) and time.monotonic() < deadline:
        time.sleep(0.1)
    if alive(service_pid):
        os.kill(service_pid, signal.SIGKILL)
        faults.append("the service outlived its bus by more than 5 s")
    return faults


if __name__ == "__main__":
    sys.exit(main())
