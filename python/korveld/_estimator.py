"""Korveld: the clustering of one cluster count as a scikit-learn style
estimator, usable by the tools that take any estimator with get_params,
set_params and fit_predict (clone, a grid of parameters), without importing
scikit-learn."""

from __future__ import annotations

from typing import Any, Dict, Optional

import numpy as np

from ._errors import KorveldError
from ._run import ClusteringResult, cluster_answers

_PARAMETERS = ("n_clusters", "distance", "n_init", "nmiss", "start")


class Korveld:
    """Clusters cases of binary answers (1, 0, NaN) into ``n_clusters`` clusters.

    Parameters:
        n_clusters: the cluster count, 1 to 100.
        distance: "matching", "tanimoto", "dice", "euclidean" or "squared".
        n_init: random start partitions (korveld's NMAX); the best is kept.
        nmiss: the most missing answers a case may have and be clustered;
            None keeps every case that answered an item.
        start: where the random starts begin (korveld's START).

    Attributes after fit:
        labels_: each case's cluster, numbered from 0; -1 for a case without
            a cluster (too many missing answers, or no answer at all).
        homogeneity_: the best partition's homogeneity, computed exactly in
            double precision (lower is better).
        mean_silhouette_: its mean silhouette width (NaN with one cluster).
        result_: the whole ClusteringResult of cluster_answers().
        n_features_in_: the number of items.
    """

    def __init__(
        self,
        n_clusters: int = 3,
        distance: str = "matching",
        n_init: int = 10,
        nmiss: Optional[int] = None,
        start: int = 1,
    ) -> None:
        self.n_clusters = n_clusters
        self.distance = distance
        self.n_init = n_init
        self.nmiss = nmiss
        self.start = start

    def get_params(self, deep: bool = True) -> Dict[str, Any]:
        """The parameters by name, as given to the constructor."""
        return {name: getattr(self, name) for name in _PARAMETERS}

    def set_params(self, **params: Any) -> "Korveld":
        """Sets parameters by name; returns the estimator."""
        for name, value in params.items():
            if name not in _PARAMETERS:
                raise KorveldError(
                    f"Korveld has no parameter {name!r}; it has {', '.join(_PARAMETERS)}",
                    setting=name,
                    value=repr(value),
                    expected=", ".join(_PARAMETERS),
                )
            setattr(self, name, value)
        return self

    def fit(self, X: Any, y: Any = None, sample_weight: Any = None) -> "Korveld":
        """Clusters the cases of X (cases x items); y is ignored.

        sample_weight: one weight per case, as the weights of cluster_answers().
        """
        result = cluster_answers(
            X,
            k=[self.n_clusters],
            distance=self.distance,
            nrep=self.n_init,
            start=self.start,
            nmiss=self.nmiss,
            weights=sample_weight,
        )
        clusters = result.memberships[:, 0].astype(np.int64)
        self.labels_ = np.where(clusters > 0, clusters - 1, -1)
        self.homogeneity_ = float(np.asarray(result.cluster_counts["exact_homogeneity"])[0])
        self.mean_silhouette_ = float(np.asarray(result.cluster_counts["mean_silhouette"])[0])
        self.result_: ClusteringResult = result
        self.n_features_in_ = int(np.shape(X)[1])
        return self

    def fit_predict(self, X: Any, y: Any = None, sample_weight: Any = None) -> np.ndarray:
        """Clusters the cases of X and returns labels_."""
        return self.fit(X, y, sample_weight=sample_weight).labels_

    def __repr__(self) -> str:
        defaults = Korveld()
        changed = [
            f"{name}={getattr(self, name)!r}"
            for name in _PARAMETERS
            if getattr(self, name) != getattr(defaults, name)
        ]
        return f"Korveld({', '.join(changed)})"
