"""korveld: cluster analysis of binary response data by response patterns.

The suite's clustering in memory, with the results of its programs tessam
and korveld bit for bit on the same answers and settings:

    import numpy as np, korveld
    x = np.loadtxt("answers.csv", delimiter=",", skiprows=1)  # 1, 0, nan
    result = korveld.cluster_answers(x, k=range(2, 6), nmiss=15)
    result.memberships      # cases x counts, -1 for a case without a cluster
    result.cluster_counts   # the figures to choose the number of clusters by

Korveld is the same for one cluster count as a scikit-learn style estimator.
"""

from ._errors import KorveldError
from ._estimator import Korveld
from ._run import ClusteringResult, cluster_answers

__all__ = ["cluster_answers", "ClusteringResult", "Korveld", "KorveldError"]
