"""The data directory of the seating test: forty players registered and a clock never run."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items  # noqa: E402

data = sys.argv[1]
players = [{"id": f"p{n}", "name": f"Player {n:02d}"} for n in range(1, 41)]
store_items(data, {
    "poker-players": {"players": players},
    "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 900000,
                    "totalElapsedMs": 0, "totalElapsedBeforePause": 0},
})
