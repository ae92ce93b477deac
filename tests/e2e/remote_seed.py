"""The data directory of the network test: the room's server on at a free port (written to the
file "port" for the driver), the clock paused 36 s before the break at the fourth level."""

import os
import socket
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items  # noqa: E402

data = sys.argv[1]
with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
with open(os.path.join(data, "port"), "w") as f:
    f.write(str(port))

store_items(data, {
    "poker-settings": {"serverEnabled": True, "serverPort": port},
    "poker-timer": {"currentLevelIndex": 3, "timeRemainingMs": 36_000,
                    "totalElapsedMs": 2_700_000, "totalElapsedBeforePause": 2_700_000},
})
