// Going through the cluster counts of the results and writing each picture
// at its natural size, the PNG at twice it.
#include "gui/picture_export.h"

#include <QGuiApplication>

#include "gui/cases_picture.h"
#include "gui/compare_picture.h"
#include "gui/homogeneity_picture.h"
#include "gui/picture_files.h"
#include "gui/profiles_picture.h"
#include "gui/results_data.h"
#include "gui/silhouette_picture.h"
#include "params/results_folder.h"

namespace ludrak {
namespace {

QString solutionName(int clusterCount, std::optional<int> repetition) {
  QString name = QStringLiteral("nc%1").arg(clusterCount);
  if (repetition) name += QStringLiteral("-nr%1").arg(*repetition);
  return name;
}

ParameterFolder folderOf(const QString& folder) {
  return ParameterFolder(folder.isEmpty() ? std::string(".") : folder.toStdString());
}

class PictureWriter {
 public:
  PictureWriter(const QString& folder, QTextStream& out, QTextStream& err)
      : folder_(folder.isEmpty() ? QStringLiteral(".") : folder),
        shownFolder_(folder),
        out_(out),
        err_(err) {
    while (shownFolder_.size() > 1 && shownFolder_.endsWith(QLatin1Char('/'))) shownFolder_.chop(1);
  }

  // False (after the error line) when the table cannot be written.
  bool writeTable(const QString& name, const std::string& text) {
    std::string reason;
    if (!folderOf(folder_).replaceExactly(name.toStdString(), text, &reason)) {
      err_ << "ludrak: " << shown(name) << ' ' << QString::fromStdString(reason) << ".\n";
      return false;
    }
    out_ << shown(name) << '\n';
    out_.flush();
    return true;
  }

  // False (after the error line) when a file cannot be written.
  bool write(const Picture& picture, const QString& base) {
    const QFont font = QGuiApplication::font();
    PictureFailure failed;
    if (!writePictureFiles(picture, font, picture.naturalSize(font), kDefaultPngScale, folder_,
                           base, failed)) {
      err_ << "ludrak: " << shown(failed.file) << ' ' << failed.reason << ".\n";
      return false;
    }
    const PictureFiles names = pictureFileNames(base);
    out_ << shown(names.png) << '\n' << shown(names.svg) << '\n';
    out_.flush();
    return true;
  }

 private:
  QString shown(const QString& name) const {
    return shownFolder_.isEmpty() ? name : shownFolder_ + QLatin1Char('/') + name;
  }

  QString folder_;
  QString shownFolder_;
  QTextStream& out_;
  QTextStream& err_;
};

}  // namespace

std::optional<ClusteringResults> readResultsForExport(const QString& folder, QTextStream& err) {
  ResultsReading reading = readResultsFolder(folderOf(folder));
  if (!reading.results) {
    err << "ludrak: " << (folder.isEmpty() ? QString() : folder + QStringLiteral(": "))
        << QString::fromStdString(reading.error) << '\n';
    err.flush();
  }
  return std::move(reading.results);
}

int exportPictures(const QString& folder, const ClusteringResults& results, ItemOrder itemOrder,
                   QTextStream& out, QTextStream& err) {
  const ParameterFolder files = folderOf(folder);
  for (const std::string& note : results.notes()) {
    err << "ludrak: " << QString::fromStdString(note) << ".\n";
  }
  ResultsData data =
      resultsDataOf(results, variableLabelsOf(files.readParameterFile(kTessamFileName).text));
  data.itemOrder = itemOrder;
  PictureWriter writer(folder, out, err);
  if (!writer.write(HomogeneityPicture(data), QStringLiteral("homogeneity"))) return 1;

  const ProfilesPicture profiles(data);
  const CasesPicture cases(data);
  const ComparePicture compare(data);
  const SilhouettePicture silhouette(data);
  const std::vector<int> counts = results.clusterCounts();
  bool comparedAny = counts.size() < 2;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    const auto best = results.bestReported(counts[c]);
    if (best) {
      showSolution(data, results, best);
      const QString name = solutionName(counts[c], results.report().solutions[*best].repetition);
      if (!writer.write(profiles, QStringLiteral("profiles-") + name)) return 1;
      if (!writer.write(cases, QStringLiteral("cases-") + name)) return 1;
      // The members of each cluster by id, where the cases' clusters are known.
      if (data.shownMemberships &&
          !writer.writeTable(QStringLiteral("members-%1.csv").arg(name),
                             membersFileText(*data.shownMemberships, data.caseNames))) {
        return 1;
      }
    } else {
      err << "ludrak: the best solution of " << counts[c]
          << " clusters is not reported in korveld.out (with abridged output only a new "
             "lowest homogeneity of the run is); its profiles and cases are not drawn.\n";
    }
    showSilhouettes(data, results, counts[c]);
    if (data.silhouettes) {
      const QString name =
          QStringLiteral("silhouette-") + solutionName(counts[c], data.silhouettes->repetition);
      if (!writer.write(silhouette, name)) return 1;
    }
    if (c + 1 == counts.size()) continue;
    const auto rows = results.knownBest(counts[c]);
    const auto columns = results.knownBest(counts[c + 1]);
    showComparison(data, results, rows, columns);
    if (!data.comparison) continue;
    comparedAny = true;
    const QString name = QStringLiteral("compare-%1-%2")
                             .arg(solutionName(rows->clusterCount, rows->repetition),
                                  solutionName(columns->clusterCount, columns->repetition));
    if (!writer.write(compare, name)) return 1;
  }
  if (!comparedAny) err << "ludrak: no comparison drawn. " << kNoMembershipsAdvice << '\n';
  err.flush();
  return 0;
}

}  // namespace ludrak
