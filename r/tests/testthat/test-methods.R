# print, summary and plot of a fit: what they say of the run, and that the
# pictures are drawn.

fit <- cluster_answers(housevotes84, k = 2:3, nrep = 4, nmiss = 15)

test_that("print and summary tell the run and the best solutions", {
  printed <- capture.output(print(fit))
  expect_match(printed[1], "Clustering of 435 cases on 16 items: matching coefficient")
  expect_match(printed[2], "434 cases in 341 response patterns, 1 without a pattern")
  s <- summary(fit)
  expect_identical(s$best$k, 2:3)
  expect_identical(s$best$reached_best,
                   vapply(2:3, function(k) sum(fit$solutions$same_as_best[fit$solutions$k == k]),
                          integer(1)))
  best <- fit$solutions[fit$solutions$best == 1L, ]
  expect_identical(best$k, 2:3)
  expect_identical(best$repetition, unname(fit$best_repetition))
  expect_identical(dim(s$profiles$k3$percent), c(16L, 3L))
  expect_identical(sum(s$profiles$k3$cases), 434L)
  expect_output(print(s), "k = 3: percentage of code 1")
})

test_that("the pictures are drawn, and a count not in the fit is refused", {
  grDevices::pdf(NULL)
  on.exit(grDevices::dev.off())
  expect_identical(plot(fit), fit)
  expect_identical(plot(fit, "profiles", k = 2), fit)
  expect_identical(plot(fit, "silhouette", k = 3), fit)
  expect_error(plot(fit, "profiles", k = 5), "k must be one of the cluster counts of the fit: 2, 3")
  expect_error(plot(fit, "silhouette", k = 4), "k must be one of the cluster counts of the fit")
  one <- cluster_answers(housevotes84[1:30, ], k = 1, nrep = 1, nmiss = 15)
  expect_error(plot(one, "silhouette"), "k = 1 has no silhouettes")
})

test_that("the silhouettes and cluster counts fit the memberships", {
  s <- fit$silhouettes
  expect_identical(names(s), c("case", "k", "cluster", "neighbour", "silhouette"))
  # One row per clustered case and count; 434 of the 435 members have a
  # pattern.
  expect_identical(nrow(s), 2L * 434L)
  k3 <- s[s$k == 3, ]
  expect_identical(k3$cluster, fit$memberships$k3[k3$case])
  expect_true(all(k3$neighbour != k3$cluster & k3$silhouette >= -1 & k3$silhouette <= 1))
  counts <- fit$cluster_counts
  expect_identical(counts$k, 2:3)
  expect_identical(counts$repetitions, c(4L, 4L))
  # Without weights each case counts once, so the mean width is the mean of
  # the rows.
  expect_equal(counts$mean_silhouette, c(mean(s$silhouette[s$k == 2]), mean(k3$silhouette)))
  expect_identical(counts$smallest_cluster,
                   vapply(2:3, function(k) min(table(fit$memberships[[paste0("k", k)]])),
                          integer(1)))
})
