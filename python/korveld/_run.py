"""cluster_answers(): the answers checked, clustered by the compiled module
with the GIL released, and its results laid out as korveld's CSV tables."""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any, Dict, Iterable, Optional, Union

import numpy as np

from . import _korveld
from ._answers import (
    Answers,
    answers_of,
    cluster_counts_of,
    distance_of,
    weights_of,
    whole_number_of,
)
from ._errors import KorveldError

Table = Any
"""A table laid out as a CSV file of korveld: a pandas DataFrame where pandas
is importable, else a dict of column name to 1-D numpy array."""

# The argument of cluster_answers() each setting of the library comes from.
_ARGUMENTS = {
    "clusterCounts": "k",
    "repetitions": "nrep",
    "start": "start",
    "missingTolerated": "nmiss",
    "minimumCount": "mincnt",
    "items": "the number of items, x.shape[1]",
    "cases": "the number of cases, x.shape[0]",
}


@dataclass(frozen=True)
class ClusteringResult:
    """The results of cluster_answers(), as korveld's CSV tables hold them.

    Attributes:
        memberships: int32 array, cases x cluster counts: each case's cluster
            (from 1) in the best solution of every count of ``ks``, -1 for a
            case without a cluster (memberships.csv without its case column).
        ks: the cluster counts, in run order (the columns of memberships).
        ids: the cases' ids: a DataFrame's index, else the case numbers 1..n.
        solutions: one row per repetition (solutions.csv): k, repetition,
            homogeneity (three decimals, as korveld.out prints it),
            exact_homogeneity (NaN where not computed), same_as_best (1 or 0),
            cases_per_cluster ("205;229").
        profiles: per best solution, cluster and item (profiles.csv): k,
            cluster, item, cases, cases_answered, percent_code1 (NaN where no
            case answered).
        silhouettes: per best solution and clustered case (silhouettes.csv):
            case (its id), k, cluster, neighbour (-1 where none), silhouette
            (NaN where none, with one cluster).
        cluster_counts: one row per cluster count (cluster_counts.csv): k,
            lowest_homogeneity, exact_homogeneity, reached_best, repetitions,
            mean_silhouette (NaN with one cluster), smallest_cluster.
        best_repetition: the repetition of each count's best solution.
        pattern: each case's response pattern (from 1), -1 for none.
        pattern_count: the number of distinct patterns clustered.
    """

    memberships: np.ndarray
    ks: np.ndarray
    ids: np.ndarray
    solutions: Table
    profiles: Table
    silhouettes: Table
    cluster_counts: Table
    best_repetition: np.ndarray
    pattern: np.ndarray
    pattern_count: int


def _table(columns: Dict[str, Any]) -> Table:
    """The columns as a DataFrame where pandas is importable."""
    try:
        import pandas
    except ImportError:
        return columns
    return pandas.DataFrame(columns)


def _reworded(error: Any, answers: Answers) -> KorveldError:
    """The library's refusal worded with the names of this function."""
    row = error.case_number - 1 if error.case_number > 0 else None
    column = error.item_number - 1 if error.item_number > 0 else None
    facts = dict(kind=error.kind, row=row, column=column, value=error.value, expected=error.expected)
    if error.kind == "invalid_answer" and row is not None and column is not None:
        if answers.row_labels is not None:
            where = f'column "{answers.items[column]}", row {answers.row_labels[row]!r}'
        else:
            where = f"x[{row}, {column}]"
        return KorveldError(
            f"{where}: {error.value} is not an answer; answers are 1, 0 and NaN",
            setting="x",
            **facts,
        )
    if error.kind == "invalid_weight" and row is not None:
        return KorveldError(
            f"weights[{row}]: {error.value} is no weight; {error.expected}",
            setting="weights",
            **facts,
        )
    argument = _ARGUMENTS.get(error.setting, error.setting)
    return KorveldError(f"{argument} = {error.value}: {error.expected}", setting=argument, **facts)


def cluster_answers(
    x: Any,
    k: Union[int, Iterable[int]] = range(2, 6),
    distance: str = "matching",
    nrep: int = 10,
    start: int = 1,
    nmiss: Optional[int] = None,
    mincnt: int = 1,
    weights: Any = None,
) -> ClusteringResult:
    """Cluster cases of binary answers by their response patterns.

    The run tessam and korveld make on the same answers and settings, in
    memory and with their results bit for bit: the cases are grouped into
    distinct response patterns, and for every cluster count ``nrep`` random
    start partitions of the patterns are improved by moving single patterns
    while that lowers the homogeneity (the sum of the clusters' diameters,
    lower is better).

    Args:
        x: cases x items of 1, 0 and NaN for a missing answer (True/False
            and None taken too): a 2-D array-like, or a pandas DataFrame
            whose index becomes the ids.
        k: the cluster counts (NC1 to NC2 of korveld.in), 1 to 100 each,
            each once, in run order.
        distance: "matching", "tanimoto", "dice", "euclidean" or "squared"
            (IDIST 0 to 4); missing answers are compared over the items both
            cases answered.
        nrep: random starts per cluster count (NMAX).
        start: where the random starts begin (START).
        nmiss: the most missing answers a case may have and be clustered
            (NMISS); None keeps every case that answered an item.
        mincnt: patterns counted less are dropped, their cases get -1 (MINCNT).
        weights: None, or one weight per case; a pattern counts the sum of
            its cases' weights (each rounded to single precision), truncated.

    Returns:
        A ClusteringResult.

    Raises:
        KorveldError (a ValueError): a value other than 1, 0 and NaN, an
            array that is not 2-D, a setting out of range, naming what and
            where.
        KeyboardInterrupt: Ctrl-C during the run, which stops it.

    The relocation runs on KORVELD_THREADS threads, else on every core; the
    results are the same for any number.
    """
    answers = answers_of(x)
    counts = cluster_counts_of(k)
    idist = distance_of(distance)
    repetitions = whole_number_of(nrep, "nrep")
    start_call = whole_number_of(start, "start")
    missing = None if nmiss is None else whole_number_of(nmiss, "nmiss")
    minimum = whole_number_of(mincnt, "mincnt")
    case_weights = None if weights is None else weights_of(weights, answers.values.shape[0])
    try:
        raw = _korveld.cluster_answers(
            answers.values, counts, idist, repetitions, start_call, missing, minimum, case_weights
        )
    except _korveld.AnalysisError as error:
        raise _reworded(error, answers) from None

    solutions = dict(raw["solutions"])
    # The homogeneity with the digits korveld.out prints, as a reader of
    # solutions.csv reads it.
    solutions["homogeneity"] = np.array([float(t) if t else np.nan for t in solutions["homogeneity"]])
    solutions["cases_per_cluster"] = np.array(solutions["cases_per_cluster"], dtype=object)
    silhouettes = dict(raw["silhouettes"])
    silhouettes["case"] = answers.ids[silhouettes["case"] - 1]
    cluster_counts = dict(raw["cluster_counts"])
    cluster_counts["lowest_homogeneity"] = np.array(
        [float(t) if t else np.nan for t in cluster_counts["lowest_homogeneity"]]
    )
    return ClusteringResult(
        memberships=raw["memberships"],
        ks=raw["ks"],
        ids=answers.ids,
        solutions=_table(solutions),
        profiles=_table(dict(raw["profiles"])),
        silhouettes=_table(silhouettes),
        cluster_counts=_table(cluster_counts),
        best_repetition=raw["best_repetition"],
        pattern=raw["pattern"],
        pattern_count=int(raw["pattern_count"]),
    )
