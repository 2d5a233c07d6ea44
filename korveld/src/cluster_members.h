// The member patterns of every cluster, each cluster in ascending pattern
// number (the order in which its link sums and pair sums are added), with
// the codes, code sums and case counts of the members (and the items they
// answered, in a run with missing answers) beside them in parallel arrays,
// so that the summing loops read one cluster as contiguous memory.
//
// All clusters share one pool; each has its own segment with some room to
// grow. A move takes one pattern out of one segment and puts it into another
// at its place; when a segment is full, all segments are laid out afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld {

// One cluster's members, in ascending pattern number.
struct ClusterRows {
  const std::int32_t* pattern;
  const std::uint64_t* word0;
  const std::uint64_t* word1;
  const std::int32_t* codeSum;
  const double* cases;       // caseCount as a double
  const float* casesSingle;  // and as a float
  // The answered items, filled only for a table with missing answers.
  const std::uint64_t* answered0;
  const std::uint64_t* answered1;
  std::size_t size;
};

class ClusterMembers {
 public:
  // Room for patternCount members in up to clusterCapacity clusters,
  // allocated here once so that relocation allocates nothing.
  ClusterMembers(int patternCount, int clusterCapacity);

  // The members of clusters 1..clusterCount from cluster(1..M); answers:
  // with the items each answered, for the pairwise dissimilarity.
  void assign(const PatternTable& patterns, const std::int32_t* cluster, int clusterCount,
              bool answers = false);

  ClusterRows of(int k) const;

  // Every pattern of the table a member of cluster 1, so that the member
  // rows of that cluster are the whole table.
  static ClusterMembers wholeTable(const PatternTable& patterns, bool answers = false);

  // Pattern i leaves cluster `from` and joins cluster `to`.
  void move(const PatternTable& patterns, std::int32_t i, int from, int to);

 private:
  struct Columns {
    explicit Columns(std::size_t size)
        : pattern(size),
          word0(size),
          word1(size),
          codeSum(size),
          cases(size),
          casesSingle(size),
          answered0(size),
          answered1(size) {}
    // answers: the answered columns are in use.
    void copy(std::size_t from, std::size_t to, std::size_t count, Columns& target,
              bool answers) const;
    void shiftUp(std::size_t at, std::size_t count, bool answers);
    void put(std::size_t at, std::int32_t i, const PatternTable& patterns, bool answers);
    std::vector<std::int32_t> pattern;
    std::vector<std::uint64_t> word0;
    std::vector<std::uint64_t> word1;
    std::vector<std::int32_t> codeSum;
    std::vector<double> cases;
    std::vector<float> casesSingle;
    std::vector<std::uint64_t> answered0;
    std::vector<std::uint64_t> answered1;
  };

  // Gives every segment the room its size calls for, keeping the members.
  void layOut();
  static std::size_t roomFor(std::size_t size) { return size + 32 + size / 8; }

  int clusterCount_ = 0;
  bool answers_ = false;  // the answered columns are filled
  Columns columns_;
  Columns spare_;  // the next layout is built here, then swapped in
  std::vector<std::size_t> start_;
  std::vector<std::size_t> size_;
  std::vector<std::size_t> capacity_;
};

}  // namespace korveld
