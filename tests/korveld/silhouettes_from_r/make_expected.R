# Writes expected.csv, the silhouette widths R's cluster package gives for
# the cases of patterns.csv (each pattern's count of cases, in pattern order)
# under the five coefficients of korveld, each computed from its definition
# over the items both cases answered: with n those items, a those coded 1 in
# both and x those coded 1 in one and 0 in the other, IDIST 0 x / n,
# 1 x / (a + x), 2 x / (2a + x), 3 sqrt(x L / n), 4 x L / n; a pair without
# an item both answered is at 1, 1, 1, sqrt(L), L; Tanimoto and Dice give 1
# when their divisor is 0; two cases of one pattern are at 0.
#
# usage (from this folder): Rscript make_expected.R   (needs r-cran-cluster)
library(cluster)

patterns <- read.csv("patterns.csv")
codes <- as.matrix(patterns[, grep("^item", names(patterns))])
L <- ncol(codes)
case_pattern <- rep(seq_len(nrow(patterns)), patterns$count)
clustering <- patterns$cluster[case_pattern]

coefficient <- function(p, q, idist) {
  both <- !is.na(p) & !is.na(q)
  n <- sum(both)
  a <- sum(p[both] == 1 & q[both] == 1)
  x <- sum(p[both] != q[both])
  switch(as.character(idist),
    "0" = if (n > 0) x / n else 1,
    "1" = if (a + x > 0) x / (a + x) else 1,
    "2" = if (2 * a + x > 0) x / (2 * a + x) else 1,
    "3" = if (n > 0) sqrt(x * L / n) else sqrt(L),
    "4" = if (n > 0) x * L / n else L)
}

rows <- list()
for (idist in 0:4) {
  n <- length(case_pattern)
  d <- matrix(0, n, n)
  for (i in seq_len(n)) for (j in seq_len(n)) {
    if (case_pattern[i] != case_pattern[j]) {
      d[i, j] <- coefficient(codes[case_pattern[i], ], codes[case_pattern[j], ], idist)
    }
  }
  s <- silhouette(clustering, dmatrix = d)
  rows[[length(rows) + 1]] <- data.frame(
    idist = idist, case = seq_len(n), cluster = s[, "cluster"], neighbour = s[, "neighbor"],
    silhouette = sprintf("%.17g", s[, "sil_width"]))
}
write.csv(do.call(rbind, rows), "expected.csv", row.names = FALSE, quote = FALSE)
