// Every text the editor shows on its status line.
#pragma once

#include <QString>

namespace ludrak::status {

inline const QString kReady = QStringLiteral("Ready.");
inline const QString kReading = QStringLiteral("Reading parameterization files...");
inline const QString kTessamReadError =
    QStringLiteral("Error reading parameterization file TESSAM.IN.");
inline const QString kKorveldReadError =
    QStringLiteral("Error reading parameterization file KORVELD.IN.");
inline const QString kBothReadError = QStringLiteral("Error reading parameterization files.");
inline const QString kTessamWriting = QStringLiteral("Writing parameter file...");
inline const QString kTessamWritten = QStringLiteral("Parameter file written.");
inline const QString kTessamWriteError = QStringLiteral("Error writing parameter file TESSAM.");
inline const QString kKorveldWriting = QStringLiteral("Writing parameterization file...");
inline const QString kKorveldWritten = QStringLiteral("Parameterization file written.");
inline const QString kKorveldWriteError =
    QStringLiteral("Error writing parameterization file KORVELD.IN.");

// Said after an error reading a parameter file that is too large to read.
inline QString parameterFileTooLarge(const QString& fileName) {
  return QStringLiteral(
             "%1 is larger than 1 MiB, more than a parameter file holds, and was not read.")
      .arg(fileName);
}

// The run of the two programs and the pictures of their results; these go
// beyond the parameter files, so their texts are the editor's own.
inline const QString kRunBusy = QStringLiteral("A run is in progress; it must end first.");
inline const QString kRunStarted = QStringLiteral("Running tessam...");
inline const QString kKorveldStarted = QStringLiteral("Running korveld...");
inline const QString kRunDone = QStringLiteral("tessam and korveld ended normally.");
inline const QString kKorveldCancelled = QStringLiteral("korveld cancelled.");

}  // namespace ludrak::status
