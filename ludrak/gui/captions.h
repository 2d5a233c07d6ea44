// The texts of the forms' captions, labels and buttons, in one place so that
// the forms that show them and the font fitting that measures them can never
// disagree: a caption edited here is measured as it is shown.
#pragma once

namespace ludrak::caption {

// Form1, TESSAM.IN.
inline constexpr const char* tessamForm = "TESSAM Pattern Counting";
inline constexpr const char* tessamCases = "# of cases:";
inline constexpr const char* tessamVariables = "# of variables:";
inline constexpr const char* tessamMissing = "# of missing data (= -1) to be ignored:";
inline constexpr const char* tessamMinimumCount = "Minimum # of cases/pattern:";
inline constexpr const char* tessamAbridged = "abridged output on file TESSAM.OUT";
inline constexpr const char* tessamFormat = "Format of data record on file tessam.dat:";
inline constexpr const char* tessamWrite = "&Write Input for TESSAM";

// Form2, KORVELD.IN.
inline constexpr const char* korveldForm = "KORVELD Binary Clustering";
inline constexpr const char* korveldCases = "# of cases:";
inline constexpr const char* korveldVariables = "# of variables:";
inline constexpr const char* korveldLowerClusters = "lower # of clusters:";
inline constexpr const char* korveldUpperClusters = "upper # of clusters:";
inline constexpr const char* korveldStep = "step size:";
inline constexpr const char* korveldRepetitions = "# of repetitions with random start partition:";
inline constexpr const char* korveldStartCall = "random start call:";
inline constexpr const char* korveldAbridged = "abridged output on file KORVELD.OUT";
inline constexpr const char* korveldFormat = "Format of data record on file patterns.txt:";
inline constexpr const char* korveldSaveSolution = "Save last cluster solution";
inline constexpr const char* korveldWrite = "&Write Input for KORVELD";
// Option3D4(0..4), by IDIST.
inline constexpr const char* distances[] = {"Matching", "Tanimoto", "Dice",
                                            "Binary euclidean distance",
                                            "Squared binary euclidean distance"};

// Both forms.
inline constexpr const char* fullOutput = "full output";
inline constexpr const char* done = "&Done";

}  // namespace ludrak::caption
