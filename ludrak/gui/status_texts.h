// Every text the editor shows on its status line.
#pragma once

#include <QString>

namespace ludrak::status {

inline const QString ready = QStringLiteral("Ready.");
inline const QString reading = QStringLiteral("Reading parameterization files...");
inline const QString tessamReadError =
    QStringLiteral("Error reading parameterization file TESSAM.IN.");
inline const QString korveldReadError =
    QStringLiteral("Error reading parameterization file KORVELD.IN.");
inline const QString bothReadError = QStringLiteral("Error reading parameterization files.");
inline const QString tessamWriting = QStringLiteral("Writing parameter file...");
inline const QString tessamWritten = QStringLiteral("Parameter file written.");
inline const QString tessamWriteError = QStringLiteral("Error writing parameter file TESSAM.");
inline const QString korveldWriting = QStringLiteral("Writing parameterization file...");
inline const QString korveldWritten = QStringLiteral("Parameterization file written.");
inline const QString korveldWriteError =
    QStringLiteral("Error writing parameterization file KORVELD.IN.");

// The run of the two programs and the pictures of their results; these go
// beyond the parameter files, so their texts are the editor's own.
inline const QString runBusy = QStringLiteral("A run is in progress; it must end first.");
inline const QString runStarted = QStringLiteral("Running tessam...");
inline const QString korveldStarted = QStringLiteral("Running korveld...");
inline const QString runDone = QStringLiteral("tessam and korveld ended normally.");
inline const QString korveldCancelled = QStringLiteral("korveld cancelled.");

}  // namespace ludrak::status
