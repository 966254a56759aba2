#!/usr/bin/python3
"""A virtual X display of its own for a command: x_display.py COMMAND...

Starts an Xvfb that picks a free display number itself and reports it
(-displayfd), runs the command with DISPLAY set to it, then ends the server
and waits until it has gone. xvfb-run -a instead guesses a free number from
the lock files in /tmp and does not wait for its server to end, so that a
run started right after another can find its display gone or taken.

The server never resets: by default an X server resets each time its last
client leaves, and a client that connects meanwhile (the program, just
after a helper such as xdotool or the accessibility bus launcher left) is
refused.
"""

import os
import subprocess
import sys


def start_x_server():
    """An Xvfb on a free display, and the display's name (":N")."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write,), stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as report:
        number = report.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


def stop_x_server(server):
    if server.poll() is None:
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display)
    env.pop("XAUTHORITY", None)
    try:
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        stop_x_server(server)


if __name__ == "__main__":
    sys.exit(main())
