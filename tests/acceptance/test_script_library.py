"""A broadcast script written in the script editor, kept across a restart, handed to the speech window and to
the speech task editor; a background music chosen in the picker, heard under the operator's speech while the
media task's music is lowered and then comes back."""

import os
import subprocess
import sys
import time
import unittest

import soundserver
from station import StationTestCase, make_tone, read_station_file, wait_until, write_station_file

SCREEN = (1366, 768)
CONSOLE_SPEECH_BUTTON = (805, 20)
# Places inside the speech window, from its fixed layout.
TEXT_BOX = (200, 100)
SPEAK = (611, 203)
SCRIPTS_TAB = (485, 245)
TAB_PAGE = (379, 256)  # top left of a tab's page
NEW, VIEW, LISTEN = (26, 18), (164, 18), (256, 18)
FIRST_ROW = (100, 112)
BG_PATH, BG_CHOOSE = (917, 84), (986, 84)
# Inside the script editor and the picker.
TOPIC, CONTENT, SAVE, CREATE_TASK = (300, 20), (300, 150), (524, 276), (488, 47)
FIRST_PRESET, PRESET_OK = (100, 18), (484, 330)
TASK_NAME, TASK_TEXT = (200, 24), (200, 110)
MAIN_FREQ, BACKGROUND_FREQ = 440, 1000  # the media task's music, the chosen background music


def on_page(place):
    return (TAB_PAGE[0] + place[0], TAB_PAGE[1] + place[1])


class ScriptLibraryTest(StationTestCase):
    display_size = SCREEN
    window_manager = True

    def clipboard_of(self, origin, place):
        self.click(origin, place)
        self.xdo("key", "--clearmodifiers", "ctrl+a", "ctrl+c")
        code = "import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())"
        return subprocess.run([sys.executable, "-c", code], env=self.display.env(), capture_output=True,
                              text=True, timeout=20).stdout

    def open_speech_window(self):
        """Starts the station, calls up its console and opens the speech window on its script tab."""
        st = self.station
        st.start()
        console = self.show_console()
        self.click(console, CONSOLE_SPEECH_BUTTON)
        speech = self.window("播音任务")
        self.click(speech, SCRIPTS_TAB)
        return speech

    def test_a_script_is_kept_listened_to_and_made_a_task(self):
        st = self.station
        sound = soundserver.attach(self, record=False)
        speech = self.open_speech_window()
        self.click(speech, on_page(NEW))
        editor = self.window("增加文稿")
        self.click(editor, TOPIC)
        self.xdo("type", "--delay", "20", "morning")
        self.click(editor, CONTENT)
        self.xdo("type", "--delay", "20", "good morning everyone")
        self.click(editor, SAVE)
        self.assertTrue(wait_until(lambda: os.path.exists(st.path("morning.txt")), 10), "no script text file")
        with open(st.path("morning.txt"), "rb") as f:
            self.assertEqual(f.read(), b"good morning everyone\r\n")
        sections, _ = read_station_file(st.path("【PRESENTATION】.ini"))
        self.assertEqual(sections, {"Presentation1": {"PresentationName": "morning", "PresentationIndex": "1"}})
        self.assertTrue(wait_until(lambda: not st.windows_named("增加文稿"), 10), "the editor stayed open")

        # After a restart the script is listed: 试听 copies it into the text box and the speak button speaks it.
        st.terminate()
        speech = self.open_speech_window()
        self.click(speech, on_page(FIRST_ROW))
        self.click(speech, on_page(LISTEN))
        self.assertIn("good morning everyone", self.clipboard_of(speech, TEXT_BOX))
        self.click(speech, SPEAK)
        self.assertTrue(wait_until(sound.voice_playing, 15, step=0.05), "the script was not spoken")

        # 创建任务 from the viewer opens the speech task editor with the script and closes the viewer.
        self.click(speech, on_page(FIRST_ROW))
        self.click(speech, on_page(VIEW))
        viewer = self.window("查看文稿")
        self.click(viewer, CREATE_TASK)
        task_editor = self.window("新建播音任务")
        self.assertTrue(wait_until(lambda: not st.windows_named("查看文稿"), 10), "the viewer stayed open")
        self.assertEqual(self.clipboard_of(task_editor, TASK_NAME).strip(), "morning")
        self.assertEqual(self.clipboard_of(task_editor, TASK_TEXT).strip(), "good morning everyone")
        self.assertTrue(st.alive())

    def test_the_picker_hands_its_choice_to_the_speech_window_and_it_plays_under_the_speech(self):
        sound = soundserver.attach(self)
        st = self.station
        main = make_tone(st.path("main.wav"), seconds=200, freq=MAIN_FREQ)
        st.add_task("音乐", [main], start_in=5, length=180)
        music = make_tone(st.path("music.wav"), seconds=60, freq=BACKGROUND_FREQ)
        write_station_file(st.home, "【BGMUSIC】.ini", f"[BGMUSIC]\nBGCOUNT=1\nBG0={music}\n")
        speech = self.open_speech_window()
        self.click(speech, BG_CHOOSE)
        picker = self.window("预设背景音乐列表")
        self.click(picker, FIRST_PRESET)
        self.click(picker, PRESET_OK)
        self.assertTrue(wait_until(lambda: not st.windows_named("预设背景音乐列表"), 10), "the picker stayed open")
        self.assertIn(music, self.clipboard_of(speech, BG_PATH))
        sections, _ = read_station_file(st.path("【BGMUSIC】.ini"))
        self.assertEqual(sections, {"BGMUSIC": {"BGCOUNT": "1", "BG0": music}})

        # Spoken by the operator over the media task's music.
        self.assertTrue(st.wait_for_open(main, 30), "the media task did not start")
        self.click(speech, TEXT_BOX)
        self.xdo("type", "--delay", "20", "ni hao, zai jian.")
        level = lambda freq, moment, span=1.0: sound.level(freq, sound.at(moment) - span, sound.at(moment))
        wait_until(lambda: level(MAIN_FREQ, time.monotonic()) > 300, 10, step=0.25)
        before = level(MAIN_FREQ, time.monotonic())
        self.assertGreater(before, 300, "the media task's music was not heard")
        self.click(speech, SPEAK)
        self.assertTrue(wait_until(sound.voice_playing, 15, step=0.05), "nothing was spoken")
        spoken = time.monotonic()
        self.assertTrue(st.has_open(music), "the chosen background music did not play under the speech")
        # The prompt tone sounded before the voice, over the muted music.
        self.assertLess(level(MAIN_FREQ, spoken, 0.8), before / 4, "the music was not lowered for the speech")
        self.assertTrue(wait_until(lambda: not sound.voice_playing(), 30), "the speech did not end")
        # The after-speech control's next tick ends the cycle; the music rises back.
        self.assertTrue(wait_until(lambda: not st.has_open(music), 10), "the background music went on")
        back = lambda: abs(level(MAIN_FREQ, time.monotonic()) / before - 1.0) <= 0.1
        wait_until(back, 15, step=0.25)
        after = level(MAIN_FREQ, time.monotonic())
        self.assertAlmostEqual(after / before, 1.0, delta=0.1, msg=f"music at {after:.0f} after, {before:.0f} before")

if __name__ == "__main__":
    unittest.main()
