// The pictures of a folder's results written without a window (ludrak
// --export-pictures): the homogeneity picture, and for the best solution of
// every cluster count its profiles, its cases, its silhouette widths (where
// silhouettes.csv has them) and its comparison with the next count, each as
// PNG and SVG, and the table of its members by id (members-ncK-nrR.csv)
// where the cases' clusters are known. The results are read first, so that a
// run without them ends with its one error line before any window system
// is started; drawing needs a QGuiApplication, on Qt's offscreen platform
// when no display is wanted.
#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

#include "params/clustering_results.h"
#include "params/item_order.h"

namespace ludrak {

// The results of folder (empty: the current folder), or empty after one
// line on err saying why there are none.
std::optional<ClusteringResults> readResultsForExport(const QString& folder, QTextStream& err);

// Writes the pictures into folder, the profiles' items in itemOrder, and
// names each file on out; notes on
// tables left out or pictures that cannot be drawn go to err. Returns the
// exit status: 0, or 1 after one line on err when a file cannot be
// written (the files named before it stay).
int exportPictures(const QString& folder, const ClusteringResults& results, ItemOrder itemOrder,
                   QTextStream& out, QTextStream& err);

}  // namespace ludrak
