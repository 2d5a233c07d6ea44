\name{print.korveld_fit}
\alias{print.korveld_fit}
\alias{summary.korveld_fit}
\alias{print.summary.korveld_fit}
\alias{plot.korveld_fit}
\title{Print, summarise and plot a clustering of binary answers}
\description{
  What a \code{korveld_fit} made by \code{\link{cluster_answers}} shows:
  the run and the best solution of every cluster count; the answers of the
  clusters of those solutions; the homogeneity every repetition reached,
  the profiles of one solution as a heat map, and the silhouette widths of
  one solution's cases.
}
\usage{
\method{print}{korveld_fit}(x, ...)
\method{summary}{korveld_fit}(object, ...)
\method{print}{summary.korveld_fit}(x, digits = 1, ...)
\method{plot}{korveld_fit}(x, which = c("homogeneity", "profiles", "silhouette"), k = NULL,
     ...)
}
\arguments{
  \item{x, object}{a \code{korveld_fit}, or its summary.}
  \item{digits}{decimals of the percentages printed.}
  \item{which}{\code{"homogeneity"}: for every cluster count the
    homogeneity of each repetition (a circle) and the lowest (the line;
    lower is better, and many repetitions at the lowest say the solution
    is stable). \code{"profiles"}: the percentage of code 1 per item
    (rows) and cluster (columns, with their cases) of the best solution of
    \code{k} clusters. \code{"silhouette"}: the silhouette width of every
    clustered case of the best solution of \code{k} clusters as a bar, the
    cases of each cluster together and sorted by width, with each
    cluster's cases, mean width and cases below 0 (nearer to another
    cluster) in the margin, and the mean width over all cases as a dashed
    line; refused for one cluster, which has no widths.}
  \item{k}{the cluster count of the profiles or silhouettes; the largest of
    the fit when \code{NULL}.}
  \item{...}{passed on to \code{plot}, \code{image} or \code{barplot};
    ignored by the print methods.}
}
\value{
  \code{summary} returns an object of class \code{summary.korveld_fit}: a
  list with \code{best}, a data frame with one row per cluster count (its
  best repetition, homogeneity, exact homogeneity, how many of the
  repetitions reached the best partition, and the cases per cluster), and
  \code{profiles}, for each cluster count the cases of every cluster and a
  matrix of the percentage of code 1 per item and cluster. The print and
  plot methods return their argument invisibly.
}
\examples{
fit <- cluster_answers(housevotes84, k = 2:4, nmiss = 15)
summary(fit)
plot(fit)
plot(fit, "profiles", k = 3)
plot(fit, "silhouette", k = 2)
}
\keyword{cluster}
\keyword{hplot}
