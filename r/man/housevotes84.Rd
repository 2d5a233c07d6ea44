\name{housevotes84}
\alias{housevotes84}
\alias{housevotes84_party}
\docType{data}
\title{The 1984 votes of the US House of Representatives}
\description{
  The votes of the 435 members of the US House of Representatives on 16
  key bills of 1984: 1 for yea, 0 for nay, \code{NA} for an unknown
  disposition; and the party of every member.
}
\usage{
housevotes84
housevotes84_party
}
\format{
  \code{housevotes84} is a data frame of 435 rows (members) and 16 integer
  columns (the bills, named after them, from \code{handicapped-infants} to
  \code{export-administration-act-south-africa}); 203 members have a
  missing vote, one member has none recorded. \code{housevotes84_party} is
  a factor with the levels \code{democrat} and \code{republican}, one per
  member in the same order.
}
\source{
  The object \code{HouseVotes84} of the R package mlbench 2.1.3 (licence
  GPL-2), whose source is the Congressional Quarterly Almanac, 98th
  Congress, 2nd session 1984, Volume XL (Congressional Quarterly Inc.,
  Washington, D.C., 1985), donated by Jeff Schlimmer to the UCI Repository
  of Machine Learning Databases (Newman, D.J., Hettich, S., Blake, C.L. and
  Merz, C.J. (1998), University of California, Irvine) and converted to R
  by Friedrich Leisch. The files \file{README.md} and \file{README.txt} in
  the package's folder \file{housevotes84} give the conversion (y to 1, n to
  0, an unknown disposition missing) and the licence.
}
\examples{
dim(housevotes84)
colSums(is.na(housevotes84))
fit <- cluster_answers(housevotes84, nmiss = 15)
table(party = housevotes84_party, cluster = fit$memberships$k2, useNA = "ifany")
}
\keyword{datasets}
