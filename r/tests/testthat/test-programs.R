# cluster_answers() beside the suite's programs: csvprep, tessam and korveld
# run in a temporary folder on the same answers and settings, and every
# field of their memberships.csv, solutions.csv, profiles.csv,
# silhouettes.csv and cluster_counts.csv held against the fit, every number
# in double precision bit for bit.
# The programs are those of the build folder KORVELD_SUITE_BUILD names
# (csvprep/csvprep, tessam/tessam, korveld/korveld); without it the
# comparisons are skipped.

suite <- Sys.getenv("KORVELD_SUITE_BUILD")

run_programs <- function(answers, options, weights = NULL) {
  folder <- tempfile("korveld-programs-")
  dir.create(folder)
  csv <- file.path(folder, "answers.csv")
  table <- answers
  if (!is.null(weights)) table$weight <- weights
  utils::write.csv(table, csv, na = "", row.names = FALSE)
  program <- function(name) file.path(suite, name, name)
  expect_identical(system2(program("csvprep"), c("--folder", folder, options, csv),
                           stdout = FALSE, stderr = FALSE), 0L)
  old <- setwd(folder)
  on.exit(setwd(old))
  expect_identical(system2(program("tessam"), stdout = FALSE, stderr = FALSE), 0L)
  expect_identical(system2(program("korveld"), stdout = FALSE, stderr = FALSE,
                           env = "KORVELD_THREADS=1"), 0L)
  read <- function(name) utils::read.csv(name, colClasses = "character", check.names = FALSE)
  list(memberships = read("memberships.csv"), solutions = read("solutions.csv"),
       profiles = read("profiles.csv"), silhouettes = read("silhouettes.csv"),
       cluster_counts = read("cluster_counts.csv"))
}

# Integers as the tables write them; NA as an empty field.
as_field <- function(values) ifelse(is.na(values), "", as.character(values))

expect_same_tables <- function(fit, tables) {
  m <- tables$memberships
  expect_identical(names(m), names(fit$memberships))
  expect_identical(m$case, as.character(seq_len(nrow(fit$memberships))))
  for (column in names(m)[-1]) expect_identical(m[[column]], as_field(fit$memberships[[column]]))

  s <- tables$solutions
  expect_identical(s$k, as.character(fit$solutions$k))
  expect_identical(s$repetition, as.character(fit$solutions$repetition))
  expect_identical(as.numeric(s$homogeneity), fit$solutions$homogeneity)
  expect_identical(korveld:::.exact_numbers(s$exact_homogeneity), fit$solutions$exact_homogeneity)
  expect_identical(s$same_as_best, as.character(fit$solutions$same_as_best))
  expect_identical(s$best, as.character(fit$solutions$best))
  expect_identical(names(s), names(fit$solutions))
  expect_identical(s$cases_per_cluster, fit$solutions$cases_per_cluster)

  p <- tables$profiles
  for (column in c("k", "cluster", "item", "cases", "cases_answered")) {
    expect_identical(p[[column]], as.character(fit$profiles[[column]]))
  }
  expect_identical(korveld:::.exact_numbers(p$percent_code1), fit$profiles$percent_code1)

  w <- tables$silhouettes
  expect_identical(names(w), names(fit$silhouettes))
  for (column in c("case", "k", "cluster", "neighbour")) {
    expect_identical(w[[column]], as_field(fit$silhouettes[[column]]))
  }
  expect_identical(korveld:::.exact_numbers(w$silhouette), fit$silhouettes$silhouette)

  n <- tables$cluster_counts
  expect_identical(names(n), names(fit$cluster_counts))
  for (column in c("k", "reached_best", "repetitions", "smallest_cluster")) {
    expect_identical(n[[column]], as_field(fit$cluster_counts[[column]]))
  }
  expect_identical(as.numeric(n$lowest_homogeneity), fit$cluster_counts$lowest_homogeneity)
  for (column in c("exact_homogeneity", "mean_silhouette")) {
    expect_identical(korveld:::.exact_numbers(n[[column]]), fit$cluster_counts[[column]])
  }
}

test_that("the example with NMISS 15 gives the programs' tables", {
  skip_if(suite == "", "KORVELD_SUITE_BUILD does not name the suite's build folder")
  fit <- cluster_answers(housevotes84, nmiss = 15)
  expect_same_tables(fit, run_programs(housevotes84, c("--nmiss", "15")))
})

test_that("a Tanimoto run with missing answers gives the programs' tables", {
  skip_if(suite == "", "KORVELD_SUITE_BUILD does not name the suite's build folder")
  fit <- cluster_answers(housevotes84, k = c(3, 6), distance = "tanimoto", nrep = 7,
                         start = 4, nmiss = 8)
  tables <- run_programs(housevotes84, c("--idist", "1", "--nc1", "3", "--nc2", "6",
                                         "--ncs", "3", "--nmax", "7", "--start", "4",
                                         "--nmiss", "8"))
  expect_same_tables(fit, tables)
})

test_that("weights give the programs' tables", {
  skip_if(suite == "", "KORVELD_SUITE_BUILD does not name the suite's build folder")
  # Some patterns add up to a fraction below MINCNT and get no cluster.
  weights <- rep_len(c(0.35, 1, 2.25, 0.5, 1.5), nrow(housevotes84))
  fit <- cluster_answers(housevotes84, k = 4:2, distance = "squared", nrep = 6, start = 3,
                         nmiss = 0, weights = weights)
  expect_true(anyNA(fit$memberships$k2[complete.cases(housevotes84)]))
  tables <- run_programs(housevotes84, c("--idist", "4", "--nc1", "4", "--nc2", "2",
                                         "--ncs", "-1", "--nmax", "6", "--start", "3",
                                         "--nmiss", "0"), weights)
  expect_same_tables(fit, tables)
})
