// The texts of the forms' captions, labels and buttons, in one place so that
// the forms that show them and the font fitting that measures them can never
// disagree: a caption edited here is measured as it is shown.
#pragma once

namespace ludrak::caption {

// Form1, TESSAM.IN.
inline constexpr const char* kTessamForm = "TESSAM Pattern Counting";
inline constexpr const char* kTessamCases = "# of cases:";
inline constexpr const char* kTessamVariables = "# of variables:";
inline constexpr const char* kTessamMissing = "# of missing data (= -1) to be ignored:";
inline constexpr const char* kTessamMinimumCount = "Minimum # of cases/pattern:";
inline constexpr const char* kTessamAbridged = "abridged output on file TESSAM.OUT";
inline constexpr const char* kTessamFormat = "Format of data record on file tessam.dat:";
inline constexpr const char* kTessamWrite = "&Write Input for TESSAM";

// Form2, KORVELD.IN.
inline constexpr const char* kKorveldForm = "KORVELD Binary Clustering";
inline constexpr const char* kKorveldCases = "# of cases:";
inline constexpr const char* kKorveldVariables = "# of variables:";
inline constexpr const char* kKorveldLowerClusters = "lower # of clusters:";
inline constexpr const char* kKorveldUpperClusters = "upper # of clusters:";
inline constexpr const char* kKorveldStep = "step size:";
inline constexpr const char* kKorveldRepetitions = "# of repetitions with random start partition:";
inline constexpr const char* kKorveldStartCall = "random start call:";
inline constexpr const char* kKorveldAbridged = "abridged output on file KORVELD.OUT";
inline constexpr const char* kKorveldFormat = "Format of data record on file patterns.txt:";
inline constexpr const char* kKorveldSaveSolution = "Save last cluster solution";
inline constexpr const char* kKorveldWrite = "&Write Input for KORVELD";
// Option3D4(0..4), by IDIST.
inline constexpr const char* kDistances[] = {"Matching", "Tanimoto", "Dice",
                                             "Binary euclidean distance",
                                             "Squared binary euclidean distance"};

// Both forms.
inline constexpr const char* kFullOutput = "full output";
inline constexpr const char* kDone = "&Done";

}  // namespace ludrak::caption
