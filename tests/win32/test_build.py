"""The game built for Windows as a player gets it: one exe that needs no DLL but Windows' own,
its icon, version and manifest in it, and the same bytes from the same sources, however built."""

import os
import re
import subprocess
import tempfile
import unittest
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUILT = os.path.join(ROOT, "build-windows")
# The DLLs that come with every Windows: the kernel, the window manager, GDI, the C runtime, COM,
# and the system's random numbers for the stack protector's canary. Each is one of Windows' known
# DLLs, which Windows loads from its own folder only: one of the same name beside the exe, in a
# Downloads folder, is never loaded.
WINDOWS_OWN = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll",
               "advapi32.dll"}


def objdump(*arguments):
    return subprocess.run(["x86_64-w64-mingw32-objdump", *arguments,
                           os.path.join(BUILT, "quandrela.exe")],
                          check=True, capture_output=True, text=True).stdout


class TheWindowsBuild(unittest.TestCase):
    def test_the_exe_needs_no_dll_but_windows_own(self):
        imported = {name.lower() for name in re.findall(r"DLL Name: (\S+)", objdump("-p"))}
        self.assertTrue(imported)
        self.assertLessEqual(imported, WINDOWS_OWN)

    def test_windows_7_sp1_loads_it_and_an_older_windows_refuses_it_itself(self):
        header = objdump("-p")
        self.assertRegex(header, r"MajorSubsystemVersion\s+6\n")
        self.assertRegex(header, r"MinorSubsystemVersion\s+1\n")
        # Windows 10's calls are looked up as the game runs, never imported.
        for call in ("GetDpiForWindow", "AdjustWindowRectExForDpi", "AccessibleObjectFromWindow"):
            with self.subTest(call=call):
                self.assertNotRegex(header, rf"\b{call}\b")

    def test_the_exe_carries_its_icon_version_manifest_and_font(self):
        # The resource directory's top level: one entry for each kind of resource.
        kinds = {int(kind, 16) for kind in re.findall(r"^\w{3}   Entry: ID: 0x(\w+)", objdump("-p"),
                                                       re.MULTILINE)}
        for name, kind in (("icon", 0x0E), ("font", 0x0A), ("version", 0x10), ("manifest", 0x18)):
            with self.subTest(resource=name):
                self.assertIn(kind, kinds)

    def test_the_version_names_the_holder_as_the_licence_does(self):
        with open(os.path.join(ROOT, "LICENSE"), encoding="utf-8") as licence:
            holder = next(line.strip() for line in licence if line.startswith("Copyright "))
        with open(os.path.join(BUILT, "quandrela.exe"), "rb") as exe:
            resources = exe.read()
        self.assertIn("LegalCopyright".encode("utf-16-le"), resources)
        self.assertIn(holder.encode("utf-16-le"), resources)

    def test_the_zip_holds_the_exe_the_licences_and_a_read_me(self):
        with zipfile.ZipFile(os.path.join(BUILT, "quandrela-windows.zip")) as archive:
            self.assertEqual(sorted(archive.namelist()), ["LICENSE.txt", "QuandrelaSans-LICENSE.txt",
                                                          "README.txt", "quandrela.exe"])
            with open(os.path.join(BUILT, "quandrela.exe"), "rb") as exe:
                self.assertEqual(archive.read("quandrela.exe"), exe.read())

    def test_a_second_build_elsewhere_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory(prefix="quandrela-windows-") as again:
            subprocess.run(["cmake", "-S", ROOT, "-B", again,
                            "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(ROOT, "cmake", "mingw-w64.cmake"),
                            "-DCMAKE_BUILD_TYPE=Release", "-DQUANDRELA_QT=OFF", "-DBUILD_TESTING=OFF"],
                           check=True, capture_output=True)
            subprocess.run(["cmake", "--build", again, "-j", str(os.cpu_count() or 1)],
                           check=True, capture_output=True)
            for name in ("quandrela.exe", "quandrela-windows.zip"):
                with self.subTest(file=name), open(os.path.join(BUILT, name), "rb") as first, \
                        open(os.path.join(again, name), "rb") as second:
                    self.assertEqual(first.read(), second.read())


if __name__ == "__main__":
    unittest.main()
