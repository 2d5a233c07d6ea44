// Segments of the member pool: filled in pattern order, kept sorted across
// moves, laid out afresh when one runs full.
#include "cluster_members.h"

#include <algorithm>

namespace korveld {

namespace {

std::size_t poolSize(int patternCount, int clusterCapacity) {
  // Enough for every segment's room: the sizes add up to M.
  const std::size_t m = static_cast<std::size_t>(std::max(patternCount, 0));
  return m + m / 8 + 32 * (static_cast<std::size_t>(std::max(clusterCapacity, 0)) + 1);
}

}  // namespace

ClusterMembers::ClusterMembers(int patternCount, int clusterCapacity)
    : columns_(poolSize(patternCount, clusterCapacity)),
      spare_(poolSize(patternCount, clusterCapacity)),
      start_(static_cast<std::size_t>(std::max(clusterCapacity, 0)) + 1, 0),
      size_(start_.size(), 0),
      capacity_(start_.size(), 0) {}

ClusterMembers ClusterMembers::wholeTable(const PatternTable& patterns, bool answers) {
  const int m = patterns.patternCount();
  const std::vector<std::int32_t> oneCluster(static_cast<std::size_t>(m) + 1, 1);
  ClusterMembers members(m, 1);
  members.assign(patterns, oneCluster.data(), 1, answers);
  return members;
}

void ClusterMembers::Columns::copy(std::size_t from, std::size_t to, std::size_t count,
                                   Columns& target, bool answers) const {
  std::copy_n(pattern.begin() + from, count, target.pattern.begin() + to);
  std::copy_n(word0.begin() + from, count, target.word0.begin() + to);
  std::copy_n(word1.begin() + from, count, target.word1.begin() + to);
  std::copy_n(codeSum.begin() + from, count, target.codeSum.begin() + to);
  std::copy_n(cases.begin() + from, count, target.cases.begin() + to);
  std::copy_n(casesSingle.begin() + from, count, target.casesSingle.begin() + to);
  if (answers) {
    std::copy_n(answered0.begin() + from, count, target.answered0.begin() + to);
    std::copy_n(answered1.begin() + from, count, target.answered1.begin() + to);
  }
}

void ClusterMembers::Columns::shiftUp(std::size_t at, std::size_t count, bool answers) {
  // Copied from the end backwards, so that nothing is overwritten before it
  // has moved.
  auto shift = [&](auto& column) {
    std::copy_backward(column.begin() + at, column.begin() + at + count,
                       column.begin() + at + count + 1);
  };
  shift(pattern);
  shift(word0);
  shift(word1);
  shift(codeSum);
  shift(cases);
  shift(casesSingle);
  if (answers) {
    shift(answered0);
    shift(answered1);
  }
}

void ClusterMembers::Columns::put(std::size_t at, std::int32_t i, const PatternTable& patterns,
                                  bool answers) {
  const PackedPattern& row = patterns.row(i);
  pattern[at] = i;
  word0[at] = row.words[0];
  word1[at] = row.words[1];
  codeSum[at] = row.codeSum;
  cases[at] = row.caseCountValue;
  casesSingle[at] = static_cast<float>(row.caseCount);
  if (answers) {
    const AnsweredItems& answered = patterns.answeredItems(i);
    answered0[at] = answered.words[0];
    answered1[at] = answered.words[1];
  }
}

void ClusterMembers::assign(const PatternTable& patterns, const std::int32_t* cluster,
                            int clusterCount, bool answers) {
  const int m = patterns.patternCount();
  clusterCount_ = clusterCount;
  answers_ = answers;
  std::fill(size_.begin(), size_.begin() + clusterCount + 1, 0);
  for (int i = 1; i <= m; ++i) ++size_[cluster[i]];
  std::size_t next = 0;
  for (int k = 1; k <= clusterCount; ++k) {
    start_[k] = next;
    capacity_[k] = roomFor(size_[k]);
    next += capacity_[k];
    size_[k] = 0;
  }
  for (int i = 1; i <= m; ++i) {
    const int k = cluster[i];
    columns_.put(start_[k] + size_[k]++, i, patterns, answers_);
  }
}

ClusterRows ClusterMembers::of(int k) const {
  const std::size_t s = start_[k];
  return {
      columns_.pattern.data() + s,   columns_.word0.data() + s,     columns_.word1.data() + s,
      columns_.codeSum.data() + s,   columns_.cases.data() + s,     columns_.casesSingle.data() + s,
      columns_.answered0.data() + s, columns_.answered1.data() + s, size_[k]};
}

void ClusterMembers::layOut() {
  std::size_t next = 0;
  for (int k = 1; k <= clusterCount_; ++k) {
    columns_.copy(start_[k], next, size_[k], spare_, answers_);
    start_[k] = next;
    capacity_[k] = roomFor(size_[k]);
    next += capacity_[k];
  }
  std::swap(columns_, spare_);
}

void ClusterMembers::move(const PatternTable& patterns, std::int32_t i, int from, int to) {
  {
    const std::size_t s = start_[from];
    const auto first = columns_.pattern.begin() + s;
    const std::size_t at =
        std::lower_bound(first, first + size_[from], i) - columns_.pattern.begin();
    const std::size_t after = s + size_[from] - at - 1;
    columns_.copy(at + 1, at, after, columns_, answers_);  // shifting down: copy forward is safe
    --size_[from];
  }
  if (size_[to] == capacity_[to]) layOut();
  const std::size_t s = start_[to];
  const auto first = columns_.pattern.begin() + s;
  const std::size_t at = std::lower_bound(first, first + size_[to], i) - columns_.pattern.begin();
  const std::size_t after = s + size_[to] - at;
  columns_.shiftUp(at, after, answers_);
  columns_.put(at, i, patterns, answers_);
  ++size_[to];
}

}  // namespace korveld
