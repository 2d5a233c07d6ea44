"""cluster_answers() and Korveld beside the suite's programs: csvprep, tessam
and korveld run on the same answers and settings, and every field of their
five tables held against the result; numbers in double precision bit for
bit (Python's float() reads a decimal text correctly rounded)."""

from __future__ import annotations

import math

import numpy as np
import pytest

import korveld
from conftest import example_answers


def number(text: str) -> float:
    return float(text) if text else math.nan


def same_numbers(texts, values) -> bool:
    expected = [number(t) for t in texts]
    got = [float(v) for v in values]
    return all((math.isnan(a) and math.isnan(b)) or a == b for a, b in zip(expected, got)) and len(
        expected
    ) == len(got)


def whole(texts, none: int = -1) -> list:
    return [int(t) if t else none for t in texts]


def expect_same_tables(result: korveld.ClusteringResult, tables) -> None:
    m = tables["memberships"]
    assert list(m) == ["case"] + [f"k{k}" for k in result.ks]
    for j, k in enumerate(result.ks):
        assert whole(m[f"k{k}"]) == result.memberships[:, j].tolist(), f"k{k}"

    s, fit = tables["solutions"], result.solutions
    for column in ("k", "repetition", "same_as_best"):
        assert whole(s[column]) == list(np.asarray(fit[column])), column
    assert same_numbers(s["homogeneity"], fit["homogeneity"])
    assert same_numbers(s["exact_homogeneity"], fit["exact_homogeneity"])
    assert s["cases_per_cluster"] == list(fit["cases_per_cluster"])

    p, fit = tables["profiles"], result.profiles
    for column in ("k", "cluster", "item", "cases", "cases_answered"):
        assert whole(p[column]) == list(np.asarray(fit[column])), column
    assert same_numbers(p["percent_code1"], fit["percent_code1"])

    w, fit = tables["silhouettes"], result.silhouettes
    for column in ("case", "k", "cluster", "neighbour"):
        assert whole(w[column]) == list(np.asarray(fit[column])), column
    assert same_numbers(w["silhouette"], fit["silhouette"])

    n, fit = tables["cluster_counts"], result.cluster_counts
    for column in ("k", "reached_best", "repetitions", "smallest_cluster"):
        assert whole(n[column]) == list(np.asarray(fit[column])), column
    for column in ("lowest_homogeneity", "exact_homogeneity", "mean_silhouette"):
        assert same_numbers(n[column], fit[column]), column


def weights_text(cases: int) -> list:
    """0.35, 1, 2.25, 0.5, 1.5 in turn: some patterns add up to a fraction
    below MINCNT and get no cluster."""
    return [("0.35", "1", "2.25", "0.5", "1.5")[c % 5] for c in range(cases)]


RUNS = [
    # The example as make run runs it: NMISS 15, 2 to 5 clusters, 10
    # repetitions, matching, START 1.
    pytest.param(dict(nmiss=15), ["--nmiss", "15"], False, id="example"),
    # Dice over the items both answered, one count, START 4.
    pytest.param(
        dict(k=[3], distance="dice", nrep=7, start=4, nmiss=8),
        ["--idist", "2", "--nc1", "3", "--nc2", "3", "--nmax", "7", "--start", "4", "--nmiss", "8"],
        False,
        id="dice-missing-answers",
    ),
    # Weights, complete cases under squared Euclidean, counting down.
    pytest.param(
        dict(k=[4, 3, 2], distance="squared", nrep=6, start=3, nmiss=0),
        ["--idist", "4", "--nc1", "4", "--nc2", "2", "--ncs", "-1", "--nmax", "6", "--start", "3",
         "--nmiss", "0"],
        True,
        id="weights",
    ),
]


@pytest.mark.parametrize("settings, options, weighted", RUNS)
def test_cluster_answers_gives_the_programs_tables(programs, tmp_path, settings, options, weighted):
    x = example_answers()
    weights = weights_text(len(x)) if weighted else None
    tables = programs.run(tmp_path / "run", x, options, weights)
    result = korveld.cluster_answers(
        x, weights=None if weights is None else [float(w) for w in weights], **settings
    )
    expect_same_tables(result, tables)
    if weighted:
        assert (result.memberships[~np.isnan(x).any(axis=1)] == -1).any()


def test_estimator_labels_are_the_programs_memberships_less_one(programs, tmp_path):
    x = example_answers()
    tables = programs.run(
        tmp_path / "run", x,
        ["--idist", "2", "--nc1", "3", "--nc2", "3", "--nmax", "7", "--start", "4", "--nmiss", "8"],
    )
    model = korveld.Korveld(n_clusters=3, distance="dice", n_init=7, nmiss=8, start=4)
    labels = model.fit_predict(x)
    expected = [c - 1 if c >= 1 else -1 for c in whole(tables["memberships"]["k3"])]
    assert labels.tolist() == expected
    assert (labels == -1).sum() > 0
    assert model.homogeneity_ == float(tables["cluster_counts"]["exact_homogeneity"][0])
    assert model.mean_silhouette_ == float(tables["cluster_counts"]["mean_silhouette"][0])
