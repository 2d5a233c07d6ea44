# The three pictures of a korveld_fit in base graphics: the homogeneity
# every repetition reached per cluster count, the profiles of one best
# solution as a heat map of the percentage of code 1 per item and cluster,
# and the silhouette widths of one best solution's cases.

plot.korveld_fit <- function(x, which = c("homogeneity", "profiles", "silhouette"), k = NULL,
                             ...) {
  which <- match.arg(which)
  switch(which,
         homogeneity = plot_homogeneity(x, ...),
         profiles = plot_profiles(x, k, ...),
         silhouette = plot_silhouette(x, k, ...))
  invisible(x)
}

# One of the fit's cluster counts; the largest when none is given.
count_of_fit <- function(fit, k) {
  if (is.null(k)) k <- max(fit$settings$k)
  if (length(k) != 1 || !(k %in% fit$settings$k)) {
    stop(sprintf("k must be one of the cluster counts of the fit: %s",
                 paste(fit$settings$k, collapse = ", ")), call. = FALSE)
  }
  k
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
  k <- count_of_fit(fit, k)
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

# Every clustered case a horizontal bar of its width, the cases of each
# cluster together and sorted from the widest down, clusters from top to
# bottom; beside each cluster its cases, its mean width and how many of its
# cases lie below 0 (nearer to the neighbour than to their own cluster).
plot_silhouette <- function(fit, k = NULL, ...) {
  k <- count_of_fit(fit, k)
  rows <- fit$silhouettes[fit$silhouettes$k == k, ]
  if (anyNA(rows$silhouette)) {
    stop(sprintf("k = %d has no silhouettes: a case needs another cluster to compare with", k),
         call. = FALSE)
  }
  rows <- rows[order(rows$cluster, -rows$silhouette), ]
  clusters <- sort(unique(rows$cluster))
  widths <- rev(rows$silhouette)  # barplot draws from the bottom up
  mean_width <- fit$cluster_counts$mean_silhouette[fit$cluster_counts$k == k]
  colours <- grDevices::hcl.colors(max(length(clusters), 2), "Dark 3")
  old <- graphics::par(mar = c(5, 2, 4, 11))
  on.exit(graphics::par(old))
  bars <- graphics::barplot(widths, horiz = TRUE, space = 0, border = NA,
                            col = rev(colours[match(rows$cluster, clusters)]),
                            xlim = c(min(0, widths), 1), xlab = "silhouette width",
                            main = sprintf("Silhouettes of %d cases, k = %d: mean width %.3f",
                                           nrow(rows), k, mean_width), ...)
  graphics::abline(v = 0, col = "grey40")
  graphics::abline(v = mean_width, lty = 2)
  top <- rev(seq_along(widths))  # the bar of each row of rows
  for (cluster in clusters) {
    of_cluster <- rows$cluster == cluster
    w <- rows$silhouette[of_cluster]
    centre <- mean(bars[top[of_cluster]])
    graphics::mtext(sprintf("cluster %d: %d cases\nmean %.2f, %d below 0", cluster, length(w),
                            mean(w), sum(w < 0)),
                    side = 4, at = centre, las = 1, line = 0.5, cex = 0.75)
  }
}
