"""The running game's window carries the installed icon in every installed size, pixel for pixel,
and the window class that the desktop entry names, so that desktops match window and entry.
window_shows_icon.py OUT (the folder where build_deb.sh unpacked the package)"""

import glob
import os
import subprocess
import sys
import time

from running_game import running_game

ICON_TIMEOUT_S = 10


def png_argb(path):
    """The PNG's pixels as 0xAARRGGBB values, row by row."""
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2] for i in range(0, len(rgba), 4)]


def icons_of(value):
    """_NET_WM_ICON is width, height and the pixels of each image, one after another."""
    icons, i = {}, 0
    while i + 2 <= len(value):
        width, height = value[i], value[i + 1]
        icons[(width, height)] = list(value[i + 2:i + 2 + width * height])
        i += 2 + width * height
    return icons


def premultiplied(argb):
    alpha = argb >> 24
    return [alpha] + [(argb >> shift & 0xFF) * alpha // 255 for shift in (16, 8, 0)]


def same_pixels(shown, drawn):
    # Qt keeps icons premultiplied, so the colour of a translucent pixel comes back rounded.
    return len(shown) == len(drawn) and all(
        abs(a - b) <= 1 for s, d in zip(shown, drawn) for a, b in zip(premultiplied(s), premultiplied(d)))


def desktop_key(entry, key):
    with open(entry) as f:
        for line in f:
            if line.startswith(key + "="):
                return line.strip().split("=", 1)[1]
    return None


def main(out):
    usr = os.path.join(out, "root", "usr")
    executable = os.path.join(usr, "games", "quandrela")
    entry, = glob.glob(os.path.join(usr, "share", "applications", "*.desktop"))
    hicolor = os.path.join(usr, "share", "icons", "hicolor")
    failures = []
    icon_name = desktop_key(entry, "Icon")
    pngs = sorted(glob.glob(os.path.join(hicolor, "*x*", "apps", icon_name + ".png")))
    if not pngs:
        failures.append(f"no PNG of {icon_name} under {hicolor}")
    with running_game(executable) as game:
        # The toolkit may set the icon a moment after it has shown the window.
        deadline = time.monotonic() + ICON_TIMEOUT_S
        while not game.property("_NET_WM_ICON") and time.monotonic() < deadline:
            time.sleep(0.1)
        icons = icons_of(game.property("_NET_WM_ICON") or [])
        wm_class = game.window.get_wm_class()
    for png in pngs:
        width, height = map(int, os.path.basename(os.path.dirname(os.path.dirname(png))).split("x"))
        if (width, height) not in icons:
            failures.append(f"the window carries no {width}x{height} icon (it has {sorted(icons)})")
        elif not same_pixels(icons[(width, height)], png_argb(png)):
            failures.append(f"the window's {width}x{height} icon is not {png}")
    wanted_class = desktop_key(entry, "StartupWMClass")
    if wm_class is None or wanted_class not in wm_class:
        failures.append(f"the window's class is {wm_class}, the entry names {wanted_class}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"the window carries {icon_name} in {len(pngs)} sizes and the class {wanted_class}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
