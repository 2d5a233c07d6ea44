// The texts of the three input files the converter writes, each record ended
// by CR LF as the programs write their own files:
// - tessam.dat: one record per case, the L answers in two-column fields
//   (-1 needs two) and then the weight;
// - tessam.in: NCASES, L, NMISS, MINCNT, the data format, KURZ, the labels,
//   with leading zeros as the parameter editor writes them;
// - korveld.in: line 1 in its fixed columns with L, MAPN = NCASES and the
//   clustering settings, line 2 the format of tessam's pattern records;
// and the text of case_ids.csv, the id and row digest of every case.
#pragma once

#include <string>
#include <vector>

#include "answer_table.h"
#include "run_settings.h"

namespace csvprep {

struct InputFiles {
  std::string tessamIn;
  std::string tessamDat;
  std::string korveldIn;
  std::string caseIds;
};

// Without a weight column every case weighs 1.00, read with (nI2,F5.2), the
// editor's own format. With one, each weight is written as the CSV file has
// it, right-justified after a blank, and read with Fw.0: its point (or the
// lack of one) then means what it says, and no digit is taken as a decimal.
std::string dataFormat(const AnswerTable& answers);

InputFiles inputFiles(const AnswerTable& answers, const std::vector<std::string>& labels,
                      const RunSettings& settings);

}  // namespace csvprep
