"""The compiled side of korveld: the suite's clustering of answers in memory."""

from typing import Any, Dict, List, Optional

import numpy as np

MAX_ITEMS: int
MAX_CLUSTER_COUNT: int

class AnalysisError(ValueError):
    """A refusal of the library, its facts as attributes."""

    kind: str
    case_number: int
    item_number: int
    setting: str
    value: str
    expected: str

def cluster_answers(
    values: np.ndarray,
    cluster_counts: List[int],
    distance: int,
    repetitions: int,
    start: int,
    nmiss: Optional[int],
    mincnt: int,
    weights: Optional[np.ndarray],
    threads: int = ...,
) -> Dict[str, Any]:
    """Clusters cases x items answers (1.0, 0.0, NaN); returns a dict of the results."""
