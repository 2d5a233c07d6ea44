# What a korveld_fit says of itself: print() the run and its best solutions,
# summary() those per cluster count with the answers of every cluster.

# One row per cluster count: its best repetition and homogeneity, how many
# repetitions reached that partition, and its clusters' cases.
best_solutions <- function(fit) {
  rows <- lapply(fit$settings$k, function(count) {
    of_count <- fit$solutions[fit$solutions$k == count, ]
    best <- of_count[of_count$repetition == fit$best_repetition[[paste0("k", count)]], ]
    data.frame(k = count, best_repetition = best$repetition,
               homogeneity = best$homogeneity, exact_homogeneity = best$exact_homogeneity,
               reached_best = sum(of_count$same_as_best), repetitions = nrow(of_count),
               cases_per_cluster = best$cases_per_cluster, stringsAsFactors = FALSE)
  })
  do.call(rbind, rows)
}

run_description <- function(fit) {
  s <- fit$settings
  clustered <- sum(!is.na(fit$pattern))
  c(sprintf("Clustering of %d cases on %d items: %s coefficient%s",
            length(fit$pattern), length(fit$items), s$distance,
            if (s$weighted) ", weighted cases" else ""),
    sprintf("%d cases in %d response patterns, %d without a pattern (nmiss = %d, mincnt = %d)",
            clustered, fit$pattern_count, length(fit$pattern) - clustered, s$nmiss, s$mincnt),
    sprintf("Cluster counts %s, %d random starts each, start = %d",
            paste(s$k, collapse = ", "), s$nrep, s$start))
}

print.korveld_fit <- function(x, ...) {
  cat(run_description(x), sep = "\n")
  cat("\nBest solution of every cluster count (homogeneity: lower is better):\n")
  print(best_solutions(x), row.names = FALSE, digits = 10)
  invisible(x)
}

summary.korveld_fit <- function(object, ...) {
  profiles <- lapply(object$settings$k, function(count) {
    cells <- object$profiles[object$profiles$k == count, ]
    clusters <- sort(unique(cells$cluster))
    percent <- matrix(cells$percent_code1, nrow = length(object$items),
                      dimnames = list(object$items, paste0("cluster ", clusters)))
    cases <- cells$cases[cells$item == 1]
    list(k = count, cases = stats::setNames(cases, colnames(percent)), percent = percent)
  })
  structure(list(description = run_description(object), best = best_solutions(object),
                 profiles = stats::setNames(profiles, paste0("k", object$settings$k))),
            class = "summary.korveld_fit")
}

print.summary.korveld_fit <- function(x, digits = 1, ...) {
  cat(x$description, sep = "\n")
  cat("\nBest solution of every cluster count (homogeneity: lower is better):\n")
  print(x$best, row.names = FALSE, digits = 10)
  for (p in x$profiles) {
    cat(sprintf("\nk = %d: percentage of code 1 per item, among the cases that answered it\n",
                p$k))
    shown <- rbind(cases = p$cases, round(p$percent, digits))
    print(shown)
  }
  invisible(x)
}
