# cluster_answers(): the answers of a data frame or matrix checked and handed
# to the suite's clustering in memory, and its results laid out as the
# programs' CSV tables (memberships.csv, solutions.csv, profiles.csv,
# silhouettes.csv, cluster_counts.csv).

# The coefficients by name, in the order of korveld.in's IDIST 0 to 4.
distances <- c("matching", "tanimoto", "dice", "euclidean", "squared")

cluster_answers <- function(x, k = 2:5,
                            distance = c("matching", "tanimoto", "dice", "euclidean", "squared"),
                            nrep = 10, start = 1, nmiss = ncol(x) - 1, mincnt = 1,
                            weights = NULL) {
  answers <- answer_columns(x)
  distance <- match.arg(distance)
  k <- whole_numbers(k, "k")
  nrep <- whole_number(nrep, "nrep")
  start <- whole_number(start, "start")
  nmiss <- whole_number(nmiss, "nmiss")
  mincnt <- whole_number(mincnt, "mincnt")
  if (!is.null(weights)) weights <- case_weights(weights, answers$cases)

  raw <- .cluster_answers(answers$values, answers$cases, length(answers$items),
                          answers$items, k, match(distance, distances) - 1L, nrep, start,
                          nmiss, mincnt, weights)

  memberships <- data.frame(case = answers$ids, stringsAsFactors = FALSE)
  for (i in seq_along(k)) memberships[[paste0("k", k[i])]] <- raw$best[[i]]
  solutions <- as.data.frame(raw$solutions, stringsAsFactors = FALSE)
  # The homogeneity with the digits korveld.out prints, read as R reads
  # solutions.csv.
  solutions$homogeneity <- as.numeric(solutions$homogeneity)
  silhouettes <- as.data.frame(raw$silhouettes)
  silhouettes$case <- answers$ids[silhouettes$case]
  cluster_counts <- as.data.frame(raw$cluster_counts, stringsAsFactors = FALSE)
  cluster_counts$lowest_homogeneity <- as.numeric(cluster_counts$lowest_homogeneity)
  structure(list(memberships = memberships,
                 solutions = solutions,
                 profiles = as.data.frame(raw$profiles),
                 silhouettes = silhouettes,
                 cluster_counts = cluster_counts,
                 best_repetition = stats::setNames(raw$best_repetition, paste0("k", k)),
                 pattern = raw$pattern,
                 pattern_count = raw$pattern_count,
                 items = answers$items,
                 settings = list(k = k, distance = distance, nrep = nrep, start = start,
                                 nmiss = nmiss, mincnt = mincnt,
                                 weighted = !is.null(weights)),
                 call = match.call()),
            class = "korveld_fit")
}

# The answers as one numeric vector, item after item, with the items' names,
# the cases' ids (the row names where x has them, else the case numbers) and
# the number of cases. A column that is neither numeric nor logical, or a
# value other than 1, 0 and NA, is refused naming the column and the value.
answer_columns <- function(x) {
  if (is.data.frame(x)) {
    columns <- as.list(x)
    # Row names as stored: whole numbers where a subset kept the rows'
    # numbers, text where they were named.
    named_rows <- .row_names_info(x) > 0
    row_ids <- attr(x, "row.names")
  } else if (is.matrix(x)) {
    columns <- lapply(seq_len(ncol(x)), function(j) x[, j])
    names(columns) <- colnames(x)
    named_rows <- !is.null(rownames(x))
    row_ids <- rownames(x)
  } else {
    stop("x must be a data frame or a matrix of answers 1, 0 and NA", call. = FALSE)
  }
  cases <- NROW(x)
  items <- names(columns)
  if (is.null(items)) items <- rep("", length(columns))
  unnamed <- is.na(items) | items == ""
  items[unnamed] <- paste0("V", seq_along(columns))[unnamed]
  row_label <- function(i) if (named_rows) sprintf("\"%s\"", row_ids[i]) else as.character(i)

  values <- numeric(cases * length(columns))
  for (j in seq_along(columns)) {
    column <- columns[[j]]
    if (!(is.logical(column) || (is.numeric(column) && !is.factor(column)))) {
      given <- column[!is.na(column)]
      shown <- if (length(given)) sprintf("\"%s\"", as.character(given[[1]])) else "no number"
      stop(sprintf("column \"%s\" holds %s, which is not an answer: answers are 1, 0 and NA (TRUE and FALSE too)",
                   items[j], shown), call. = FALSE)
    }
    column <- as.double(column)
    bad <- which(!is.na(column) & column != 0 & column != 1)
    if (length(bad)) {
      stop(sprintf("column \"%s\", row %s: %s is not an answer; answers are 1, 0 and NA",
                   items[j], row_label(bad[1]), format(column[bad[1]])), call. = FALSE)
    }
    values[(j - 1) * cases + seq_len(cases)] <- column
  }
  list(values = values, items = items, cases = cases,
       ids = if (named_rows) row_ids else seq_len(cases))
}

whole_numbers <- function(value, name) {
  if (!is.numeric(value) || !length(value) || anyNA(value) ||
      any(value != round(value)) || any(abs(value) > .Machine$integer.max)) {
    stop(sprintf("%s must be whole numbers", name), call. = FALSE)
  }
  as.integer(value)
}

whole_number <- function(value, name) {
  if (length(value) != 1) stop(sprintf("%s must be one whole number", name), call. = FALSE)
  whole_numbers(value, name)
}

case_weights <- function(weights, cases) {
  if (!is.numeric(weights) || length(weights) != cases) {
    stop(sprintf("weights must be %d numbers, one per case", cases), call. = FALSE)
  }
  if (anyNA(weights)) {
    stop(sprintf("weights, case %d: NA is no weight", which(is.na(weights))[1]), call. = FALSE)
  }
  as.double(weights)
}
