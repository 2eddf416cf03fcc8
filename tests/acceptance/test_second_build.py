"""A second ./scripts/start.sh with nothing changed rebuilds nothing: configuring the sources again gives the
same build commands, so the build tool has no work to do."""

import os
import shutil
import subprocess
import tempfile
import unittest

TOP = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class SecondBuildTest(unittest.TestCase):
    def configure(self, tree):
        # The options of ./scripts/start.sh.
        subprocess.run(["cmake", "-S", TOP, "-B", tree, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DTOLLANIX_TESTS=OFF", "-DTOLLANIX_BENCH=OFF"], check=True, capture_output=True)
        with open(os.path.join(tree, "build.ninja"), "rb") as f:
            commands = f.read()
        with open(os.path.join(tree, "compile_commands.json"), "rb") as f:
            return commands, f.read()

    def test_configuring_again_with_nothing_changed_changes_no_build_command(self):
        if shutil.which("cmake") is None or shutil.which("ninja") is None:
            raise unittest.SkipTest("needs cmake and ninja")
        tree = tempfile.mkdtemp(prefix="tollanix-configure.")
        self.addCleanup(shutil.rmtree, tree, True)
        self.configure(tree)  # the first start's configure; the second start configures again
        first = self.configure(tree)
        second = self.configure(tree)
        self.assertEqual(first[1], second[1], "a compile command changed between two configures")
        self.assertEqual(first[0], second[0], "the build rules changed between two configures")
        # The program's build date is one of them, and stays a real date.
        self.assertRegex(first[1].decode(), r'TOLLANIX_BUILD_UTC=\\\\\\"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ')


if __name__ == "__main__":
    unittest.main()
