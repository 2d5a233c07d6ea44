"""A long clustering releases the GIL and stops on Ctrl-C."""

from __future__ import annotations

import signal
import subprocess
import sys
import threading
import time

import numpy as np

import korveld

# Far more work than the second before the interrupt: minutes, should the
# interrupt not stop it.
LONG_RUN = """
import numpy as np, korveld, sys
x = np.random.default_rng(1).integers(0, 2, size=(12000, 60)).astype(float)
print("started", flush=True)
try:
    korveld.cluster_answers(x, k=40, nrep=20)
except KeyboardInterrupt:
    print("interrupted", flush=True)
    sys.exit(3)
"""


def test_ctrl_c_stops_a_long_run():
    child = subprocess.Popen([sys.executable, "-c", LONG_RUN], stdout=subprocess.PIPE, text=True)
    assert child.stdout.readline() == "started\n"
    time.sleep(1.0)
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=60)
    assert (child.returncode, out) == (3, "interrupted\n")
    assert time.monotonic() - sent < 10


def test_other_threads_run_while_it_clusters():
    x = np.random.default_rng(2).integers(0, 2, size=(3000, 30)).astype(float)
    done = threading.Event()
    worker = threading.Thread(
        target=lambda: (korveld.cluster_answers(x, k=[5, 6], nrep=4), done.set())
    )
    worker.start()
    ticks = 0
    while not done.is_set():
        ticks += 1
        time.sleep(0.001)
    worker.join()
    # With the GIL held by the run, this thread would get no turn at all.
    assert ticks > 20
