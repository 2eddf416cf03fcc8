"""A task's list heard through a sound server of the test's own: each item sounds whole, and the next one
follows within the list's one-second step after it (a tenth of a second's leeway)."""

import time
import unittest

import soundserver
from station import StationTestCase, make_tone

LEAD = 12
ITEM_SECONDS = 3.0
LONGEST_SILENCE = 1.1


class ItemGapTest(StationTestCase):
    def setUp(self):
        super().setUp()
        self.sound = soundserver.attach(self)

    def test_next_item_sounds_within_a_second_and_a_tenth(self):
        st = self.station
        media = [make_tone(st.path(f"item{k}.wav"), seconds=ITEM_SECONDS, freq=440 + 110 * k) for k in range(4)]
        st.add_task("逐首", media, start_in=LEAD, length=60)
        began = self.sound.heard_until()
        st.start()
        self.assertTrue(st.wait_for_open(media[-1], LEAD + 40), "the last item never opened")
        time.sleep(ITEM_SECONDS + 1.5)

        spans = self.sound.sounding(began, self.sound.heard_until())
        silences = soundserver.SoundServer.silences(spans)
        self.assertEqual(len(silences), len(media) - 1, f"heard: {spans}")
        for n, silence in enumerate(silences, 1):
            self.assertLess(silence, LONGEST_SILENCE, f"silence of {silence:.2f} s before item {n + 1}: {spans}")
        # Nothing is cut: the items after the first (which fades in) sound for their whole length.
        heard = [b - a for a, b in spans if b - a > 0.2]
        for n, length in enumerate(heard[1:], 2):
            self.assertGreater(length, ITEM_SECONDS - 0.1, f"item {n} sounded {length:.2f} s: {spans}")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()
