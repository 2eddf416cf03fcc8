"""On a 1366 x 768 screen with a window manager every window the operator opens lies wholly on the screen, where
its layout puts it, with the title-bar buttons it is meant to have."""

import subprocess
import unittest

from station import StationTestCase, wait_until

SCREEN = (1366, 768)
# Places inside the console and the speech window, from their fixed layouts.
CONSOLE_NEW_TASK, CONSOLE_SPEECH_BUTTON, CONSOLE_CAPTIONS = (672, 80), (805, 20), (719, 20)
SCRIPTS_TAB, SCRIPTS_NEW, BG_CHOOSE, SPEECH_NEW_TASK = (485, 245), (379 + 26, 256 + 18), (986, 84), (403, 278)
# The window manager leaves a window placed without a position at the screen's edge; a window centred before
# its first showing is off the centre by half its decoration at most.
OFF_CENTRE = 16


class WindowPlacesTest(StationTestCase):
    display_size = SCREEN
    window_manager = True

    def xprop(self, wid, name):
        out = subprocess.run(["xprop", "-display", self.display.name, "-id", wid, name],
                             capture_output=True, text=True).stdout
        return [v.strip() for v in out.split("=", 1)[-1].split(",")] if "=" in out else []

    def title_buttons(self, wid):
        """The title-bar buttons the window asks for (its Motif decorations): minimise, maximise."""
        decorations = int(self.xprop(wid, "_MOTIF_WM_HINTS")[2], 16)
        return {name for name, bit in (("minimise", 0x20), ("maximise", 0x40)) if decorations & bit}

    def frame(self, title):
        return self.display.frame_geometry(self.window(title, settle=True, as_id=True))

    def assert_placed(self, title, over, size=None, minimise=False):
        """The window of that title is centred on the rectangle over and lies on the screen, of that client size
        when given; it asks for a minimise button only when told, and for no maximise button."""
        wid = self.window(title, settle=True, as_id=True)
        x, y, width, height = self.display.frame_geometry(wid)
        self.assertTrue(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
                        f"{title!r} at {(x, y, width, height)} is not wholly on the screen")
        centre = (x + width / 2, y + height / 2)
        wanted = (over[0] + over[2] / 2, over[1] + over[3] / 2)
        self.assertLessEqual(max(abs(centre[0] - wanted[0]), abs(centre[1] - wanted[1])), OFF_CENTRE,
                             f"{title!r} at {(x, y, width, height)} is not centred on {over}")
        if size:
            self.assertEqual(self.display.window_geometry(wid)[2:], size)
        # openbox draws its minimise button whatever a window asks for, and keeps a fixed size from maximising.
        self.assertEqual(self.title_buttons(wid), {"minimise"} if minimise else set(), title)
        actions = self.xprop(wid, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions, title)
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE_HORZ", actions, f"{title!r} can be maximised")

    def test_the_editors_and_the_picker_open_centred_with_their_own_buttons(self):
        st = self.station
        st.start()
        console = self.show_console(settle=True)
        screen = (0, 0, *SCREEN)
        console_frame = self.frame("澜岱多媒体定时播放系统")

        # The task editor on its owner, the console.
        self.click(console, CONSOLE_NEW_TASK)
        self.assert_placed(" 新建定时播放任务", console_frame, size=(784, 632))
        self.xdo("windowclose", self.window(" 新建定时播放任务", as_id=True))
        self.assertTrue(wait_until(lambda: not st.windows_named(" 新建定时播放任务"), 10))

        # The speech task editor, the script editor and the picker on the screen, over the speech window.
        console = self.window("澜岱多媒体定时播放系统")
        self.click(console, CONSOLE_SPEECH_BUTTON)
        speech = self.window("播音任务", settle=True)
        self.click(speech, SPEECH_NEW_TASK)
        self.assert_placed("新建播音任务", screen, size=(560, 520))
        self.xdo("windowclose", self.window("新建播音任务", as_id=True))
        self.assertTrue(wait_until(lambda: not st.windows_named("新建播音任务"), 10))
        speech = self.window("播音任务")
        self.click(speech, SCRIPTS_TAB)
        self.click(speech, SCRIPTS_NEW)
        self.assert_placed("增加文稿", screen, size=(600, 294))
        self.xdo("windowclose", self.window("增加文稿", as_id=True))
        self.assertTrue(wait_until(lambda: not st.windows_named("增加文稿"), 10))
        speech = self.window("播音任务")
        self.click(speech, BG_CHOOSE)
        self.assert_placed("预设背景音乐列表", screen, size=(548, 380), minimise=True)
        self.xdo("windowclose", self.window("预设背景音乐列表", as_id=True))

        # The caption window, without a frame, on the screen at its first showing.
        console = self.window("澜岱多媒体定时播放系统")
        self.click(console, CONSOLE_CAPTIONS)
        wid = self.window("字幕任务", settle=True, as_id=True)
        x, y, width, height = self.display.window_geometry(wid)
        self.assertEqual((width, height), (681, 697))
        self.assertLessEqual(abs(x + width / 2 - SCREEN[0] / 2), 1, f"caption window at {(x, y)}")
        self.assertLessEqual(abs(y + height / 2 - SCREEN[1] / 2), 1, f"caption window at {(x, y)}")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
