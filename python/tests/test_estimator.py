"""Korveld as an estimator in the scikit-learn manner: its parameters, a
clone made from them, and its labels and attributes after fit."""

from __future__ import annotations

import math

import numpy as np
import pytest

import korveld
from conftest import example_answers

VOTES = example_answers()[:80]


def test_parameters_round_trip_and_a_clone_fits_alike():
    model = korveld.Korveld(n_clusters=4, distance="tanimoto", n_init=3)
    params = model.get_params()
    assert params == dict(n_clusters=4, distance="tanimoto", n_init=3, nmiss=None, start=1)
    clone = type(model)(**model.get_params(deep=False))
    assert repr(clone) == "Korveld(n_clusters=4, distance='tanimoto', n_init=3)"
    assert np.array_equal(clone.fit_predict(VOTES), model.fit(VOTES).labels_)
    assert model.set_params(n_clusters=2) is model and model.n_clusters == 2
    with pytest.raises(ValueError, match="Korveld has no parameter 'clusters'"):
        model.set_params(clusters=2)


def test_labels_from_zero_and_the_fitted_attributes():
    x = np.vstack([VOTES, np.full((1, VOTES.shape[1]), math.nan)])
    model = korveld.Korveld(n_clusters=3, n_init=4, nmiss=15).fit(x)
    result = korveld.cluster_answers(x, k=3, nrep=4, nmiss=15)
    assert model.labels_.tolist() == [c - 1 if c > 0 else -1 for c in result.memberships[:, 0]]
    assert sorted(set(model.labels_)) == [-1, 0, 1, 2]
    assert model.homogeneity_ == result.cluster_counts["exact_homogeneity"][0]
    assert -1 <= model.mean_silhouette_ <= 1
    assert model.n_features_in_ == 16
    with pytest.raises(ValueError, match="k = 0"):
        korveld.Korveld(n_clusters=0).fit(x)
