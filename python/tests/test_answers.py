"""The answers and settings cluster_answers() takes, and those it refuses
with one ValueError naming what and where."""

from __future__ import annotations

import math
import re

import numpy as np
import pytest

import korveld
from conftest import example_answers

VOTES = example_answers()[:60, :8]


def test_booleans_none_and_lists_give_the_same_clustering():
    reference = korveld.cluster_answers(VOTES, k=[2, 3], nrep=3)
    as_objects = np.where(np.isnan(VOTES), None, VOTES == 1).astype(object)
    for other in (as_objects, VOTES.tolist(), np.asfortranarray(VOTES).astype(np.float32)):
        result = korveld.cluster_answers(other, k=[2, 3], nrep=3)
        assert np.array_equal(result.memberships, reference.memberships)
    assert reference.ids.tolist() == list(range(1, 61))


def test_a_data_frame_gives_its_index_as_ids():
    pandas = pytest.importorskip("pandas")
    frame = pandas.DataFrame(VOTES, columns=[f"v{j}" for j in range(8)],
                             index=[f"member{c:02d}" for c in range(60)])
    frame["v0"] = frame["v0"].astype("Int64")  # pandas' missing value too
    result = korveld.cluster_answers(frame, k=2, nrep=2)
    assert np.array_equal(result.memberships,
                          korveld.cluster_answers(VOTES, k=2, nrep=2).memberships)
    assert list(result.ids) == list(frame.index)
    assert set(result.silhouettes["case"]) <= set(frame.index)
    bad = frame.copy()
    bad.iloc[4, 3] = 2
    with pytest.raises(ValueError, match=re.escape("column \"v3\", row 'member04': 2 is not")):
        korveld.cluster_answers(bad, k=2)


REFUSED = [
    (dict(x=[[1, 0], [0, 2]]), "x[1, 1]: 2 is not an answer"),
    (dict(x=[[1, 0.5]]), "x[0, 1]: 0.5 is not an answer"),
    (dict(x=[[1, -1]]), "x[0, 1]: -1 is not an answer"),
    (dict(x=[[math.inf, 1]]), "x[0, 0]: inf is not an answer"),
    (dict(x=[["1", "0"]]), "x[0, 0]: '1' is not an answer"),
    (dict(x=np.array([[1, "yes"]], dtype=object)), "x[0, 1]: 'yes' is not an answer"),
    (dict(x=[1, 0, 1]), "x must be a 2-D array of cases x items; got 1-D"),
    (dict(x=np.zeros((2, 2, 2))), "got 3-D"),
    (dict(x=np.zeros((3, 0))), "the number of items, x.shape[1] = 0: from 1 to 128 items"),
    (dict(k=101), "k = 101: a cluster count is from 1 to 100"),
    (dict(k=0), "k = 0: a cluster count is from 1 to 100"),
    (dict(k=[2, 3, 2]), "k = 2: each cluster count once"),
    (dict(k=[]), "k = none: one cluster count or more"),
    (dict(k=2.5), "k must be a cluster count or several"),
    (dict(k=[2, 2.5]), "k must be a whole number, not 2.5"),
    (dict(nrep=0), "nrep = 0: 1 or more"),
    (dict(start=0), "start = 0: 1 or more"),
    (dict(nmiss=-1), "nmiss = -1: 0 or more"),
    (dict(distance="jaccard"), "distance = 'jaccard': the coefficient is one of matching"),
    (dict(weights=[1, 2, 3]), "weights must be 60 numbers, one per case"),
    (dict(weights=[math.nan] + [1] * 59), "weights[0]: nan is no weight"),
    (dict(weights=[1] * 59 + [1e39]), "weights[59]: 1e+39 is no weight"),
]


@pytest.mark.parametrize("arguments, message", REFUSED)
def test_bad_input_is_refused_naming_what_and_where(arguments, message):
    arguments = dict(dict(x=VOTES, k=2, nrep=1), **arguments)
    with pytest.raises(ValueError, match=re.escape(message)) as refused:
        korveld.cluster_answers(**arguments)
    assert isinstance(refused.value, korveld.KorveldError)


def test_a_refused_answer_carries_its_facts():
    with pytest.raises(korveld.KorveldError) as refused:
        korveld.cluster_answers([[1, 0], [0, 1], [1, 7]], k=2)
    facts = refused.value
    assert (facts.kind, facts.row, facts.column, facts.value) == ("invalid_answer", 2, 1, "7")


def test_worked_example_by_hand():
    # Four patterns of four items with missing answers (the README's
    # "Missing answers"), matching, 2 clusters, one repetition; case 6
    # answered nothing. Pattern 1 moves to the cluster of patterns 3 and 4.
    n = math.nan
    x = [[1, 1, 0, n], [0, n, 1, 1], [1, 1, n, 0], [1, 1, n, 0], [n, 1, 1, 0], [n, n, n, n]]
    result = korveld.cluster_answers(x, k=2, nrep=1)
    assert result.pattern.tolist() == [1, 2, 3, 3, 4, -1]
    assert result.memberships[:, 0].tolist() == [1, 2, 1, 1, 1, -1]
    assert list(result.solutions["homogeneity"]) == [0.125]
    assert list(result.solutions["exact_homogeneity"]) == [0.125]
    assert list(result.profiles["percent_code1"][:4]) == [100, 100, 50, 0]
    # Case to case: a = 0.5 / 3 for case 1 and 5, 0 for cases 3 and 4;
    # b = 1, 1, 1 and 0.5; case 2 is alone in its cluster.
    assert list(result.silhouettes["case"]) == [1, 2, 3, 4, 5]
    assert list(result.silhouettes["neighbour"]) == [2, 1, 2, 2, 2]
    assert np.allclose(result.silhouettes["silhouette"], [5 / 6, 0, 1, 1, 2 / 3], rtol=0, atol=1e-15)
    assert np.allclose(result.cluster_counts["mean_silhouette"], [3.5 / 5], rtol=0, atol=1e-15)
