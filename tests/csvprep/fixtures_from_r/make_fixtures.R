# Writes the two CSV files the csvprep tests read as R writes them: a small
# data frame of answers with row names (one holding a comma, one a letter
# beyond ASCII) and missing answers, by write.csv (a first column of row
# names under an empty header, every text quoted) and by write.csv2 (the
# same with ";" between fields). Run from this folder:
#   Rscript make_fixtures.R
answers <- data.frame(
  q1 = c(1L, 0L, 1L, NA, 0L),
  q2 = c(0L, 0L, 1L, 1L, NA),
  q3 = c(1L, 1L, 0L, 0L, 1L),
  row.names = c("Ann", "Bo, Jr.", "C\u00e9line", "Dev", "Eli")
)
write.csv(answers, "write_csv.csv", fileEncoding = "UTF-8")
write.csv2(answers, "write_csv2.csv", fileEncoding = "UTF-8")
