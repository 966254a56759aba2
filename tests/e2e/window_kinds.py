#!/usr/bin/python3
"""Each window's kind as a window manager reads it, under openbox.

A second start (the store exists): the prompt, then from its File menu the
about window; a click on the part of the prompt that the about window leaves
free keeps the about window above the prompt, and so does the unlock, which
brings the main window up. Then, from the main window's File menu, the
preferences and change-password windows. For each window, read from the X
server: the size hints (WM_NORMAL_HINTS), the Motif hints the program sets
and the actions openbox offers (_NET_WM_ALLOWED_ACTIONS). The prompt, the
about, preferences and change-password windows have one size (minimum and
maximum alike, the size they show at) and openbox offers neither resizing nor
maximising; the main window resizes. Only the prompt asks for no close box,
and no window asks for a maximise button. (openbox keeps a close box and a
resizeable window's maximise whatever the Motif hints ask; other window
managers follow them.)

Usage: window_kinds.py PATH/TO/kavro2
Needs an X server in DISPLAY and a D-Bus session bus, as first_run.py does;
starts openbox on that display itself.
"""

import base64
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import (Failure, Program, WindowManager, close_box, extents,
                     focus, key, name, run_session, type_text, x_window_of)
from first_run import PROMPT_TITLE, prompts
from main_road import lock_button, main_window
from prompt_menu_and_keyboard import choose, wait_gone, window_titled

ABOUT_TITLE = "Kavro2"
UNTITLED = "Untitled"
PASSWORD = "7294"

MWM_FUNC_ALL, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x01, 0x10, 0x20
MWM_DECOR_MAXIMIZE = 0x40


def about_windows(program):
    """The about window shares the main window's title; it has no lock
    button."""
    return [w for w in program.windows() if name(w) == ABOUT_TITLE
            and not lock_button(w, "Lock") and not lock_button(w, "Unlock")]


def about_window(program):
    return program.wait_for("the about window",
                            lambda: (about_windows(program) or [None])[0])


def prepare(config):
    config.mkdir(exist_ok=True)
    pswd = base64.b64encode(PASSWORD.encode())
    (config / "Kavro2.prefs").write_bytes(
        b"30\t40\t700\t500\r250\rpswd\tyes\tyes\r" + pswd + b"\r")


def xprop(wid, *names):
    return subprocess.run(["xprop", "-id", wid, *names], capture_output=True,
                          text=True, check=True).stdout


def size_hints(wid):
    """(minimum, maximum) as (width, height) pairs; None where not given."""
    text = xprop(wid, "WM_NORMAL_HINTS")

    def size(kind):
        m = re.search(rf"program specified {kind} size: (\d+) by (\d+)", text)
        return (int(m.group(1)), int(m.group(2))) if m else None
    return size("minimum"), size("maximum")


def allowed_actions(wid):
    text = xprop(wid, "_NET_WM_ALLOWED_ACTIONS")
    return set(re.findall(r"_NET_WM_ACTION_(\w+)", text))


def motif(wid):
    """(functions, decorations) the program asks for; functions None when it
    leaves them to the window manager."""
    text = xprop(wid, "_MOTIF_WM_HINTS")
    m = re.search(r"= (.*)", text)
    if not m:
        raise Failure(f"window {wid} has no Motif hints")
    flags, functions, decorations = (int(v, 16) for v in
                                     m.group(1).split(",")[:3])
    return (functions if flags & 1 else None), decorations


def shown_size(wid):
    geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                         capture_output=True, text=True, check=True).stdout
    g = dict(line.split("=", 1) for line in geo.split() if "=" in line)
    return int(g["WIDTH"]), int(g["HEIGHT"])


def check_kind(program, window, what, resizeable, close_box_asked):
    """The window's kind as the X server holds it; openbox needs a moment to
    set its allowed actions once the window maps."""
    wid = x_window_of(program, window)
    program.wait_for(f"openbox's actions for the {what}",
                     lambda: allowed_actions(wid))
    minimum, maximum = size_hints(wid)
    actions = allowed_actions(wid)
    functions, decorations = motif(wid)
    problems = []
    if resizeable:
        if "RESIZE" not in actions:
            problems.append(f"cannot be resized (actions {sorted(actions)})")
        if minimum and maximum and minimum == maximum:
            problems.append(f"has one size {minimum} in its size hints")
    else:
        size = shown_size(wid)
        if minimum != size or maximum != size:
            problems.append(f"shows at {size} but its size hints give "
                            f"minimum {minimum}, maximum {maximum}")
        offered = actions & {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
        if offered:
            problems.append(f"is offered {sorted(offered)}")
    if functions is not None and functions & MWM_FUNC_ALL:
        problems.append("leaves every function to the window manager")
    if functions is not None and functions & MWM_FUNC_MAXIMIZE:
        problems.append("asks for maximising")
    if decorations & MWM_DECOR_MAXIMIZE:
        problems.append("asks for a maximise button")
    asks_close = functions is None or bool(functions & MWM_FUNC_CLOSE)
    if asks_close != close_box_asked:
        problems.append("asks for a close box" if asks_close
                        else "asks for no close box")
    if problems:
        raise Failure(f"the {what} " + "; ".join(problems))


def stacking():
    """The managed windows, bottom to top, as openbox stacks them."""
    text = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"],
                          capture_output=True, text=True, check=True).stdout
    ids = text.split("#", 1)[1] if "#" in text else ""
    return [int(v, 16) for v in ids.split(",") if v.strip()]


def above(program, upper, lower, names, after):
    """upper stands above lower (waiting a little for openbox to restack);
    names says which they are."""
    up, low = (int(x_window_of(program, w)) for w in (upper, lower))

    def in_order():
        order = stacking()
        return up in order and low in order and \
            order.index(up) > order.index(low)
    deadline = time.monotonic() + 10
    while not in_order():
        if time.monotonic() > deadline:
            raise Failure(f"after {after}, the {names[0]} is behind the "
                          f"{names[1]}")
        time.sleep(0.2)


def click_free_part(prompt, about):
    """A click on the prompt where the about window, centred over it, leaves
    it free: its left edge, half way down."""
    p, a = extents(prompt), extents(about)
    x = p.x + 4
    if a.x <= x:
        raise Failure("the about window covers the prompt's left edge")
    subprocess.run(["xdotool", "mousemove", "--sync", str(x),
                    str(p.y + p.height // 2), "click", "1"],
                   check=True, timeout=10)


def session(program):
    prompt = program.wait_for("password prompt", lambda: prompts(program))[0]
    check_kind(program, prompt, "prompt", resizeable=False,
               close_box_asked=False)

    choose(program, prompt, "File", "About Kavro")
    about = about_window(program)
    check_kind(program, about, "about window", resizeable=False,
               close_box_asked=True)
    click_free_part(prompt, about)
    time.sleep(0.5)
    above(program, about, prompt, ("about window", "prompt"),
          "a click on the prompt")

    focus(program, prompt)
    type_text(PASSWORD)
    key("Return")
    window = program.wait_for("the unlocked main window",
                              lambda: main_window(program, "Lock"))
    if program.window(PROMPT_TITLE):
        raise Failure("the prompt stays open after the right password")
    about = about_window(program)
    time.sleep(0.5)
    above(program, about, window, ("about window", "main window"),
          "the unlock")
    check_kind(program, window, "main window", resizeable=True,
               close_box_asked=True)
    focus(program, about)
    key("x")
    program.wait_for("the about window to close on a key",
                     lambda: not about_windows(program))

    for item, what in (("Preferences...", "preferences window"),
                       ("Change password...", "change-password window")):
        choose(program, window, "File", item)
        opened = window_titled(program, UNTITLED)
        check_kind(program, opened, what, resizeable=False,
                   close_box_asked=True)
        close_box(program, opened)
        wait_gone(program, UNTITLED, f"the {what} to close")

    close_box(program, window)
    status = program.wait_for_exit("after its main window closed")
    if status != 0:
        raise Failure(f"the program ended with status {status}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    with WindowManager(), \
            tempfile.TemporaryDirectory(prefix="kavro-e2e-") as tmp:
        run_session("window kinds", Program(exe, Path(tmp), prepare), session)
    print("window kinds: each window's size hints, Motif hints and the "
          "actions openbox offers are the window's kind; the about window "
          "stays above the prompt after a click on it and after the unlock")
    return 0


if __name__ == "__main__":
    sys.exit(main())
