library(testthat)
library(korveld)

test_check("korveld")
