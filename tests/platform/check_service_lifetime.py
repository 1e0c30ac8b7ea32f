#!/usr/bin/env python3
"""The bus-started service ends with its bus.

    check_service_lifetime.py VEXLO

Starts a session bus of its own that can activate VEXLO as io.vexlo.Vexlo, wakes the service with
a desktop search, ends the bus as a logout does, and expects the service gone within seconds.
Exits 1 with one line when it is not.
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


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        home = os.path.join(scratch, "home")
        services = os.path.join(scratch, "services")
        os.makedirs(home)
        os.makedirs(services)
        # Port 9 on loopback refuses at once: the service never reaches beyond this machine.
        with open(os.path.join(services, APP_ID + ".service"), "w", encoding="utf-8") as service:
            service.write(f"[D-BUS Service]\nName={APP_ID}\n"
                          f"Exec={program} --service http://127.0.0.1:9 --gapplication-service\n")
        config = os.path.join(scratch, "bus.conf")
        with open(config, "w", encoding="utf-8") as bus:
            bus.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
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
            subprocess.run(["gdbus", "call", "--session", "--dest", APP_ID, "--object-path",
                            "/io/vexlo/Vexlo/SearchProvider", "--method",
                            "org.gnome.Shell.SearchProvider2.GetInitialResultSet", "['cve']"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment, timeout=30, text=True)
            owner = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                    "--object-path", "/org/freedesktop/DBus", "--method",
                                    "org.freedesktop.DBus.GetConnectionUnixProcessID", APP_ID],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=environment)
            if owner.returncode != 0:
                print("the bus did not start the service: " + owner.stdout.strip())
                return 1
            service_pid = int(owner.stdout.strip().strip("(),").split()[-1])
        finally:
            os.kill(bus_pid, signal.SIGTERM)
        deadline = time.monotonic() + 5
        while alive(service_pid) and time.monotonic() < deadline:
            time.sleep(0.1)
        if alive(service_pid):
            os.kill(service_pid, signal.SIGKILL)
            print("the service outlived its bus by more than 5 s")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
