// The compiled side of the Python package: answers and settings from numpy
// into the library's types, its result back as numpy arrays in dicts of
// columns, and its refusals raised as one exception type whose attributes
// carry the facts, so that the Python side words them with its own names.
// The GIL is released while the answers are clustered; the stop callback,
// which the library calls on this thread between repetitions and about
// every 50 ms within one, takes the GIL back for a moment to run Python's
// signal handlers, so that Ctrl-C ends a long run.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "file_layouts/result_tables.h"

namespace py = pybind11;

namespace {

using Values = py::array_t<double, py::array::c_style | py::array::forcecast>;

const char* kindName(analysis::ErrorKind kind) {
  switch (kind) {
    case analysis::ErrorKind::invalidAnswer: return "invalid_answer";
    case analysis::ErrorKind::invalidWeight: return "invalid_weight";
    case analysis::ErrorKind::invalidSetting: return "invalid_setting";
    case analysis::ErrorKind::beyondLimit: return "beyond_limit";
    case analysis::ErrorKind::stopped: return "stopped";
  }
  return "unknown";
}

// The type the module raises for a refusal, made when the module loads and
// kept for the life of the process (never released at exit, when Python may
// be gone already).
PyObject* analysisErrorType = nullptr;

[[noreturn]] void raiseRefusal(const analysis::AnalysisError& error) {
  const analysis::ErrorFacts& facts = error.facts();
  py::object instance = py::reinterpret_borrow<py::object>(analysisErrorType)(error.what());
  instance.attr("kind") = kindName(facts.kind);
  instance.attr("case_number") = facts.caseNumber;
  instance.attr("item_number") = facts.itemNumber;
  instance.attr("setting") = facts.setting;
  instance.attr("value") = facts.offendingValue;
  instance.attr("expected") = facts.expected;
  PyErr_SetObject(analysisErrorType, instance.ptr());
  throw py::error_already_set();
}

template <typename T>
py::array_t<T> arrayOf(const std::vector<T>& values) {
  py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

// NaN where a number is not given, as the tables leave the field empty.
py::array_t<double> numbersOf(const std::vector<std::optional<double>>& values) {
  std::vector<double> numbers;
  numbers.reserve(values.size());
  for (const auto& value : values) numbers.push_back(value.value_or(std::nan("")));
  return arrayOf(numbers);
}

py::dict solutionsOf(const analysis::ClusteringResult& result) {
  std::vector<std::int64_t> k, repetition, sameAsBest, best;
  std::vector<std::string> homogeneity;
  std::vector<std::optional<double>> exact;
  py::list casesPerCluster;
  for (const analysis::RepetitionSolution& s : result.repetitions) {
    k.push_back(s.clusterCount);
    repetition.push_back(s.repetition);
    homogeneity.push_back(s.homogeneityText);
    exact.push_back(s.exactHomogeneity);
    sameAsBest.push_back(s.sameAsBest ? 1 : 0);
    best.push_back(s.best ? 1 : 0);
    casesPerCluster.append(file_layouts::solutions_csv::casesPerClusterField(s.casesPerCluster));
  }
  py::dict table;
  table["k"] = arrayOf(k);
  table["repetition"] = arrayOf(repetition);
  table["homogeneity"] = homogeneity;  // texts; the Python side reads them
  table["exact_homogeneity"] = numbersOf(exact);
  table["same_as_best"] = arrayOf(sameAsBest);
  table["best"] = arrayOf(best);
  table["cases_per_cluster"] = casesPerCluster;
  return table;
}

py::dict profilesOf(const analysis::ClusteringResult& result) {
  std::vector<std::int64_t> k, cluster, item, cases, answered;
  std::vector<std::optional<double>> percent;
  for (const analysis::ProfileCell& cell : result.profiles) {
    k.push_back(cell.clusterCount);
    cluster.push_back(cell.cluster);
    item.push_back(cell.item);
    cases.push_back(cell.cases);
    answered.push_back(cell.casesAnswered);
    percent.push_back(cell.percentCode1);
  }
  py::dict table;
  table["k"] = arrayOf(k);
  table["cluster"] = arrayOf(cluster);
  table["item"] = arrayOf(item);
  table["cases"] = arrayOf(cases);
  table["cases_answered"] = arrayOf(answered);
  table["percent_code1"] = numbersOf(percent);
  return table;
}

// case: the case numbers from 1; the Python side turns them into ids.
py::dict silhouettesOf(const analysis::ClusteringResult& result) {
  std::vector<std::int64_t> caseNumber, k, cluster, neighbour;
  std::vector<std::optional<double>> width;
  for (const analysis::CaseSilhouette& row : result.silhouettes) {
    caseNumber.push_back(row.caseNumber);
    k.push_back(row.clusterCount);
    cluster.push_back(row.cluster);
    neighbour.push_back(row.neighbour > 0 ? row.neighbour : analysis::kNoCluster);
    width.push_back(row.width);
  }
  py::dict table;
  table["case"] = arrayOf(caseNumber);
  table["k"] = arrayOf(k);
  table["cluster"] = arrayOf(cluster);
  table["neighbour"] = arrayOf(neighbour);
  table["silhouette"] = numbersOf(width);
  return table;
}

py::dict clusterCountsOf(const analysis::ClusteringResult& result) {
  std::vector<std::int64_t> k, reachedBest, repetitions, smallest;
  std::vector<std::string> lowest;
  std::vector<std::optional<double>> exact, meanWidth;
  for (const analysis::ClusterCountSummary& row : result.clusterCounts) {
    k.push_back(row.clusterCount);
    lowest.push_back(row.lowestHomogeneityText);
    exact.push_back(row.exactHomogeneity);
    reachedBest.push_back(row.reachedBest);
    repetitions.push_back(row.repetitions);
    meanWidth.push_back(row.meanSilhouette);
    smallest.push_back(row.smallestCluster.value_or(-1));
  }
  py::dict table;
  table["k"] = arrayOf(k);
  table["lowest_homogeneity"] = lowest;
  table["exact_homogeneity"] = numbersOf(exact);
  table["reached_best"] = arrayOf(reachedBest);
  table["repetitions"] = arrayOf(repetitions);
  table["mean_silhouette"] = numbersOf(meanWidth);
  table["smallest_cluster"] = arrayOf(smallest);
  return table;
}

// Cases x cluster counts, kNoCluster (-1) for a case without a cluster.
py::array_t<std::int32_t> membershipsOf(const analysis::ClusteringResult& result) {
  const auto cases = static_cast<py::ssize_t>(result.caseCount);
  const auto counts = static_cast<py::ssize_t>(result.best.size());
  py::array_t<std::int32_t> memberships({cases, counts});
  auto cell = memberships.mutable_unchecked<2>();
  for (py::ssize_t j = 0; j < counts; ++j) {
    const auto& clusterOfCase = result.best[static_cast<std::size_t>(j)].clusterOfCase;
    for (py::ssize_t c = 0; c < cases; ++c) cell(c, j) = clusterOfCase[static_cast<std::size_t>(c)];
  }
  return memberships;
}

py::dict clusterAnswers(const Values& values, const std::vector<int>& clusterCounts, int distance,
                        int repetitions, int start, std::optional<int> nmiss, int mincnt,
                        std::optional<Values> weights, int threads) {
  if (values.ndim() != 2) {
    throw py::value_error("the answers must be a 2-D array of cases x items");
  }
  const auto cases = values.shape(0);
  const auto items = values.shape(1);
  if (cases > INT32_MAX || items > INT32_MAX) {
    throw py::value_error("the answers hold more cases or items than an int counts");
  }
  std::optional<analysis::ClusteringResult> result;
  std::unique_ptr<py::error_already_set> interruption;
  try {
    analysis::AnswerTable answers = analysis::AnswerTable::fromValues(
        std::span<const double>(values.data(), static_cast<std::size_t>(values.size())),
        static_cast<int>(cases), static_cast<int>(items), analysis::ValueOrder::caseByCase);
    if (weights) {
      answers.setWeights(
          std::span<const double>(weights->data(), static_cast<std::size_t>(weights->size())));
    }
    analysis::Settings settings;
    settings.clusterCounts = clusterCounts;
    settings.repetitions = repetitions;
    settings.start = start;
    settings.distance = static_cast<analysis::Distance>(distance);
    settings.missingTolerated = nmiss;
    settings.minimumCount = mincnt;
    settings.threads = threads;

    analysis::Callbacks callbacks;
    // Python's signal handlers run here, with the GIL held for the moment;
    // an exception they raise (KeyboardInterrupt) ends the run and is
    // raised again once the GIL is back for good.
    callbacks.stopRequested = [&interruption] {
      py::gil_scoped_acquire gil;
      if (PyErr_CheckSignals() == 0) return false;
      interruption = std::make_unique<py::error_already_set>();
      return true;
    };
    py::gil_scoped_release released;
    result = analysis::clusterAnswers(answers, settings, callbacks);
  } catch (const analysis::AnalysisError& error) {
    if (interruption) throw *interruption;
    raiseRefusal(error);
  }

  py::dict out;
  out["memberships"] = membershipsOf(*result);
  std::vector<std::int64_t> ks, bestRepetition;
  for (const analysis::BestSolution& best : result->best) {
    ks.push_back(best.clusterCount);
    bestRepetition.push_back(best.repetition);
  }
  out["ks"] = arrayOf(ks);
  out["best_repetition"] = arrayOf(bestRepetition);
  std::vector<std::int64_t> patterns(result->patternOfCase.begin(), result->patternOfCase.end());
  out["pattern"] = arrayOf(patterns);
  out["pattern_count"] = result->patternCount;
  out["solutions"] = solutionsOf(*result);
  out["profiles"] = profilesOf(*result);
  out["silhouettes"] = silhouettesOf(*result);
  out["cluster_counts"] = clusterCountsOf(*result);
  return out;
}

}  // namespace

PYBIND11_MODULE(_korveld, module) {
  module.doc() =
      "The suite's clustering of binary answers in memory (the compiled side of korveld).";
  analysisErrorType =
      PyErr_NewException("korveld._korveld.AnalysisError", PyExc_ValueError, nullptr);
  if (analysisErrorType == nullptr) throw py::error_already_set();
  module.attr("AnalysisError") = py::reinterpret_borrow<py::object>(analysisErrorType);
  module.attr("MAX_ITEMS") = analysis::kMaxItems;
  module.attr("MAX_CLUSTER_COUNT") = analysis::kMaxClusterCount;
  module.def("cluster_answers", &clusterAnswers, py::arg("values"), py::arg("cluster_counts"),
             py::arg("distance"), py::arg("repetitions"), py::arg("start"), py::arg("nmiss"),
             py::arg("mincnt"), py::arg("weights"), py::arg("threads") = 0,
             "Clusters cases x items answers (1.0, 0.0, NaN); returns a dict of the results.");
}
