#!/usr/bin/env python3
"""The operator's road through the real console window, as a screen reader
and a person's mouse and keyboard meet it.

Under Xvfb with a private D-Bus session and the accessibility bus, the
console is found through AT-SPI and driven with real X events (xdotool):
the first start, a new group with a layout, two clients on dsp-sim players,
a time slot, a video, a picture and a message imported through the library's
menu and file dialog and dragged onto the play-lists, Save, Update to the
group, every player's files checked against the workspace byte for byte, and
an instant message sent. A screenshot is taken at each step; a failure names
the step and the texts of the windows it saw.

Usage: operatorroad.py --halyard PATH --dsp-sim PATH --out DIR
Exits 77 (skipped) with a line saying so when no display server can start.
"""

import argparse
import contextlib
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
PASSWORD = "road-secret-7"
GROUP = "Road"


def say(text):
    print(text, flush=True)


def skip(reason):
    say("SKIPPED: " + reason)
    sys.exit(SKIP)


class RoadFailure(Exception):
    pass


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_display(workdir):
    """An Xvfb of its own on a display number it picks; None when it cannot start."""
    if shutil.which("Xvfb") is None:
        return None, None
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x900x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(workdir, "xvfb.log"), "w"), start_new_session=True)
    except OSError:
        return None, None
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    os.set_blocking(read_end, False)
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        if server.poll() is not None:
            break
        try:
            chunk = os.read(read_end, 32)
            if not chunk:
                break
            number += chunk
        except BlockingIOError:
            time.sleep(0.05)
    os.close(read_end)
    if not number.strip():
        stop(server)
        return None, None
    return server, ":" + number.decode().strip()


def stop(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except (ProcessLookupError, PermissionError):
        process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait(5)


class Road:
    def __init__(self, args, workdir, display):
        self.args = args
        self.workdir = workdir
        self.display = display
        self.out = args.out
        self.step_name = "start"
        self.shot = 0
        self.processes = []
        self.home = os.path.join(workdir, "home")
        self.media = os.path.join(workdir, "media")
        os.makedirs(self.home)
        os.makedirs(self.media)
        # The console runs once per user: a runtime folder of its own keeps its
        # lock apart from any other console on the machine.
        self.env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=os.path.join(workdir, "runtime"), LC_ALL="C.UTF-8")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.pyatspi = None
        self.console = None

    # --- processes ---------------------------------------------------------

    def spawn(self, command, log):
        with open(os.path.join(self.workdir, log), "w") as out:
            process = subprocess.Popen(command, env=self.env, stdout=out,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            stop(process)

    def start_bus(self):
        launcher = None
        for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
            if os.access(path, os.X_OK):
                launcher = path
        if launcher is None:
            raise RoadFailure("at-spi-bus-launcher not found (package at-spi2-core)")
        self.spawn([launcher, "--launch-immediately"], "at-spi-bus.log")
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR")})
        try:
            import pyatspi  # after the bus is up: it connects when first used
        except ImportError:
            raise RoadFailure("pyatspi not found (package python3-pyatspi)")
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        # Popup menus are no children of the application: they are met through
        # the events of their showing, as a screen reader meets them.
        self.popups = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRoleName() in ("menu", "popup menu"):
                self.popups.append(event.source)
                del self.popups[:-5]
        except Exception:
            pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def start_player(self, index):
        content = os.path.join(self.workdir, "player%d" % index)
        os.makedirs(content)
        # Each on a loopback address of its own, as players have theirs.
        address = "127.0.0.%d" % (index + 1)
        process = subprocess.Popen([self.args.dsp_sim, "--address", address, "--port", "0",
                                    "--content", content],
                                   env=self.env, stdout=subprocess.PIPE,
                                   stderr=open(os.path.join(self.workdir, "player%d.log" % index), "w"),
                                   start_new_session=True, text=True)
        self.processes.append(process)
        line = process.stdout.readline().strip()
        if not line.isdigit():
            raise RoadFailure("dsp-sim gave no port")
        return address, int(line), content

    # --- what the operator looks at ------------------------------------------

    def screenshot(self, name):
        self.shot += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.shot, name))
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=False)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "halyard":
                return app
        return None

    def windows(self):
        app = self.application()
        if app is None:
            return []
        found = []
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and self.showing(window):
                found.append(window)
        return found

    def showing(self, node):
        try:
            return node.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def walk(self, node, depth=0):
        if node is None or depth > 40:
            return
        yield node
        try:
            role = node.getRole()
            count = node.childCount
        except Exception:
            return
        # The rows of a big list are looked at only where asked for.
        if role in (self.pyatspi.ROLE_TABLE, self.pyatspi.ROLE_TREE_TABLE) and count > 200:
            return
        for i in range(count):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                continue
            yield from self.walk(child, depth + 1)

    def texts(self):
        """Titles and labels of every window shown, for a failure's report."""
        lines = []
        app = self.application()
        for i in range(app.childCount if app is not None else 0):
            child = app.getChildAtIndex(i)
            lines.append("top-level [%s] %r%s" % (child.getRoleName(), child.name,
                                                   "" if self.showing(child) else " (not showing)"))
        for window in self.windows():
            lines.append("window [%s] %r" % (window.getRoleName(), window.name))
            for node in self.walk(window):
                try:
                    if node.getRole() in (self.pyatspi.ROLE_LABEL, self.pyatspi.ROLE_STATUS_BAR) \
                            and node.name and self.showing(node):
                        lines.append("   label %r" % node.name)
                except Exception:
                    pass
        return lines

    def wait(self, what, find, timeout=20.0):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                found = find()
            except Exception:
                found = None
            if found:
                return found
            if self.console is not None and self.console.poll() is not None:
                raise RoadFailure("the console ended (exit code %d) while waiting for %s"
                                  % (self.console.returncode, what))
            if time.monotonic() > deadline:
                raise RoadFailure("timed out waiting for " + what)
            time.sleep(0.1)

    def window(self, title, timeout=20.0, exact=False):
        def find():
            for window in self.windows():
                name = window.name or ""
                if (name == title) if exact else (title in name):
                    return window
            return None
        return self.wait("the window %r" % title, find, timeout)

    def control(self, root, role, name=None, timeout=10.0, showing=True, pick=None):
        def find():
            for node in self.walk(root):
                try:
                    if node.getRoleName() != role:
                        continue
                    if name is not None and node.name != name:
                        continue
                    if showing and not self.showing(node):
                        continue
                    if pick is not None and not pick(node):
                        continue
                    return node
                except Exception:
                    continue
            return None
        return self.wait("%s %r in %r" % (role, name, getattr(root, "name", "?")), find, timeout)

    def message(self, text, timeout=20.0):
        """The message box that says text (a label containing it)."""
        def find():
            for window in self.windows():
                for node in self.walk(window):
                    try:
                        if node.getRoleName() == "label" and text in (node.name or ""):
                            return window
                    except Exception:
                        continue
            return None
        return self.wait("the message %r" % text, find, timeout)

    def answer(self, text, button="OK", timeout=20.0):
        box = self.message(text, timeout)
        self.screenshot("message")
        self.click(self.control(box, "push button", button))
        self.wait("the message %r to close" % text, lambda: not self.has_message(text), 10)

    def has_message(self, text):
        for window in self.windows():
            for node in self.walk(window):
                try:
                    if node.getRoleName() == "label" and text in (node.name or ""):
                        return True
                except Exception:
                    continue
        return False

    # --- the operator's hands ------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env, check=True,
                       timeout=30)

    def move(self, x, y):
        # --sync waits for a move to be seen, and one to where the pointer
        # already is never is.
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env,
                               capture_output=True, text=True, timeout=30).stdout
        if "X=%d\n" % x in where and "Y=%d\n" % y in where:
            return
        self.xdotool("mousemove", "--sync", x, y)

    def centre(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        if box.width <= 0 or box.height <= 0:
            raise RoadFailure("%r has no place on the screen" % node.name)
        return box.x + box.width // 2, box.y + box.height // 2

    def click(self, node, button=1):
        x, y = self.centre(node)
        self.move(x, y)
        self.xdotool("click", button)

    def type_into(self, node, text):
        self.click(node)
        self.wait("the focus in %r" % node.name,
                  lambda: node.getState().contains(self.pyatspi.STATE_FOCUSED), 5)
        self.xdotool("key", "ctrl+a", "BackSpace")
        self.xdotool("type", "--delay", "8", text)
        if node.getRoleName() == "password text":
            # A password field shows its length only.
            held = lambda: node.queryText().characterCount == len(text)
        else:
            held = lambda: self.text_of(node) == text
        self.wait("%r to hold %r" % (node.name, text), held, 5)

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def drag(self, source, target):
        """A drag with the real mouse: press, a few moves, release."""
        (sx, sy), (tx, ty) = self.centre(source), self.centre(target)
        self.move(sx, sy)
        self.xdotool("mousedown", 1)
        time.sleep(0.1)
        # No --sync while the button is down: a drag holds the pointer, and
        # xdotool would wait for the move to be seen.
        for i in range(1, 9):
            self.xdotool("mousemove", sx + (tx - sx) * i // 8, sy + (ty - sy) * i // 8)
            time.sleep(0.05)
        time.sleep(0.1)
        self.xdotool("mouseup", 1)

    @contextlib.contextmanager
    def step(self, name):
        self.step_name = name
        started = time.monotonic()
        yield
        self.screenshot(name.replace(" ", "-").replace("'", ""))
        say("step: %s (%.1f s)" % (name, time.monotonic() - started))

    # --- the road --------------------------------------------------------------

    def make_media(self):
        video = os.path.join(self.media, "clip.mpg")
        picture = os.path.join(self.media, "photo.jpg")
        message = os.path.join(self.media, "welcome.txt")
        for command in (
                ["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "testsrc=duration=2:size=320x240:rate=25", "-f", "lavfi", "-i",
                 "sine=duration=2", "-c:v", "mpeg2video", "-c:a", "ac3", video],
                ["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "testsrc=size=320x240", "-frames:v", "1", picture]):
            subprocess.run(command, check=True, timeout=60, stdout=subprocess.DEVNULL)
        with open(message, "w") as out:
            out.write("Welcome to the road\n")
        return video, picture, message

    def run(self):
        web_port = free_port()
        with open(os.path.join(self.home, "config.ini"), "w", newline="") as out:
            # The players fetch from this machine's loopback address only.
            out.write("[Local]\r\nWEB_PORT=%d\r\n[Server_IP]\r\nServer_IP_MODE=Advanced\r\n"
                      "ServerIP=127.0.0.1\r\n" % web_port)
        video, picture, message = self.make_media()
        players = [self.start_player(i) for i in (1, 2)]
        self.start_bus()
        self.console = self.spawn([self.args.halyard, "--home", self.home], "halyard.log")

        with self.step("first start"):
            first = self.window("Vexodesk: first start", 30)
            self.type_into(self.control(first, "password text", "New password"), PASSWORD)
            self.type_into(self.control(first, "password text", "Confirm password"), PASSWORD)
            self.click(self.control(first, "push button", "OK"))

        main = self.login()

        with self.step("new group"):
            self.click(self.control(main, "push button", "New group"))
            setup = self.dialog_with("Group Name")
            self.type_into(self.control(setup, "text", "Group Name"), GROUP)
            self.click(self.control(setup, "radio button", "Layout 2"))
            self.click(self.control(setup, "push button", "OK"))
            self.wait("the group's program to open",
                      lambda: (main.name or "").startswith(GROUP + "-"), 20)

        for index, (address, port, _) in enumerate(players, start=1):
            with self.step("client %d" % index):
                self.click(self.control(main, "push button", "Add Client"))
                add = self.dialog_with("Connection IP:")
                self.type_into(self.control(add, "text", "Name:"), "Screen%d" % index)
                self.type_into(self.control(add, "text", "Connection IP:"), address)
                self.click(self.control(add, "radio button", "Forwarding Port (Advanced)"))
                port_field = self.control(add, "text", pick=lambda n: self.text_of(n) == "5001")
                self.type_into(port_field, str(port))
                self.click(self.control(add, "push button", "OK"))
                clients = self.control(main, "list", "Clients of the group")
                self.wait("client %d in the list" % index, lambda: clients.childCount >= index, 10)

        with self.step("time slot"):
            timeline = self.named(main, "Schedule timeline")
            self.click(timeline, 3)
            menu = self.wait("the timeline's menu", lambda: self.menu_item("Add"), 10)
            self.click(menu)
            slot = self.window("Time Slot Setting")
            self.click(self.control(slot, "push button", "Ok"))
            video_list = self.control(main, "list", "Video play-list")
            self.wait("the slot's play-lists",
                      lambda: video_list.getState().contains(self.pyatspi.STATE_ENABLED), 10)

        library = self.named(main, "Media library", ("tree", "tree table", "table"))
        for view, path in (("Video", video), ("Pictures", picture), ("Messages", message)):
            with self.step("import " + os.path.basename(path)):
                self.click(self.control(main, "push button", view,
                                        pick=lambda n: self.inside(n, "Media library")))
                self.click(library, 3)
                self.click(self.wait("the library's menu", lambda: self.menu_item("Add"), 10))
                chooser = self.wait("the file dialog", self.file_dialog, 20)
                field = self.control(chooser, "text", pick=lambda n: "name" in (n.name or "").lower())
                self.type_into(field, path)
                self.key("Return")
                self.wait("the file dialog to close", lambda: self.file_dialog() is None, 20)
                if path == message:
                    # A text message is drawn into its picture first.
                    drawing = self.wait("the text picture dialog", lambda: next(
                        (w for w in self.windows() if self.has(w, "push button", "Set Font")), None))
                    self.screenshot("text-picture")
                    self.click(self.control(drawing, "push button", "Ok"))
                name = os.path.basename(path)
                self.wait("the library row of " + name, lambda: self.rows(library, name), 20)

        for view, list_name in (("Video", "Video play-list"), ("Pictures", "Picture play-list"),
                                ("Messages", "Message play-list")):
            with self.step("drag to the " + list_name):
                self.drop_on(main, library, view, list_name)

        with self.step("save"):
            self.click(self.control(main, "push button", "Save"))
            self.answer("Save OK!")

        with self.step("update to the group"):
            self.publish(main, "The Transfer Completed!")

        with self.step("players hold the workspace's files"):
            for _, port, content in players:
                self.compare(content, ["programs/" + GROUP], ["media_db"])

        with self.step("instant-message mode"):
            mode = self.control(main, "combo box", " Update All")
            self.click(mode)
            self.click(self.wait("the mode list", lambda: self.list_item(" Instant Message"), 10))
            self.answer(" Change to Instant Message Mode ")

        with self.step("send an instant message"):
            self.drop_on(main, library, "Messages", "Message play-list")
            self.publish(main, "Instant Message Transfer Completed!", message_only=True)
            folder = os.path.join(self.home, "programs", GROUP)
            for _, port, content in players:
                for name in ("list_im", "im_orderlist"):
                    mine = os.path.join(folder, name)
                    theirs = os.path.join(content, "programs", GROUP, name)
                    self.wait("player %d's %s" % (port, name),
                              lambda: self.same(mine, theirs), 20)
        say("the operator's road: passed")

    # --- the road's parts ------------------------------------------------------

    def login(self):
        with self.step("login"):
            login = self.window("Password", 30, exact=True)
            field = self.control(login, "password text")
            self.type_into(field, PASSWORD)
            self.click(self.control(login, "push button", "Enter"))
            self.answer("The last time you logged onto the system is")
            main = self.window("Vexodesk-V1.09X", 30)
            return main

    def dialog_with(self, label, timeout=20.0):
        def find():
            for window in self.windows():
                for node in self.walk(window):
                    if node.getRoleName() == "label" and node.name == label and self.showing(node):
                        return window
            return None
        return self.wait("the dialog with %r" % label, find, timeout)

    def named(self, root, name, roles=None):
        return self.wait("%r" % name, lambda: next(
            (n for n in self.walk(root) if n.name == name and self.showing(n) and
             (roles is None or n.getRoleName() in roles)), None), 10)

    def inside(self, node, name):
        parent = node.parent
        while parent is not None:
            if parent.name == name:
                return True
            parent = parent.parent
        return False

    def menu_item(self, name):
        for popup in reversed(self.popups):
            try:
                for node in self.walk(popup):
                    if node.getRoleName() == "menu item" and \
                            (node.name or "").replace("&", "") == name and self.showing(node):
                        return node
            except Exception:
                continue  # a menu gone since
        return None

    def list_item(self, name):
        for window in self.windows():
            for node in self.walk(window):
                if node.getRoleName() in ("list item", "menu item") and node.name == name \
                        and self.showing(node):
                    return node
        return None

    def file_dialog(self):
        for window in self.windows():
            for node in self.walk(window):
                if node.getRoleName() == "label" and (node.name or "").startswith("File name"):
                    return window
        return None

    def rows(self, library, name=None):
        """The library's cells (those of the row naming name)."""
        cells = []
        for node in self.walk(library):
            if node.getRoleName() in ("table cell", "list item") and self.showing(node) and \
                    node.name and (name is None or node.name == name):
                cells.append(node)
        return cells

    def has(self, root, role, name):
        return any(n.getRoleName() == role and n.name == name for n in self.walk(root))

    def drop_on(self, main, library, view, list_name):
        self.click(self.control(main, "push button", view,
                                pick=lambda n: self.inside(n, "Media library")))
        row = self.wait("a row in the %s view" % view, lambda: self.rows(library), 10)[0]
        target = self.control(main, "list", list_name)
        before = target.childCount
        self.click(row)
        # The press that starts the drag is no double click with the one before.
        time.sleep(0.8)
        self.drag(row, target)
        self.wait("the entry on the " + list_name, lambda: target.childCount > before, 10)

    def publish(self, main, completed, message_only=False):
        self.click(self.control(main, "push button", "Update"))
        transfer = self.window("Vexo Transfer", 30)
        if message_only and not transfer.name.endswith(" -- Message Only"):
            raise RoadFailure("the transfer is not message-only: %r" % transfer.name)
        self.click(self.control(transfer, "radio button", "Network Group"))
        groups = self.control(transfer, "list", "Groups")
        self.click(self.control(groups, "list item", GROUP))
        self.screenshot("transfer")
        self.click(self.control(transfer, "push button", "Transfer"))
        self.answer(completed, timeout=120)
        self.click(self.control(self.window("Vexo Transfer"), "push button", "Close"))
        self.wait("the transfer dialog to close",
                  lambda: not any("Vexo Transfer" in (w.name or "") for w in self.windows()), 20)

    def same(self, a, b):
        try:
            with open(a, "rb") as left, open(b, "rb") as right:
                return left.read() == right.read()
        except OSError:
            return False

    def compare(self, content, folders, media_roots):
        """Every file the player fetched is the workspace's, byte for byte, and
        the program's lists and every medium are there."""
        checked = 0
        for folder in folders + media_roots:
            mine = os.path.join(self.home, folder)
            for root, _, files in os.walk(mine):
                for name in files:
                    if name.startswith("."):
                        continue
                    relative = os.path.relpath(os.path.join(root, name), self.home)
                    theirs = os.path.join(content, relative)
                    # Every medium (the library's indexes stay home), the
                    # program's lists and the slot's own play-lists go.
                    medium = folder in media_roots and os.path.dirname(relative) != folder
                    must = medium or name in (
                        "orderlist", "slist", "list_video", "list_pic", "list_txt",
                        "config.ini", "list_time") or name.startswith(("video0", "pic0", "msg0"))
                    if not os.path.exists(theirs):
                        if must:
                            raise RoadFailure("the player at %s lacks %s" % (content, relative))
                        continue
                    if not self.same(os.path.join(self.home, relative), theirs):
                        raise RoadFailure("the player's %s differs from the workspace's" % relative)
                    checked += 1
        if checked == 0:
            raise RoadFailure("nothing to compare in " + content)
        say("   %s: %d files as in the workspace" % (os.path.basename(content), checked))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--halyard", required=True)
    parser.add_argument("--dsp-sim", required=True, dest="dsp_sim")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    if os.environ.get("VEXO_ROAD_SESSION") != "1":
        # A private D-Bus session of its own; the accessibility bus starts in it.
        # What scripts/packages.txt installs; only a missing display server skips.
        for tool, package in (("dbus-run-session", "dbus"), ("xdotool", "xdotool"),
                              ("import", "imagemagick"), ("ffmpeg", "ffmpeg")):
            if shutil.which(tool) is None:
                say("FAILED: %s not found (package %s)" % (tool, package))
                return 1
        env = dict(os.environ, VEXO_ROAD_SESSION="1")
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable,
                                        os.path.abspath(__file__), *sys.argv[1:]], env)

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    workdir = tempfile.mkdtemp(prefix="road-")
    server, display = start_display(workdir)
    if server is None:
        skip("no display server (Xvfb could not start)")
    road = Road(args, workdir, display)
    started = time.monotonic()
    try:
        road.run()
        say("done in %.0f s; screenshots in %s" % (time.monotonic() - started, args.out))
        return 0
    except Exception as error:  # the step and what the operator saw
        say("FAILED at step %r: %s" % (road.step_name, error))
        try:
            for line in road.texts():
                say("  " + line)
            road.screenshot("failure")
        except Exception as report:
            say("  (no window texts: %s)" % report)
        for log in ("halyard.log",):
            path = os.path.join(workdir, log)
            if os.path.exists(path):
                say("--- " + log)
                with open(path, errors="replace") as text:
                    say(text.read()[-3000:])
        return 1
    finally:
        road.close()
        stop(server)
        if os.environ.get("VEXO_ROAD_KEEP") != "1":
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
