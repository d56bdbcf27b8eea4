"""Makes a Windows icon file of PNG images, one per size, as Windows Vista and later read them:
make_icon.py OUT.ico IMAGE.png..."""

import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        raise SystemExit(f"make_icon: not a PNG image")
    return struct.unpack(">II", png[16:24])


def main(out, paths):
    images = []
    for path in paths:
        with open(path, "rb") as f:
            png = f.read()
        width, height = size_of(png)
        if width > 256 or height > 256:
            raise SystemExit(f"make_icon: {path} is larger than 256 pixels")
        images.append((width, height, png))
    images.sort(key=lambda image: image[0])
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for width, height, png in images:
        # 256 is written as 0; one plane, 32 bits a pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png),
                               offset + len(data))
        data += png
    with open(out, "wb") as f:
        f.write(header + entries + data)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit("usage: make_icon.py OUT.ico IMAGE.png...")
    main(sys.argv[1], sys.argv[2:])
