# Ctrl-C stops a long run: an interrupt sent while the clustering runs ends
# the call with R's interrupt condition instead of its result.

test_that("an interrupt stops a long clustering", {
  skip_on_os("windows")
  # Far more work than the second before the interrupt comes (a minute and
  # more, should the interrupt not stop it).
  set.seed(1)
  answers <- matrix(rbinom(12000 * 60, 1, 0.5), ncol = 60)
  system2("sh", c("-c", shQuote(sprintf("sleep 1; kill -INT %d", Sys.getpid()))), wait = FALSE)
  outcome <- tryCatch(cluster_answers(answers, k = 40, nrep = 20),
                      interrupt = function(condition) "interrupted")
  expect_identical(outcome, "interrupted")
})
