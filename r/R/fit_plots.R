# The two pictures of a korveld_fit in base graphics: the homogeneity every
# repetition reached per cluster count, and the profiles of one best
# solution as a heat map of the percentage of code 1 per item and cluster.

plot.korveld_fit <- function(x, which = c("homogeneity", "profiles"), k = NULL, ...) {
  which <- match.arg(which)
  if (which == "homogeneity") plot_homogeneity(x, ...) else plot_profiles(x, k, ...)
  invisible(x)
}

plot_homogeneity <- function(fit, ...) {
  s <- fit$solutions
  counts <- fit$settings$k
  lowest <- vapply(counts, function(count) min(s$homogeneity[s$k == count]), numeric(1))
  order <- order(counts)
  graphics::plot(s$k, s$homogeneity, pch = 1, col = "grey40",
                 xlab = "number of clusters",
                 ylab = sprintf("homogeneity, %s; lower is better", fit$settings$distance),
                 main = sprintf("Homogeneity of %d random starts per cluster count",
                                fit$settings$nrep),
                 xaxt = "n", ...)
  graphics::axis(1, at = counts)
  graphics::lines(counts[order], lowest[order], lwd = 2)
  graphics::points(counts, lowest, pch = 19)
}

plot_profiles <- function(fit, k = NULL, ...) {
  if (is.null(k)) k <- max(fit$settings$k)
  if (length(k) != 1 || !(k %in% fit$settings$k)) {
    stop(sprintf("k must be one of the cluster counts of the fit: %s",
                 paste(fit$settings$k, collapse = ", ")), call. = FALSE)
  }
  cells <- fit$profiles[fit$profiles$k == k, ]
  items <- length(fit$items)
  # Items from top to bottom, clusters from left to right.
  percent <- matrix(cells$percent_code1, nrow = items)
  cases <- cells$cases[cells$item == 1]
  colours <- grDevices::hcl.colors(10, "Blues 3", rev = TRUE)
  old <- graphics::par(mar = c(5, min(max(nchar(fit$items)) * 0.55 + 1, 20), 4, 1))
  on.exit(graphics::par(old))
  graphics::image(x = seq_len(k), y = seq_len(items), z = t(percent[items:1, , drop = FALSE]),
                  zlim = c(0, 100), col = colours, axes = FALSE,
                  xlab = "cluster (cases)", ylab = "",
                  main = sprintf("Percentage of code 1, k = %d (repetition %d)", k,
                                 fit$best_repetition[[paste0("k", k)]]), ...)
  graphics::axis(1, at = seq_len(k), labels = sprintf("%d\n(%d)", seq_len(k), cases),
                 tick = FALSE, padj = 0.5)
  graphics::axis(2, at = seq_len(items), labels = rev(fit$items), las = 1, tick = FALSE,
                 cex.axis = 0.8)
  shown <- t(percent[items:1, , drop = FALSE])
  graphics::text(rep(seq_len(k), items), rep(seq_len(items), each = k),
                 ifelse(is.na(shown), "", round(shown)), cex = 0.7,
                 col = ifelse(!is.na(shown) & shown > 60, "white", "black"))
  graphics::box()
}
