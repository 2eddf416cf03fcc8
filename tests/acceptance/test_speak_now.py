"""朗读 with its prompt tone, and 保存为WAV in the chosen format, in the real speech window."""

import os
import struct
import time
import unittest

import soundserver
import test_speech_window as speech_window
from station import StationTestCase, wait_until

TEXT_BOX = speech_window.TEXT_BOX
SPEAK = speech_window.SPEAK
SAVE = (SPEAK[0] + 140, SPEAK[1])  # cmdToSaveFile, two buttons to the right


class SpeakNowTest(StationTestCase):
    display_size = speech_window.SCREEN
    window_manager = True

    def open_speech_window(self):
        st = self.station
        st.start()
        console = self.show_console()
        self.click(console, speech_window.CONSOLE_SPEECH_BUTTON)
        return self.window("播音任务")

    def test_the_tone_comes_first_and_the_speech_saves_as_a_wav_of_its_format(self):
        st = self.station
        sound = soundserver.attach(self, record=False)
        origin = self.open_speech_window()
        self.click(origin, (TEXT_BOX[0] + 200, TEXT_BOX[1] + 60))
        self.xdo("type", "--delay", "20", "ni hao. zai jian.")

        tone = st.path("TONE.wav")
        self.assertTrue(os.path.exists(tone), "the station wrote no prompt tone")
        self.click(origin, SPEAK)
        seen = {}

        def watch():
            files = st.opened_files()
            if "tone" not in seen and any(os.path.basename(p).upper() == "TONE.WAV" for p in files):
                seen["tone"] = time.monotonic()
            if "voice" not in seen and sound.voice_playing():
                seen["voice"] = time.monotonic()
            return "voice" in seen

        self.assertTrue(wait_until(watch, 15, step=0.02), "the speech did not sound")
        self.assertIn("tone", seen, "the prompt tone was not played")
        self.assertLess(seen["tone"], seen["voice"], "the speech began before the prompt tone")

        # The cycle ends on its own (the after-speech control's tick, then
        # the main volume's return); the save button waits for its end.
        self.assertTrue(wait_until(lambda: not sound.voice_playing(), 30), "the speech did not end")
        target = st.path("greeting.wav")  # ASCII: xdotool can lose characters outside the keymap

        def save_dialog():
            self.click(origin, SAVE)
            return wait_until(lambda: st.windows_named("Save to a Wave File"), 2)

        self.assertTrue(wait_until(save_dialog, 20, step=0.5), "the save button stayed disabled")
        self.window("Save to a Wave File")
        self.xdo("type", "--delay", "20", target)
        self.xdo("key", "Return")
        self.assertTrue(wait_until(lambda: self.display.viewable_windows_named("文件保存"), 60),
                        "no message that the file was saved")
        with open(target, "rb") as f:
            wav = f.read()
        self.assertEqual(wav[:4], b"RIFF")
        self.assertEqual(wav[8:16], b"WAVEfmt ")
        channels, rate, byte_rate, block, bits = struct.unpack_from("<HIIHH", wav, 22)
        # SAFT16kHz16BitStereo, the format list's default.
        self.assertEqual((channels, rate, bits, block, byte_rate), (2, 16000, 16, 4, 64000))
        data = struct.unpack_from("<I", wav, 40)[0]
        self.assertEqual(data, len(wav) - 44)
        self.assertGreater(data / byte_rate, 0.5)
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
