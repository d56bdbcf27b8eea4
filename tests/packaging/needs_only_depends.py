"""Everything the running game loads, its libraries, its Qt plug-ins and the window font, comes
from the package's Depends, the packages those pull in or the essential packages that every
Debian system has; so the game starts where only those are installed.
needs_only_depends.py OUT (the folder where build_deb.sh made and unpacked the package)"""

import glob
import os
import re
import subprocess
import sys

from running_game import running_game

# Made at run time on the machine, owned by no package: font caches, shared memory, sockets.
UNOWNED = re.compile(r"^(/var/cache/fontconfig/|/memfd:|/dev/|/tmp/|/run/)")
# Opened by Qt's X11 plug-in only where they are installed, for themed cursors; without them the
# game runs with the server's cursor.
OPTIONAL = re.compile(r"/lib(Xcursor|Xrender)\.so\.")


def dependency_groups(field):
    """'a (>= 1) | b, c' -> [['a', 'b'], ['c']], without versions or architectures."""
    groups = []
    for group in filter(None, (g.strip() for g in field.split(","))):
        groups.append([re.sub(r"\s*\(.*\)|:\w+$", "", alt.strip()) for alt in group.split("|")])
    return groups


def installed_packages():
    """name -> (dependency groups, names it provides), for every installed package."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Abbrev}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    packages, essential = {}, []
    for line in out.splitlines():
        name, status, is_essential, depends, provides = line.split("\t")
        if not status.startswith("ii"):
            continue
        packages[name] = (dependency_groups(depends), {g[0] for g in dependency_groups(provides)})
        if is_essential == "yes":
            essential.append(name)
    return packages, essential


def closure(groups, packages):
    """The packages that installing these groups brings, choosing as apt does: a group already
    met by a chosen package stays met, otherwise its first alternative is taken."""
    chosen, provided = set(), set()
    pending = list(groups)
    while pending:
        group = pending.pop(0)
        if any(alt in chosen or alt in provided for alt in group):
            continue
        first = group[0]
        if first not in packages:
            providers = [name for name, (_, provides) in packages.items() if first in provides]
            first = providers[0] if providers else first
        chosen.add(first)
        if first in packages:
            depends, provides = packages[first]
            provided |= provides
            pending.extend(depends)
    return chosen


def owners(paths):
    """path -> owning package, for the paths some installed package holds."""
    candidates = {}
    for path in paths:
        # With /lib merged into /usr, the package may know the file under the other name.
        for name in {path, path.removeprefix("/usr"), "/usr" + path.removeprefix("/usr")}:
            candidates[name] = path
    out = subprocess.run(["dpkg", "-S", *candidates], capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        holders, _, name = line.partition(": ")
        if name in candidates and not holders.startswith("diversion"):
            found[candidates[name]] = holders.split(",")[0].strip().split(":")[0]
    return found


def mapped_files(pid):
    with open(f"/proc/{pid}/maps") as maps:
        fields = (line.split(maxsplit=5) for line in maps)
        return {f[5].strip() for f in fields if len(f) == 6 and f[5].startswith("/")}


def main(out):
    executable = os.path.join(out, "root", "usr", "games", "quandrela")
    deb, = glob.glob(os.path.join(out, "*.deb"))
    depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], check=True, capture_output=True,
                             text=True).stdout
    packages, essential = installed_packages()
    available = closure(dependency_groups(depends) + [[name] for name in essential], packages)
    with running_game(executable) as game:
        loaded = mapped_files(game.process.pid)
    game_itself = os.path.realpath(executable)
    loaded = {path for path in loaded
              if path != game_itself and not UNOWNED.match(path) and not OPTIONAL.search(path)}
    held = owners(loaded)
    failures = [f"{path} is in no package" for path in sorted(loaded - held.keys())]
    failures += [f"{path} comes from {held[path]}, which the package does not bring"
                 for path in sorted(held) if held[path] not in available]
    fonts = [path for path in held if path.startswith("/usr/share/fonts/")]
    if not fonts:
        failures.append("the game loaded no font")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{len(held)} files loaded, all from the {len(available)} packages the package brings;"
              f" fonts: {', '.join(sorted(fonts))}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
