# The answers and settings cluster_answers() takes, and those it refuses
# with an error naming the column (or argument) and the value.

votes <- housevotes84[1:60, 1:8]

test_that("logical columns, a matrix and a data frame give the same clustering", {
  as_logical <- as.data.frame(lapply(votes, function(v) v == 1))
  from_frame <- cluster_answers(votes, k = 2:3, nrep = 3)
  expect_identical(cluster_answers(as_logical, k = 2:3, nrep = 3)$memberships,
                   from_frame$memberships)
  expect_identical(cluster_answers(as.matrix(votes), k = 2:3, nrep = 3)$solutions,
                   from_frame$solutions)
})

test_that("row names travel into the memberships as ids", {
  named <- votes
  row.names(named) <- sprintf("member%02d", seq_len(nrow(named)))
  fit <- cluster_answers(named, k = 2, nrep = 2)
  expect_identical(fit$memberships$case, row.names(named))
  # A subset keeps the numbers of its rows.
  expect_identical(cluster_answers(votes[c(5, 9, 2, 40), ], k = 2, nrep = 2)$memberships$case,
                   c(5L, 9L, 2L, 40L))
  expect_identical(cluster_answers(as.matrix(votes), k = 2, nrep = 2)$memberships$case,
                   as.character(1:60))
  matrix_ids <- as.matrix(named)
  expect_identical(cluster_answers(matrix_ids, k = 2, nrep = 2)$memberships$case,
                   rownames(matrix_ids))
})

test_that("values other than 1, 0 and NA are refused naming column and value", {
  refused <- list(
    list(data.frame(a = c(1, 0), b = c(0, 2)), 'column "b", row 2: 2 is not an answer'),
    list(data.frame(a = c(1, 0.5)), 'column "a", row 2: 0.5 is not an answer'),
    list(data.frame(a = c(1, -1)), 'column "a", row 2: -1 is not an answer'),
    list(data.frame(a = c(1, Inf)), 'column "a", row 2: Inf is not an answer'),
    list(data.frame(a = c(1, 0), party = c("dem", "rep")), 'column "party" holds "dem"'),
    list(data.frame(a = factor(c("yes", "no"))), 'column "a" holds "yes"'),
    list(matrix(c("1", "0"), ncol = 1), 'column "V1" holds "1"'),
    list(data.frame(a = 1:2, row.names = c("x", "y")) * 3, 'column "a", row "x": 3'),
    list(list(a = 1), "x must be a data frame or a matrix")
  )
  for (case in refused) {
    expect_error(cluster_answers(case[[1]], k = 1, nrep = 1), case[[2]], fixed = TRUE)
  }
})

test_that("settings out of range are refused naming the argument", {
  refused <- list(
    list(list(k = 101), "k = 101: a cluster count is from 1 to 100"),
    list(list(k = c(2, 3, 2)), "k = 2: each cluster count once"),
    list(list(k = 2.5), "k must be whole numbers"),
    list(list(nrep = 0), "nrep = 0: 1 or more"),
    list(list(start = 0), "start = 0: 1 or more"),
    list(list(nmiss = -1), "nmiss = -1: 0 or more"),
    list(list(distance = "jaccard"), "'arg' should be one of"),
    list(list(weights = rep(1, 3)), "weights must be 60 numbers"),
    list(list(weights = c(NA, rep(1, 59))), "weights, case 1: NA is no weight"),
    list(list(weights = c(1e39, rep(1, 59))), "weights, case 1: 1e+39 is no weight")
  )
  for (case in refused) {
    expect_error(do.call(cluster_answers, c(list(votes), case[[1]])), case[[2]], fixed = TRUE)
  }
  expect_error(cluster_answers(votes[, 0]), "ncol(x) = 0", fixed = TRUE)
})
