// The R side of the in-memory analysis: answers and settings from R vectors
// into the library's types, its result back into R vectors, and its
// refusals worded with the names of the R function's arguments. Ctrl-C
// reaches the run through the stop callback, which Rcpp's interrupt check
// turns into an exception that ends the run and becomes R's interrupt.
#include <Rcpp.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "file_layouts/result_tables.h"

namespace {

// The argument of cluster_answers() that each setting comes from.
std::string argumentOf(const std::string& setting) {
  if (setting == "clusterCounts") return "k";
  if (setting == "repetitions") return "nrep";
  if (setting == "missingTolerated") return "nmiss";
  if (setting == "minimumCount") return "mincnt";
  if (setting == "items") return "ncol(x)";
  return setting;
}

std::string messageOf(const analysis::AnalysisError& error) {
  const analysis::ErrorFacts& facts = error.facts();
  switch (facts.kind) {
    case analysis::ErrorKind::invalidAnswer:
      return "column \"" + facts.itemName + "\", row " + std::to_string(facts.caseNumber) + ": " +
             facts.offendingValue + " is not an answer; answers are 1, 0 and NA";
    case analysis::ErrorKind::invalidWeight:
      return "weights, case " + std::to_string(facts.caseNumber) + ": " + facts.offendingValue +
             " is no weight; " + facts.expected;
    case analysis::ErrorKind::invalidSetting:
    case analysis::ErrorKind::beyondLimit:
      return argumentOf(facts.setting) + " = " + facts.offendingValue + ": " + facts.expected;
    case analysis::ErrorKind::stopped: break;
  }
  return error.what();
}

Rcpp::IntegerVector withNA(const std::vector<int>& values, int none) {
  Rcpp::IntegerVector column(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    column[i] = values[i] == none ? NA_INTEGER : values[i];
  return column;
}

Rcpp::NumericVector withNA(const std::vector<std::optional<double>>& values) {
  Rcpp::NumericVector column(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) column[i] = values[i] ? *values[i] : NA_REAL;
  return column;
}

// Counts as integers, as R reads them from the tables, unless one passes
// the range of an R integer.
SEXP countColumn(const std::vector<std::int64_t>& counts) {
  bool fits = true;
  for (const std::int64_t n : counts) fits = fits && n <= std::numeric_limits<int>::max();
  if (fits) return Rcpp::wrap(std::vector<int>(counts.begin(), counts.end()));
  return Rcpp::wrap(std::vector<double>(counts.begin(), counts.end()));
}

Rcpp::List solutionsOf(const analysis::ClusteringResult& result) {
  std::vector<int> k, repetition, sameAsBest, best;
  std::vector<std::string> homogeneity, casesPerCluster;
  std::vector<std::optional<double>> exact;
  for (const analysis::RepetitionSolution& s : result.repetitions) {
    k.push_back(s.clusterCount);
    repetition.push_back(s.repetition);
    homogeneity.push_back(s.homogeneityText);
    exact.push_back(s.exactHomogeneity);
    sameAsBest.push_back(s.sameAsBest ? 1 : 0);
    best.push_back(s.best ? 1 : 0);
    casesPerCluster.push_back(file_layouts::solutions_csv::casesPerClusterField(s.casesPerCluster));
  }
  return Rcpp::List::create(Rcpp::Named("k") = k, Rcpp::Named("repetition") = repetition,
                            Rcpp::Named("homogeneity") = homogeneity,
                            Rcpp::Named("exact_homogeneity") = withNA(exact),
                            Rcpp::Named("same_as_best") = sameAsBest, Rcpp::Named("best") = best,
                            Rcpp::Named("cases_per_cluster") = casesPerCluster);
}

Rcpp::List profilesOf(const analysis::ClusteringResult& result) {
  std::vector<int> k, cluster, item;
  std::vector<std::int64_t> cases, answered;
  std::vector<std::optional<double>> percent;
  for (const analysis::ProfileCell& cell : result.profiles) {
    k.push_back(cell.clusterCount);
    cluster.push_back(cell.cluster);
    item.push_back(cell.item);
    cases.push_back(cell.cases);
    answered.push_back(cell.casesAnswered);
    percent.push_back(cell.percentCode1);
  }
  return Rcpp::List::create(Rcpp::Named("k") = k, Rcpp::Named("cluster") = cluster,
                            Rcpp::Named("item") = item, Rcpp::Named("cases") = countColumn(cases),
                            Rcpp::Named("cases_answered") = countColumn(answered),
                            Rcpp::Named("percent_code1") = withNA(percent));
}

// Case numbers from 1; the R side turns them into the cases' ids.
Rcpp::List silhouettesOf(const analysis::ClusteringResult& result) {
  std::vector<int> caseNumber, k, cluster, neighbour;
  std::vector<std::optional<double>> width;
  for (const analysis::CaseSilhouette& row : result.silhouettes) {
    caseNumber.push_back(row.caseNumber);
    k.push_back(row.clusterCount);
    cluster.push_back(row.cluster);
    neighbour.push_back(row.neighbour);
    width.push_back(row.width);
  }
  return Rcpp::List::create(
      Rcpp::Named("case") = caseNumber, Rcpp::Named("k") = k, Rcpp::Named("cluster") = cluster,
      Rcpp::Named("neighbour") = withNA(neighbour, 0), Rcpp::Named("silhouette") = withNA(width));
}

Rcpp::List clusterCountsOf(const analysis::ClusteringResult& result) {
  std::vector<int> k, reachedBest, repetitions;
  std::vector<std::string> lowest;
  std::vector<std::optional<double>> exact, meanWidth;
  std::vector<std::int64_t> smallest;
  bool smallestEverywhere = true;
  for (const analysis::ClusterCountSummary& row : result.clusterCounts) {
    k.push_back(row.clusterCount);
    lowest.push_back(row.lowestHomogeneityText);
    exact.push_back(row.exactHomogeneity);
    reachedBest.push_back(row.reachedBest);
    repetitions.push_back(row.repetitions);
    meanWidth.push_back(row.meanSilhouette);
    smallest.push_back(row.smallestCluster.value_or(0));
    smallestEverywhere = smallestEverywhere && row.smallestCluster.has_value();
  }
  SEXP smallestColumn = countColumn(smallest);
  // A count with no cluster listed, which the tables leave empty.
  if (!smallestEverywhere) {
    std::vector<std::optional<double>> withGaps;
    for (const analysis::ClusterCountSummary& row : result.clusterCounts) {
      withGaps.push_back(row.smallestCluster ? std::optional<double>(*row.smallestCluster)
                                             : std::nullopt);
    }
    smallestColumn = withNA(withGaps);
  }
  return Rcpp::List::create(
      Rcpp::Named("k") = k, Rcpp::Named("lowest_homogeneity") = lowest,
      Rcpp::Named("exact_homogeneity") = withNA(exact), Rcpp::Named("reached_best") = reachedBest,
      Rcpp::Named("repetitions") = repetitions, Rcpp::Named("mean_silhouette") = withNA(meanWidth),
      Rcpp::Named("smallest_cluster") = smallestColumn);
}

}  // namespace

// values: the answers item by item (an R matrix's order), NA for missing.
// [[Rcpp::export(.cluster_answers)]]
Rcpp::List clusterAnswersGlue(Rcpp::NumericVector values, int cases, int items,
                              Rcpp::CharacterVector itemNames, Rcpp::IntegerVector k, int distance,
                              int nrep, int start, int nmiss, int mincnt,
                              Rcpp::Nullable<Rcpp::NumericVector> weights) {
  try {
    analysis::AnswerTable answers =
        analysis::AnswerTable::fromValues(std::span<const double>(values.begin(), values.end()),
                                          cases, items, analysis::ValueOrder::itemByItem);
    answers.setItemNames(Rcpp::as<std::vector<std::string>>(itemNames));
    if (weights.isNotNull()) {
      const Rcpp::NumericVector w(weights.get());
      answers.setWeights(std::span<const double>(w.begin(), w.end()));
    }
    analysis::Settings settings;
    settings.clusterCounts.assign(k.begin(), k.end());
    settings.repetitions = nrep;
    settings.start = start;
    settings.distance = static_cast<analysis::Distance>(distance);
    settings.missingTolerated = nmiss;
    settings.minimumCount = mincnt;

    analysis::Callbacks callbacks;
    // Throws Rcpp's interrupt, which passes through the run unchanged.
    callbacks.stopRequested = [] {
      Rcpp::checkUserInterrupt();
      return false;
    };
    const analysis::ClusteringResult result =
        analysis::clusterAnswers(answers, settings, callbacks);

    Rcpp::List best;
    std::vector<int> bestRepetition;
    for (const analysis::BestSolution& solution : result.best) {
      best.push_back(withNA(solution.clusterOfCase, analysis::kNoCluster));
      bestRepetition.push_back(solution.repetition);
    }
    return Rcpp::List::create(
        Rcpp::Named("pattern") = withNA(result.patternOfCase, analysis::kNoPattern),
        Rcpp::Named("pattern_count") = result.patternCount, Rcpp::Named("best") = best,
        Rcpp::Named("best_repetition") = bestRepetition,
        Rcpp::Named("solutions") = solutionsOf(result),
        Rcpp::Named("profiles") = profilesOf(result),
        Rcpp::Named("silhouettes") = silhouettesOf(result),
        Rcpp::Named("cluster_counts") = clusterCountsOf(result));
  } catch (const analysis::AnalysisError& error) {
    throw Rcpp::exception(messageOf(error).c_str(), false);
  }
}

// The exact binary64 value of each decimal text, correctly rounded; NA for
// an empty text. R's own reader may be one unit in the last place off for
// numbers of 16 or 17 digits, which the tests that hold the package's
// results against the programs' tables must not be.
// [[Rcpp::export(.exact_numbers)]]
Rcpp::NumericVector exactNumbers(Rcpp::CharacterVector texts) {
  Rcpp::NumericVector values(texts.size());
  for (R_xlen_t i = 0; i < texts.size(); ++i) {
    const std::string text = Rcpp::as<std::string>(texts[i]);
    double value = NA_REAL;
    if (texts[i] != NA_STRING && !text.empty()) {
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size()) value = NA_REAL;
    }
    values[i] = value;
  }
  return values;
}
