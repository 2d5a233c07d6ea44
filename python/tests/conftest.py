"""What the tests share: the suite's programs run on answers in a scratch
folder, and their CSV tables read back as text.

The programs are those of the build folder KORVELD_SUITE_BUILD names
(csvprep/csvprep, tessam/tessam, korveld/korveld); without it the tests that
compare with them are skipped.
"""

from __future__ import annotations

import csv
import os
import subprocess
from pathlib import Path
from typing import Dict, List, Optional, Sequence

import numpy as np
import pytest

REPOSITORY = Path(__file__).resolve().parents[2]
EXAMPLE_CSV = REPOSITORY / "examples" / "housevotes84" / "housevotes84.csv"
TABLES = ("memberships", "solutions", "profiles", "silhouettes", "cluster_counts")
OUTPUT_FILES = (
    "tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt",
) + tuple(f"{table}.csv" for table in TABLES)


def example_answers() -> np.ndarray:
    """The example's votes: 435 members x 16 votes, NaN where none was cast."""
    return np.genfromtxt(EXAMPLE_CSV, delimiter=",", skip_header=1)


def read_table(path: Path) -> Dict[str, List[str]]:
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    return {name: [row[j] for row in rows[1:]] for j, name in enumerate(rows[0])}


class Programs:
    def __init__(self, build: Path) -> None:
        self.build = build

    def run(
        self,
        folder: Path,
        answers: np.ndarray,
        options: Sequence[str],
        weights: Optional[Sequence[str]] = None,
    ) -> Dict[str, Dict[str, List[str]]]:
        """csvprep, tessam and korveld on the answers; their five tables.

        weights: each case's weight as the CSV file writes it.
        """
        folder.mkdir()
        answers_csv = folder / "answers.csv"
        with open(answers_csv, "w", newline="") as f:
            out = csv.writer(f, lineterminator="\n")
            out.writerow([f"q{j + 1}" for j in range(answers.shape[1])]
                         + (["weight"] if weights is not None else []))
            for c, row in enumerate(answers):
                fields = ["" if np.isnan(v) else str(int(v)) for v in row]
                out.writerow(fields + ([weights[c]] if weights is not None else []))
        subprocess.run([self.build / "csvprep" / "csvprep", "--folder", folder, *options,
                        answers_csv], check=True, capture_output=True)
        for name in OUTPUT_FILES:
            (folder / name).touch()
        env = dict(os.environ, KORVELD_THREADS="1")
        for program in ("tessam", "korveld"):
            subprocess.run([self.build / program / program], cwd=folder, env=env, check=True,
                           capture_output=True)
        return {table: read_table(folder / f"{table}.csv") for table in TABLES}


@pytest.fixture(scope="session")
def programs() -> Programs:
    build = os.environ.get("KORVELD_SUITE_BUILD")
    if not build:
        pytest.skip("KORVELD_SUITE_BUILD does not name the suite's build folder")
    return Programs(Path(build))
