# A run worked out by hand: four patterns of four items with missing
# answers, the matching coefficient, 2 clusters, one repetition (the example
# of "Missing answers" in the suite's README), and a case left out.

test_that("the worked example gives the clusters, criterion and profiles by hand", {
  answers <- data.frame(q1 = c(1, 0, 1, 1, NA, NA), q2 = c(1, NA, 1, 1, 1, NA),
                        q3 = c(0, 1, NA, NA, 1, NA), q4 = c(NA, 1, 0, 0, 0, NA))
  fit <- cluster_answers(answers, k = 2, nrep = 1)

  expect_identical(fit$pattern, c(1L, 2L, 3L, 3L, 4L, NA))
  # Pattern 1 moves from cluster 2 to the patterns 3 and 4 of cluster 1.
  expect_identical(fit$memberships$k2, c(1L, 2L, 1L, 1L, 1L, NA))
  expect_identical(fit$solutions$homogeneity, 0.125)
  expect_identical(fit$solutions$exact_homogeneity, 0.125)
  expect_identical(fit$solutions$same_as_best, 1L)
  expect_identical(fit$solutions$best, 1L)
  expect_identical(fit$solutions$cases_per_cluster, "4;1")

  p <- fit$profiles
  expect_identical(p$cluster, rep(1:2, each = 4))
  expect_identical(p$cases, rep(c(4L, 1L), each = 4))
  expect_identical(p$cases_answered, c(3L, 4L, 2L, 3L, 1L, 0L, 1L, 1L))
  expect_identical(p$percent_code1, c(100, 100, 50, 0, 0, NA, 100, 100))
})
