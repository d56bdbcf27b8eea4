"""Packs files into a zip that is the same bytes whenever the files are: make_zip.py OUT.zip
FILE=NAME..., each file stored under its name in the zip, with a fixed date."""

import sys
import zipfile


def main(out, pairs):
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for pair in pairs:
            path, name = pair.split("=", 1)
            with open(path, "rb") as f:
                data = f.read()
            entry = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, data, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    if len(sys.argv) < 3 or any("=" not in pair for pair in sys.argv[2:]):
        raise SystemExit("usage: make_zip.py OUT.zip FILE=NAME...")
    main(sys.argv[1], sys.argv[2:])
