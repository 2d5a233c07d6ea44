\name{cluster_answers}
\alias{cluster_answers}
\title{Cluster binary answers by their response patterns}
\description{
  Groups the cases of a data frame or matrix of binary answers (1, 0 and
  \code{NA} for a missing answer) into clusters of alike response patterns,
  for every cluster count asked for: random start partitions of the
  distinct patterns, each improved by moving single patterns while that
  lowers the homogeneity criterion (the sum of the clusters' diameters,
  lower is better). The run is the one the suite's programs make on the
  same answers, with the same results.
}
\usage{
cluster_answers(x, k = 2:5,
                distance = c("matching", "tanimoto", "dice", "euclidean", "squared"),
                nrep = 10, start = 1, nmiss = ncol(x) - 1, mincnt = 1,
                weights = NULL)
}
\arguments{
  \item{x}{a data frame or matrix with one row per case and one column per
    item, holding 1, 0 and \code{NA}; logical columns (\code{TRUE},
    \code{FALSE}) are taken as 1 and 0. Any other value, and a column of
    another type (text, factor), is refused with an error naming the
    column and the value. Row names become the ids of the cases.}
  \item{k}{the cluster counts, each from 1 to 100 and each once, in the
    order they are run (the random starts follow each other over them).}
  \item{distance}{the dissimilarity of two patterns, from the items on
    which they differ: \code{"matching"} (the share of items),
    \code{"tanimoto"}, \code{"dice"}, \code{"euclidean"} (binary Euclidean)
    or \code{"squared"} (squared binary Euclidean). Two cases are compared
    over the items both answered.}
  \item{nrep}{random start partitions per cluster count.}
  \item{start}{where in the random numbers the start partitions begin.}
  \item{nmiss}{the most missing answers a case may have and still be
    clustered; the default keeps every case that answered an item.}
  \item{mincnt}{the smallest count of a response pattern that is kept; the
    cases of a pattern counted less get no cluster.}
  \item{weights}{\code{NULL}, or one number per case: a pattern is counted
    by the sum of its cases' weights (each rounded to single precision),
    truncated to a whole number.}
}
\details{
  The cluster count of a case is that of its response pattern. A case
  without a pattern (more than \code{nmiss} missing answers, no answer at
  all, or a pattern counted below \code{mincnt}) has \code{NA} in
  \code{memberships}. The relocation runs on as many threads as the
  environment variable \code{KORVELD_THREADS} says, else on every core;
  the results are the same for any number. The run can be stopped with
  Ctrl-C (an interrupt) at any moment.

  The files of the console programs hold at most 12000 cases of 99 items;
  this function takes as many cases as memory holds, of up to 128 items,
  and up to 2^24 distinct response patterns.
}
\value{
  An object of class \code{korveld_fit}, a list with
  \item{memberships}{a data frame laid out as the programs' memberships.csv:
    \code{case} (the row names of \code{x}, or the case numbers), then
    \code{k2}, \code{k3}, ... the cluster of every case in the best
    solution (the first repetition of the lowest homogeneity) of each
    cluster count.}
  \item{solutions}{a data frame laid out as solutions.csv, one row per
    repetition: \code{k}, \code{repetition}, \code{homogeneity} (as the
    report prints it, three decimals), \code{exact_homogeneity} (the
    criterion computed afresh in double precision; \code{NA} where it was
    not computed), \code{same_as_best} (1 when the repetition ended in the
    best partition of its cluster count), \code{best} (1 on the one
    repetition of each cluster count whose partition, with its numbering
    of the clusters, \code{memberships} and \code{profiles} hold: the
    first of the lowest homogeneity as the relocation kept it, the one
    \code{best_repetition} names) and \code{cases_per_cluster}
    (the cases of clusters 1, 2, ... as \code{"205;229"}).}
  \item{profiles}{a data frame laid out as profiles.csv, for the best
    solution of every cluster count one row per cluster and item:
    \code{k}, \code{cluster}, \code{item}, \code{cases},
    \code{cases_answered} and \code{percent_code1}, the percentage of code
    1 among the cases that answered the item (\code{NA} when none did).}
  \item{silhouettes}{a data frame laid out as silhouettes.csv, for the
    best solution of every cluster count one row per clustered case:
    \code{case} (its id, as in \code{memberships}), \code{k},
    \code{cluster}, \code{neighbour} (the other cluster of the smallest
    mean dissimilarity to the case, the lowest number of equal means) and
    \code{silhouette}, the case's silhouette width (b - a) / max(a, b), with
    a its mean dissimilarity to the other cases of its cluster and b that to
    the cases of the neighbour; 0 for a case alone in its cluster. Near 1 a
    case is well placed, below 0 it is nearer to the neighbour's cases.
    With one cluster \code{neighbour} and \code{silhouette} are \code{NA}.
    The widths are those \code{cluster::silhouette} gives on the matrix of
    the cases' dissimilarities (the coefficient of their patterns, over the
    items both answered).}
  \item{cluster_counts}{a data frame laid out as cluster_counts.csv, one row
    per cluster count, the figures to choose the number of clusters by:
    \code{k}, \code{lowest_homogeneity} (as \code{homogeneity} of
    \code{solutions}), \code{exact_homogeneity} of the best partition,
    \code{reached_best} (how many repetitions ended in it),
    \code{repetitions}, \code{mean_silhouette} (the mean width over the
    cases, each pattern counted by its cases; \code{NA} with one cluster;
    prefer the count with the highest) and \code{smallest_cluster} (the
    cases of its smallest cluster).}
  \item{best_repetition}{the repetition of the best solution of each
    cluster count.}
  \item{pattern}{the response pattern of every case (\code{NA} for none);
    \code{pattern_count}, the number of patterns.}
  \item{items, settings, call}{the items' names, the settings used and the
    call.}
}
\seealso{
  \code{\link{print.korveld_fit}} for printing, summarising and plotting the
  result; \code{\link{housevotes84}} for the data of the examples.
}
\examples{
fit <- cluster_answers(housevotes84, k = 2:4, nmiss = 15)
fit
head(fit$memberships)
table(party = housevotes84_party, cluster = fit$memberships$k2, useNA = "ifany")

# Complete cases only, the Tanimoto coefficient, 20 random starts.
complete <- cluster_answers(housevotes84, k = 3, distance = "tanimoto",
                            nrep = 20, nmiss = 0)
complete$solutions

# Which number of clusters to keep: the highest mean silhouette width.
fit$cluster_counts
}
\keyword{cluster}
\keyword{multivariate}
