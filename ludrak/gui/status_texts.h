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

}  // namespace ludrak::status
