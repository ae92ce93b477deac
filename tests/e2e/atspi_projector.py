"""Opens the projector full screen from the settings screen on 1920 × 1080 screens with no window
manager, sees it take a whole screen, runs the clock and compares the room's
countdown with the main window's at several moments, switches to the cash game and sees the projector
follow, then closes the projector as a window manager would and sees the settings button follow.
The real windows are driven through their accessibility interface (AT-SPI) and X."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import check, find, find_any, press, report, wait_for, wait_for_app  # noqa: E402


def window(app, title):
    for frame in app:
        if frame is not None and frame.name == title:
            return frame
    return None


def countdown(frame):
    node = find_any(frame, "label", lambda n: n.startswith("countdown "))
    return node.name[len("countdown "):] if node is not None else None


def seconds(text):
    parts = [int(p) for p in text.split(":")]
    total = 0
    for p in parts:
        total = total * 60 + p
    return total


app = wait_for_app()
press(wait_for(lambda: find(app, "page tab", "Настройки")))
press(wait_for(lambda: find_any(app, "push button", "Полный экран")))
press(wait_for(lambda: find_any(app, "push button", "Открыть проектор")))
projector = wait_for(lambda: window(app, "Stackwatch - Projector"), 8)
check(projector is not None, "Открыть проектор opens the room's window")


def projector_geometry():
    """The room's window on the X server: its size, and where it stands."""
    from Xlib import display
    screen = display.Display()

    def windows(node):
        for child in node.query_tree().children:
            yield child
            yield from windows(child)

    for candidate in windows(screen.screen().root):
        try:
            if candidate.get_wm_name() == "Stackwatch - Projector":
                g = candidate.get_geometry()
                origin = candidate.translate_coords(screen.screen().root, 0, 0)
                return (g.width, g.height, -origin.x, -origin.y)
        except Exception:
            continue
    return None


geometry = wait_for(lambda: (lambda g: g if g and g[:2] == (1920, 1080) else None)(projector_geometry()), 5)
print(f"projector geometry {projector_geometry()}")
check(geometry is not None, "full screen without a window manager, it takes the whole 1920 × 1080 screen")
check(wait_for(lambda: find_any(app, "push button", "Закрыть проектор"), 5) is not None,
      "and the button now reads Закрыть проектор")

# The seeded clock has run: resume it on the timer screen.
press(wait_for(lambda: find(app, "page tab", "Таймер")))
resume = wait_for(lambda: find(app, "push button", "Продолжить"))
if resume is not None:
    press(resume)
main = wait_for(lambda: window(app, "Tablemark"))
agreed = 0
for moment in range(4):
    time.sleep(1.3)
    ours = wait_for(lambda: countdown(main), 3)
    room = wait_for(lambda: countdown(projector), 3)
    if ours and room and abs(seconds(ours) - seconds(room)) <= 1:
        agreed += 1
    print(f"main {ours}, projector {room}")
check(agreed == 4, "the projector's countdown follows the main window's within a second")

# The cash game: the room's window shows the session.
press(wait_for(lambda: find(app, "push button", "Кеш")))
confirm = wait_for(lambda: find(app, "push button", "Сменить режим"), 3)
if confirm is not None:
    press(confirm)
check(wait_for(lambda: find_any(projector, "label", lambda n: n.startswith("Час сесії")), 5)
      is not None, "switching to cash shows the cash layout on the projector")

# Closed from the window system (as a window manager's close button does): the settings follow.
def close_like_a_window_manager(title):
    from Xlib import X, display, protocol
    screen = display.Display()
    root = screen.screen().root

    def windows(node):
        for child in node.query_tree().children:
            yield child
            yield from windows(child)

    for candidate in windows(root):
        try:
            name = candidate.get_wm_name()
        except Exception:
            continue
        if name == title:
            protocols = screen.intern_atom("WM_PROTOCOLS")
            delete = screen.intern_atom("WM_DELETE_WINDOW")
            event = protocol.event.ClientMessage(window=candidate, client_type=protocols,
                                                 data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            candidate.send_event(event)
            screen.flush()
            return True
    return False


press(wait_for(lambda: find(app, "page tab", "Настройки")))
check(close_like_a_window_manager("Stackwatch - Projector"), "the projector's window is found")
check(wait_for(lambda: window(app, "Stackwatch - Projector") is None, 5), "it closes")
check(wait_for(lambda: find_any(app, "push button", "Открыть проектор"), 5) is not None,
      "and the settings button reads Открыть проектор again")

sys.exit(report())
