#!/usr/bin/python3
"""What the game's WebAssembly is made of: the bytes of each section, of each group of functions
(the game's, the kit's, the C++ library's, the C library's) and of the largest functions.
wasm_size.py QUANDRELA.wasm [COUNT]

The names come from the module's name section, which a build linked with --profiling-funcs
keeps; the site's own build has none, and its code is the same."""
import collections
import sys

SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
            6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
            12: "data count", 13: "tag"}
# The first prefix a function's name starts with or holds names its group.
GROUPS = [("rules::", "rules"), ("TForm", "ui"), ("kit::web::", "kit, web front end"),
          ("kit::", "kit"), ("quandrela_", "kit, web front end"), ("std::", "C++ library"),
          ("__cxxabiv1", "C++ library"), ("__cxa", "C++ library"), ("operator new", "C++ library"),
          ("operator delete", "C++ library")]


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def name(data, at):
    length, at = uleb(data, at)
    return data[at:at + length].decode(errors="replace"), at + length


def sections(data):
    if data[:4] != b"\0asm":
        sys.exit("not a WebAssembly module")
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = uleb(data, at + 1)
        yield kind, data[at:at + size]
        at += size


def imported_functions(body):
    count, at = uleb(body, 0)
    functions = 0
    for _ in range(count):
        _, at = name(body, at)
        _, at = name(body, at)
        kind = body[at]
        at += 1
        if kind == 0:  # a function: its type
            _, at = uleb(body, at)
            functions += 1
        elif kind == 1:  # a table: its element type and limits
            at = limits(body, at + 1)
        elif kind == 2:  # a memory: its limits
            at = limits(body, at)
        elif kind == 3:  # a global: its type and mutability
            at += 2
        elif kind == 4:  # a tag: its attribute and type
            _, at = uleb(body, at + 1)
    return functions


def limits(body, at):
    flags = body[at]
    _, at = uleb(body, at + 1)
    if flags & 1:
        _, at = uleb(body, at)
    return at


def function_names(body):
    names = {}
    _, at = name(body, 0)
    while at < len(body):
        kind = body[at]
        size, at = uleb(body, at + 1)
        if kind == 1:
            count, sub = uleb(body, at)
            for _ in range(count):
                index, sub = uleb(body, sub)
                names[index], sub = name(body, sub)
        at += size
    return names


def main(path, count):
    data = open(path, "rb").read()
    imports, names, code, sizes = 0, {}, None, collections.Counter()
    for kind, body in sections(data):
        label = SECTIONS.get(kind, str(kind))
        if kind == 0:
            label = "custom: " + name(body, 0)[0]
            if label == "custom: name":
                names = function_names(body)
        elif kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            code = body
        sizes[label] += len(body)
    print("| section | bytes |\n|---|---|")
    for label, size in sizes.most_common():
        print(f"| {label} | {size} |")
    if code is None:
        return
    functions = []
    total, at = uleb(code, 0)
    for index in range(imports, imports + total):
        size, start = uleb(code, at)
        functions.append((start - at + size, names.get(index, f"function {index}")))
        at = start + size
    groups = collections.Counter()
    for size, label in functions:
        groups[next((g for prefix, g in GROUPS if prefix in label), "C library and runtime")] += size
    print("\n| functions of | bytes of code |\n|---|---|")
    for label, size in groups.most_common():
        print(f"| {label} | {size} |")
    print("\n| function | bytes of code |\n|---|---|")
    for size, label in sorted(functions, reverse=True)[:count]:
        print(f"| `{label[:110]}` | {size} |")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: wasm_size.py QUANDRELA.wasm [COUNT]")
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 20)
