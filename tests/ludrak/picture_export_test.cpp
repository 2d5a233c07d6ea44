// ludrak --export-pictures run as a program with no display at all (no
// DISPLAY, no platform asked for): the files it names and their pixel
// sizes, the one error line of a folder without results, --help and
// --version, and the link of another user that is never written through.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "report_fixture.h"

namespace {

struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

Outcome runLudrak(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(LUDRAK_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

void put(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  QFile file(dir.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// The size an SVG was drawn at, from its viewBox.
QSize viewBoxOf(const QString& svgFile) {
  QFile file(svgFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto match = QRegularExpression(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""))
                         .match(QString::fromUtf8(file.readAll()));
  return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

}  // namespace

class PictureExportTest : public QObject {
  Q_OBJECT

 private slots:
  void writesEveryPictureWithoutADisplay_data();
  void writesEveryPictureWithoutADisplay();
  void writesTheSilhouettesWhereTheTableHasThem();
  void aFolderWithoutResultsGivesOneLineAndNoFile_data();
  void aFolderWithoutResultsGivesOneLineAndNoFile();
  void helpAndVersionAnswerWithoutADisplay();
  void aLinkAnotherUserPlantedIsNeverWrittenThrough();
};

void PictureExportTest::writesEveryPictureWithoutADisplay_data() {
  QTest::addColumn<int>("kurz");
  QTest::addColumn<QStringList>("files");
  const auto picture = [](const char* base) {
    return QStringList{QString::fromLatin1(base) + ".png", QString::fromLatin1(base) + ".svg"};
  };
  // Each best solution's members by id come after its pictures.
  QTest::newRow("full report, member lists")
      << 0
      << picture("homogeneity") + picture("profiles-nc2-nr1") + picture("cases-nc2-nr1") +
             QStringList{"members-nc2-nr1.csv"} + picture("compare-nc2-nr1-nc3-nr2") +
             picture("profiles-nc3-nr2") + picture("cases-nc3-nr2") +
             QStringList{"members-nc3-nr2.csv"};
  // The abridged report reports the kept repetitions 2 and 3 last, each
  // equal in print to an earlier one numbered otherwise; memberships.csv
  // and solutions.csv are theirs.
  QTest::newRow("abridged report, the later repetition kept")
      << 1
      << picture("homogeneity") + picture("profiles-nc2-nr2") + picture("cases-nc2-nr2") +
             QStringList{"members-nc2-nr2.csv"} + picture("compare-nc2-nr2-nc3-nr3") +
             picture("profiles-nc3-nr3") + picture("cases-nc3-nr3") +
             QStringList{"members-nc3-nr3.csv"};
}

void PictureExportTest::writesEveryPictureWithoutADisplay() {
  QFETCH(int, kurz);
  QFETCH(QStringList, files);
  QTemporaryDir dir;
  put(dir, "korveld.out",
      QByteArray::fromStdString(
          ludrak_test::korveldReport(ludrak_test::laterRepetitionKeptRun(kurz))));
  if (kurz == 0) put(dir, "patnums.txt", ludrak_test::kThreePatternNumbers);
  if (kurz == 1) {
    put(dir, "memberships.csv", ludrak_test::kLaterKeptMemberships);
    put(dir, "solutions.csv", ludrak_test::kLaterKeptSolutions);
  }
  const Outcome outcome = runLudrak({"--export-pictures", dir.path()});
  QCOMPARE(outcome.status, 0);
  // The homogeneity, then per cluster count the profiles and cases of its
  // best solution and its comparison with the next count.
  QStringList expected;
  for (const QString& file : files) expected.append(dir.filePath(file));
  QCOMPARE(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
  // Cases 1..6 have the patterns 1, 3, -, 2, 1, 3; in the kept repetition 3
  // of the abridged run pattern 3 is cluster 1.
  QFile members(expected.last());
  QVERIFY(members.open(QIODevice::ReadOnly));
  QCOMPARE(members.readAll(),
           kurz == 0 ? QByteArray("cluster,case,id\n1,1,1\n1,5,5\n2,4,4\n3,2,2\n3,6,6\n")
                     : QByteArray("cluster,case,id\n1,2,2\n1,6,6\n2,1,1\n2,5,5\n3,4,4\n"));
  for (const QString& file : expected) {
    if (!file.endsWith(".png")) continue;
    const QSize drawn = viewBoxOf(QString(file).replace(".png", ".svg"));
    QVERIFY2(drawn.width() >= 480 && drawn.height() >= 200, qPrintable(file));
    QCOMPARE(QImage(file).size(), drawn * 2);
  }
}

void PictureExportTest::writesTheSilhouettesWhereTheTableHasThem() {
  QTemporaryDir dir;
  put(dir, "korveld.out",
      QByteArray::fromStdString(ludrak_test::korveldReport(ludrak_test::threePatternRun())));
  put(dir, "memberships.csv", ludrak_test::kThreePatternMemberships);
  put(dir, "silhouettes.csv", ludrak_test::kThreePatternSilhouettes);
  put(dir, "cluster_counts.csv", ludrak_test::kThreePatternClusterCounts);
  const Outcome outcome = runLudrak({"--export-pictures", dir.path()});
  QCOMPARE(outcome.status, 0);
  // Each count's silhouettes follow its cases.
  QStringList expected;
  // The members of each best solution by id come after its cases.
  for (const char* base :
       {"homogeneity", "profiles-nc2-nr1", "cases-nc2-nr1", "members-nc2-nr1.csv",
        "silhouette-nc2-nr1", "compare-nc2-nr1-nc3-nr2", "profiles-nc3-nr2", "cases-nc3-nr2",
        "members-nc3-nr2.csv", "silhouette-nc3-nr2"}) {
    const QString name = QString::fromLatin1(base);
    if (name.endsWith(".csv")) {
      expected.append(dir.filePath(name));
      continue;
    }
    for (const char* ending : {".png", ".svg"}) {
      expected.append(dir.filePath(name + QString::fromLatin1(ending)));
    }
  }
  QCOMPARE(outcome.out.split('\n', Qt::SkipEmptyParts), expected);
  const QString png = dir.filePath("silhouette-nc2-nr1.png");
  QCOMPARE(QImage(png).size(), viewBoxOf(QString(png).replace(".png", ".svg")) * 2);
}

void PictureExportTest::aFolderWithoutResultsGivesOneLineAndNoFile_data() {
  QTest::addColumn<QByteArray>("report");  // null: no korveld.out
  QTest::addColumn<QString>("error");
  QTest::newRow("missing") << QByteArray() << "korveld.out cannot be read.";
  QTest::newRow("damaged") << QByteArray(" L =   3 MAPN =     4 M =    2\r\nstray\r\n")
                           << "korveld.out line 2: the cluster counts of the echo expected.";
  QTest::newRow("no homogeneity table")
      << QByteArray(
             " L =   3 MAPN =     4 M =    2\r\n NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1\r\n"
             " IDIST = 0 KURZ = 0 IFIX = 1 START =  1\r\n")
      << "korveld.out holds no homogeneity table.";
}

void PictureExportTest::aFolderWithoutResultsGivesOneLineAndNoFile() {
  QFETCH(QByteArray, report);
  QFETCH(QString, error);
  QTemporaryDir dir;
  if (!report.isNull()) put(dir, "korveld.out", report);
  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  const Outcome outcome = runLudrak({"--export-pictures", dir.path()});
  QCOMPARE(outcome.status, 1);
  QCOMPARE(outcome.out, QString());
  QCOMPARE(outcome.err, QStringLiteral("ludrak: %1: %2\n").arg(dir.path(), error));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
}

void PictureExportTest::helpAndVersionAnswerWithoutADisplay() {
  const Outcome help = runLudrak({"--help"});
  QCOMPARE(help.status, 0);
  QVERIFY(
      help.out.startsWith("Usage: ludrak [--export-pictures [--items-by-separation] [FOLDER]]\n"));
  QVERIFY(help.out.contains("without a window or a display"));
  QCOMPARE(help.err, QString());
  const Outcome version = runLudrak({"--version"});
  QCOMPARE(version.status, 0);
  QCOMPARE(version.out, QStringLiteral("ludrak " SUITE_VERSION "\n"));
  QCOMPARE(version.err, QString());
  const Outcome extra = runLudrak({"--export-pictures", "a", "b"});
  QCOMPARE(extra.status, 2);
  QCOMPARE(extra.err,
           QStringLiteral("ludrak: unexpected argument \"b\"; ludrak --help shows the usage.\n"));
}

// In a folder of another user, a third user's link stands where a picture
// goes, pointing to a private file: the export stops at that picture with
// one line naming the link's owner, and the private file stays as it was.
void PictureExportTest::aLinkAnotherUserPlantedIsNeverWrittenThrough() {
  if (::geteuid() != 0) QSKIP("only root can give the folder and the link other owners");
  QTemporaryDir dir;
  QTemporaryDir privateDir;
  put(dir, "korveld.out",
      QByteArray::fromStdString(ludrak_test::korveldReport(ludrak_test::threePatternRun())));
  put(privateDir, "secret", "private");
  const QByteArray svg = QFile::encodeName(dir.filePath("homogeneity.svg"));
  QVERIFY(::symlink(QFile::encodeName(privateDir.filePath("secret")).constData(),
                    svg.constData()) == 0);
  QVERIFY(::lchown(svg.constData(), 61018, 61019) == 0);
  QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), 61017, 61019) == 0);

  const Outcome outcome = runLudrak({"--export-pictures", dir.path()});
  QCOMPARE(outcome.status, 1);
  QCOMPARE(outcome.out, QString());
  // Qt may add notes of its own (XDG_RUNTIME_DIR): ludrak's is the one line
  // that starts with its name.
  const QStringList lines = outcome.err.split('\n', Qt::SkipEmptyParts)
                                .filter(QRegularExpression(QStringLiteral("^ludrak: ")));
  QCOMPARE(lines.size(), 1);
  QVERIFY2(
      lines[0].startsWith(
          QStringLiteral("ludrak: %1 is a symbolic link of ").arg(dir.filePath("homogeneity.svg"))),
      qPrintable(lines[0]));
  QVERIFY2(lines[0].contains("uid 61018, who is neither the user running this program nor the "
                             "owner of its folder"),
           qPrintable(lines[0]));
  QFile secret(privateDir.filePath("secret"));
  QVERIFY(secret.open(QIODevice::ReadOnly));
  QCOMPARE(secret.readAll(), QByteArray("private"));
  QVERIFY(QFileInfo(dir.filePath("homogeneity.svg")).isSymLink());
}

QTEST_GUILESS_MAIN(PictureExportTest)
#include "picture_export_test.moc"
