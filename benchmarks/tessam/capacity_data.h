// Case tables at the program's capacity, 12000 cases of 99 variables, with
// almost every pattern distinct or with only a few distinct patterns, and
// the same data as tessam.in and tessam.dat for whole runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tessam/case_table.h"

namespace capacity {

inline constexpr int kCases = 12000;
inline constexpr int kVariables = 99;

// distinctPatterns 0 draws every code at random (patterns almost all
// distinct, one in ten codes missing); otherwise the cases repeat that many
// random patterns of codes 0 and 1.
inline tessam::CaseTable makeCases(int distinctPatterns) {
  std::mt19937 random(99);
  tessam::CaseTable cases(kCases, kVariables);
  std::uniform_int_distribution<int> code(0, 9);
  if (distinctPatterns == 0) {
    for (int i = 0; i < kCases; ++i) {
      for (std::int32_t& c : cases.codes(i)) {
        const int draw = code(random);
        c = draw == 0 ? -1 : draw % 2;
      }
      cases.weight(i) = 1.0f;
    }
    return cases;
  }
  tessam::CaseTable patterns(distinctPatterns, kVariables);
  for (int p = 0; p < distinctPatterns; ++p) {
    for (std::int32_t& c : patterns.codes(p)) c = code(random) % 2;
  }
  std::uniform_int_distribution<int> pick(0, distinctPatterns - 1);
  for (int i = 0; i < kCases; ++i) {
    const auto source = patterns.codes(pick(random));
    std::copy(source.begin(), source.end(), cases.codes(i).begin());
    cases.weight(i) = 1.0f;
  }
  return cases;
}

// Writes tessam.in (all codes tolerated as missing, full report) and
// tessam.dat for the table, and empty output files, into folder.
inline void writeRunFiles(const std::filesystem::path& folder, const tessam::CaseTable& cases) {
  std::ofstream in(folder / "tessam.in", std::ios::binary);
  in << "12000\r\n99\r\n99\r\n00001\r\n(99I2,F5.2)\r\n00\r\n";
  for (int j = 1; j <= kVariables; ++j) in << j << "\r\n";
  std::ofstream dat(folder / "tessam.dat", std::ios::binary);
  for (int i = 0; i < cases.caseCount(); ++i) {
    for (std::int32_t c : cases.codes(i)) dat << (c < 0 ? "" : " ") << c;
    dat << " 1.00\r\n";
  }
  for (const char* name : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"}) {
    std::ofstream(folder / name, std::ios::binary);
  }
}

}  // namespace capacity
