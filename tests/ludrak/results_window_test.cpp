// The Results window on small runs worked out by hand (report_fixture.h):
// the dots and counts behind the homogeneity picture, the order of the
// items, the cross-table of the Compare tab, the file Save writes, the
// tooltip of a cell, the tables beside the report used or left out, and the
// size of an exported picture.
#include "gui/results_window.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "gui/profiles_picture.h"
#include "report_fixture.h"

namespace {

const QByteArray kSolutionsFile =
    "k,repetition,homogeneity,exact_homogeneity,same_as_best,cases_per_cluster\n"
    "2,1,1.500,1.5,1,3;2\n2,2,1.500,1.5,1,2;3\n2,3,2.000,2.0,0,2;3\n"
    "3,1,0.500,0.5,0,3;2;0\n3,2,0.000,0.0,1,2;1;2\n3,3,0.000,0.0,1,2;2;1\n";

// A folder holding the three-pattern run and the files given.
struct ResultsFolder {
  QTemporaryDir dir;
  std::unique_ptr<ludrak::ResultsWindow> window;
  QStringList statuses;
  int beeps = 0;

  explicit ResultsFolder(const QList<std::pair<QString, QByteArray>>& files,
                         const ludrak_test::FixtureRun& run = ludrak_test::threePatternRun()) {
    put(QStringLiteral("korveld.out"), QByteArray::fromStdString(ludrak_test::korveldReport(run)));
    for (const auto& [name, content] : files) put(name, content);
    window =
        std::make_unique<ludrak::ResultsWindow>(ludrak::ParameterFolder(dir.path().toStdString()));
    QObject::connect(window.get(), &ludrak::ResultsWindow::statusChanged,
                     [this](const QString& text) { statuses.append(text); });
    QObject::connect(window.get(), &ludrak::ResultsWindow::beepRequested, [this] { ++beeps; });
    window->resize(900, 640);
    window->show();
  }
  void put(const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray file(const QString& name) const {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

const QString kRead = QStringLiteral("korveld.out read: 2 cluster counts, 6 reported solutions.");

const std::pair<QString, QByteArray> kPatternNumbers = {
    QStringLiteral("patnums.txt"), QByteArray(ludrak_test::kThreePatternNumbers)};

}  // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void homogeneityShowsEveryRepetition_data();
  void homogeneityShowsEveryRepetition();
  void itemsCanBeOrderedBySeparation();
  void compareShowsHowClustersSplit_data();
  void compareShowsHowClustersSplit();
  void compareSaysWhatToRunWithoutMemberships();
  void saveWritesTheShownSolution_data();
  void saveWritesTheShownSolution();
  void saveWithoutMembershipsSaysWhatToRun();
  void cellTooltipGivesTheCasesThatAnswered();
  void exportIsTwiceTheShownSize();
  void everyViewShowsTheRepetitionKorveldKept();
  void membersAndTooltipsNameTheCasesById_data();
  void membersAndTooltipsNameTheCasesById();
  void silhouettesOfTheBestOfTheShownCount();
  void silhouettesLeftOutSayWhy();
  void manyItemsAreSetInPanels();
};

void ResultsWindowTest::homogeneityShowsEveryRepetition_data() {
  QTest::addColumn<bool>("withSolutionsFile");
  QTest::addColumn<QList<int>>("reachingBest");
  QTest::addColumn<bool>("countsPartitions");
  // 2 clusters: 1.5 1.5 2.0; 3 clusters: 0.5 0.0 0.0. Repetitions 1 and 2
  // of 2 clusters and 2 and 3 of 3 clusters end in the same partition.
  QTest::newRow("printed values") << false << QList<int>{2, 2} << false;
  QTest::newRow("solutions.csv") << true << QList<int>{2, 2} << true;
}

void ResultsWindowTest::homogeneityShowsEveryRepetition() {
  QFETCH(bool, withSolutionsFile);
  QFETCH(QList<int>, reachingBest);
  QFETCH(bool, countsPartitions);
  ResultsFolder folder(
      withSolutionsFile ? QList<std::pair<QString, QByteArray>>{{"solutions.csv", kSolutionsFile}}
                        : QList<std::pair<QString, QByteArray>>{});
  QVERIFY(folder.window->refresh());
  const auto& counts = folder.window->data().homogeneities;
  QCOMPARE(counts.size(), std::size_t{2});
  QCOMPARE(counts[0].clusterCount, 2);
  QCOMPARE(counts[0].repetitions,
           (std::vector<ludrak::HomogeneityRow>{{2, 1, 1.5}, {2, 2, 1.5}, {2, 3, 2.0}}));
  QCOMPARE(counts[1].repetitions,
           (std::vector<ludrak::HomogeneityRow>{{3, 1, 0.5}, {3, 2, 0.0}, {3, 3, 0.0}}));
  QCOMPARE(counts[0].lowest, 1.5);
  QCOMPARE(counts[1].lowest, 0.0);
  QCOMPARE(counts[1].bestRepetition, 2);
  QCOMPARE((QList<int>{counts[0].reachingBest, counts[1].reachingBest}), reachingBest);
  QCOMPARE(counts[0].countsPartitions, countsPartitions);
  QCOMPARE(folder.window->data().repetitions, 3);
  QCOMPARE(folder.window->data().distance, 1);
  QCOMPARE(folder.window->picture(ludrak::ReportPicture::Kind::Homogeneity)->picture().title(),
           QStringLiteral("Homogeneity per number of clusters, NMAX = 3 repetitions each"));
  QCOMPARE(folder.statuses.last(), kRead);
}

void ResultsWindowTest::itemsCanBeOrderedBySeparation() {
  ResultsFolder folder({});
  QVERIFY(folder.window->refresh());
  // The lowest homogeneity reported is shown first: 3 clusters, NR 2, with
  // {1} 100 100 100, {2} 100 100 0, {3} 100 0 0.
  QCOMPARE(folder.window->solutionChoice()->currentIndex(), 4);
  const auto* profiles = static_cast<const ludrak::ProfilesPicture*>(
      &folder.window->picture(ludrak::ReportPicture::Kind::Profiles)->picture());
  QCOMPARE(profiles->itemRows(), (std::vector<std::size_t>{0, 1, 2}));
  folder.window->itemOrderChoice()->setCurrentIndex(1);
  // Spreads 0, 100, 100: items 2 and 3 first, in file order.
  QCOMPARE(profiles->itemRows(), (std::vector<std::size_t>{1, 2, 0}));
  // The order follows the shown solution. 2 clusters, NR 3: {1} 100 100
  // 100, {2,3} 100 33 0, spreads 0, 67, 100.
  folder.window->solutionChoice()->setCurrentIndex(2);
  QCOMPARE(profiles->itemRows(), (std::vector<std::size_t>{2, 1, 0}));
  // 2 clusters, NR 1: {1,2} 100 100 67, {3} 100 0 0, spreads 0, 100, 67.
  folder.window->solutionChoice()->setCurrentIndex(0);
  QCOMPARE(profiles->itemRows(), (std::vector<std::size_t>{1, 2, 0}));
  folder.window->itemOrderChoice()->setCurrentIndex(0);
  QCOMPARE(profiles->itemRows(), (std::vector<std::size_t>{0, 1, 2}));
}

void ResultsWindowTest::compareShowsHowClustersSplit_data() {
  QTest::addColumn<QByteArray>("memberships");  // null: none
  QTest::addColumn<bool>("withPatternNumbers");
  QTest::addColumn<QString>("status");
  QTest::addColumn<int>("choices");
  // The member lists with patnums.txt give every reported solution,
  // memberships.csv the best of each count.
  QTest::newRow("member lists and patnums.txt") << QByteArray() << true << kRead << 6;
  QTest::newRow("memberships.csv")
      << QByteArray("case,k2,k3\n1,1,1\n2,2,3\n3,,\n4,1,2\n5,1,1\n6,2,3\n") << false << kRead << 2;
  QTest::newRow("a damaged memberships.csv: the member lists")
      << QByteArray("case,k2,k3\n1,1,1\n2,2,4\n") << true
      << kRead + QStringLiteral(
                     " memberships.csv line 3: k3 must be a whole number from 1 to 3, "
                     "not \"4\"; not used.")
      << 6;
}

void ResultsWindowTest::compareShowsHowClustersSplit() {
  QFETCH(QByteArray, memberships);
  QFETCH(bool, withPatternNumbers);
  QFETCH(QString, status);
  QFETCH(int, choices);
  QList<std::pair<QString, QByteArray>> files;
  if (withPatternNumbers) files.append(kPatternNumbers);
  if (!memberships.isNull()) files.append({QStringLiteral("memberships.csv"), memberships});
  ResultsFolder folder(files);
  QVERIFY(folder.window->refresh());
  QCOMPARE(folder.statuses.last(), status);
  // A table left out is named in the window too, where it has room.
  auto* notes = folder.window->findChild<QLabel*>("ResultsNotes");
  QCOMPARE(notes->isVisibleTo(folder.window.get()), status != kRead);
  QCOMPARE(folder.window->compareRowsChoice()->count(), choices);
  // The shown solution has 3 clusters, the last count: the Compare tab
  // starts with the best of 2 against the best of 3.
  const auto& comparison = folder.window->data().comparison;
  QVERIFY(comparison.has_value());
  QCOMPARE(comparison->rowsTitle, QStringLiteral("best of 2 clusters (NR 1)"));
  QCOMPARE(comparison->columnsTitle, QStringLiteral("best of 3 clusters (NR 2)"));
  // Cases 1..6 with patterns 1, 3, -, 2, 1, 3: cluster {1,2} of 2 splits
  // into {1} (cases 1, 5) and {2} (case 4); {3} stays whole (cases 2, 6).
  QCOMPARE(comparison->table.counts, (std::vector<int>{2, 1, 0, 0, 0, 2}));
  QCOMPARE(comparison->table.unclustered, 1);
  folder.window->tabs()->setCurrentIndex(3);
  QCOMPARE(folder.window->exportBaseName(), QStringLiteral("compare-nc2-nr1-nc3-nr2"));

  // Showing 2 clusters compares it with the next count: the same pair.
  folder.window->solutionChoice()->setCurrentIndex(0);
  QCOMPARE(folder.window->compareRowsChoice()->currentText(),
           QStringLiteral("best of 2 clusters (NR 1)"));
  QCOMPARE(folder.window->compareColumnsChoice()->currentText(),
           QStringLiteral("best of 3 clusters (NR 2)"));
  if (choices == 6) {
    // Repetition 3 of 2 clusters ({1} {2,3}) against the best of 3: {1}
    // stays whole, {2,3} splits.
    folder.window->compareRowsChoice()->setCurrentText(QStringLiteral("2 clusters, NR 3"));
    QCOMPARE(folder.window->data().comparison->table.counts, (std::vector<int>{2, 0, 0, 0, 1, 2}));
    QCOMPARE(folder.window->exportBaseName(), QStringLiteral("compare-nc2-nr3-nc3-nr2"));
  }
}

void ResultsWindowTest::compareSaysWhatToRunWithoutMemberships() {
  // Abridged output lists no members, and no memberships.csv was written.
  ludrak_test::FixtureRun run = ludrak_test::threePatternRun();
  run.kurz = 1;
  ResultsFolder folder({kPatternNumbers, {QStringLiteral("memberships.csv"), QByteArray()}}, run);
  QVERIFY(folder.window->refresh());
  QVERIFY(!folder.window->data().comparison.has_value());
  QCOMPARE(folder.window->compareRowsChoice()->count(), 0);
  QVERIFY(!folder.window->compareRowsChoice()->isEnabled());
  QVERIFY(folder.window->data().noComparison.contains("run korveld again with memberships.csv"));
  folder.window->tabs()->setCurrentIndex(3);
  QVERIFY(!folder.window->findChild<QPushButton*>("ExportButton")->isEnabled());
  // The Members tab says the same and has nothing to export.
  folder.window->tabs()->setCurrentIndex(5);
  QCOMPARE(folder.window->membersTree()->topLevelItemCount(), 0);
  QVERIFY(folder.window->findChild<QLabel*>("MembersHeading")
              ->text()
              .contains("run korveld again with memberships.csv"));
  QVERIFY(!folder.window->findChild<QPushButton*>("ExportButton")->isEnabled());
  QVERIFY(!folder.window->exportPicture());
  QVERIFY(!QFile::exists(folder.dir.filePath(folder.window->exportBaseName() + ".csv")));
}

void ResultsWindowTest::saveWritesTheShownSolution_data() {
  QTest::addColumn<int>("solution");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("best of 3") << 4 << "memberships-nc3-nr2.csv"
                             << QByteArray("case,cluster\n1,1\n2,3\n3,\n4,2\n5,1\n6,3\n");
  // Repetition 3 of 3 clusters: {3} {1} {2}.
  QTest::newRow("another repetition") << 5 << "memberships-nc3-nr3.csv"
                                      << QByteArray("case,cluster\n1,2\n2,1\n3,\n4,3\n5,2\n6,1\n");
}

void ResultsWindowTest::saveWritesTheShownSolution() {
  QFETCH(int, solution);
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  ResultsFolder folder({kPatternNumbers});
  QVERIFY(folder.window->refresh());
  folder.window->solutionChoice()->setCurrentIndex(solution);
  QTest::mouseClick(folder.window->findChild<QPushButton*>("SaveMembershipsButton"),
                    Qt::LeftButton);
  QCOMPARE(folder.statuses.last(), QStringLiteral("Saved: %1 (6 cases).").arg(name));
  QCOMPARE(folder.file(name), content);
  QCOMPARE(folder.beeps, 0);
}

void ResultsWindowTest::saveWithoutMembershipsSaysWhatToRun() {
  ResultsFolder folder({});  // member lists, but no patnums.txt
  QVERIFY(folder.window->refresh());
  auto* save = folder.window->findChild<QPushButton*>("SaveMembershipsButton");
  QVERIFY(!save->isEnabled());
  QVERIFY(save->toolTip().startsWith("The cases' clusters are not known: run korveld"));
  QVERIFY(!folder.window->saveMemberships());
  QVERIFY(folder.statuses.last().startsWith("The cases' clusters are not known: run korveld"));
  QCOMPARE(folder.beeps, 1);
  QVERIFY(!QFile::exists(folder.dir.filePath("memberships-nc3-nr2.csv")));
}

void ResultsWindowTest::cellTooltipGivesTheCasesThatAnswered() {
  // profiles.csv of a run with missing answers: 1 of the 2 cases of
  // cluster 1 (pattern 1) answered item 3.
  ResultsFolder folder({{QStringLiteral("profiles.csv"),
                         "k,cluster,item,cases,cases_answered,percent_code1\n"
                         "3,1,3,2,1,100\n3,2,3,1,1,0\n3,3,3,2,2,0\n"}});
  QVERIFY(folder.window->refresh());
  const auto& answered = folder.window->data().answered;
  QCOMPARE(answered.size(), std::size_t{3});
  QVERIFY(answered[0][2].has_value());
  QCOMPARE(answered[0][2]->casesAnswered, 1);
  QVERIFY(!answered[0][0].has_value());

  folder.window->tabs()->setCurrentIndex(1);
  const ludrak::ReportPicture* widget =
      folder.window->picture(ludrak::ReportPicture::Kind::Profiles);
  const ludrak::Picture& picture = widget->picture();
  const QRectF area(widget->rect());
  // Find the cell of item 3, cluster 1 by its tooltip.
  QString found;
  for (int y = 0; y < widget->height() && found.isEmpty(); y += 2) {
    for (int x = 0; x < widget->width(); x += 2) {
      const QString text = picture.toolTipAt(widget->font(), area, QPointF(x, y));
      if (text.startsWith(QStringLiteral("3, cluster 1:"))) {
        found = text;
        break;
      }
    }
  }
  QCOMPARE(found, QStringLiteral("3, cluster 1: 100% code 1; 1 of its 2 cases answered the "
                                 "item, 100.0% of them code 1"));
  // Outside the cells there is none.
  QVERIFY(picture.toolTipAt(widget->font(), area, QPointF(1, 1)).isEmpty());
}

const QList<std::pair<QString, QByteArray>> kSilhouetteTables = {
    {QStringLiteral("memberships.csv"), ludrak_test::kThreePatternMemberships},
    {QStringLiteral("silhouettes.csv"), ludrak_test::kThreePatternSilhouettes},
    {QStringLiteral("cluster_counts.csv"), ludrak_test::kThreePatternClusterCounts}};

void ResultsWindowTest::exportIsTwiceTheShownSize() {
  ResultsFolder folder(QList{kPatternNumbers} + kSilhouetteTables);
  QVERIFY(folder.window->refresh());
  for (int tab = 0; tab <= static_cast<int>(ludrak::ReportPicture::Kind::Silhouette); ++tab) {
    folder.window->tabs()->setCurrentIndex(tab);
    const ludrak::ReportPicture* widget =
        folder.window->picture(static_cast<ludrak::ReportPicture::Kind>(tab));
    QTRY_VERIFY(widget->isVisible());
    QVERIFY(folder.window->exportPicture());
    const QString base = folder.window->exportBaseName();
    QCOMPARE(folder.statuses.last(), QStringLiteral("Written: %1.png, %1.svg").arg(base));
    const QImage image(folder.dir.filePath(base + ".png"));
    QCOMPARE(image.size(), widget->size() * 2);
    QVERIFY(folder.file(base + ".svg")
                .contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                              .arg(widget->width())
                              .arg(widget->height())
                              .toUtf8()));
  }
  // A size picked when exporting.
  folder.window->pngScaleChoice()->setCurrentIndex(0);
  QVERIFY(folder.window->exportPicture());
  const QImage plain(folder.dir.filePath(folder.window->exportBaseName() + ".png"));
  QCOMPARE(plain.size(), folder.window->picture(ludrak::ReportPicture::Kind::Silhouette)->size());
}

// The widths of the fixture's run (report_fixture.h): each cluster from its
// widest case down, its mean and cases below 0; the tab follows the cluster
// count of the shown solution and shows the best of that count.
void ResultsWindowTest::silhouettesOfTheBestOfTheShownCount() {
  ResultsFolder folder(kSilhouetteTables);
  QVERIFY(folder.window->refresh());
  QCOMPARE(folder.statuses.last(), kRead);
  const ludrak::ResultsData& data = folder.window->data();
  QCOMPARE(data.meanSilhouettes, (std::vector<std::optional<double>>{0.7666666666666667, 0.8}));
  // 3 clusters, NR 2 is shown first.
  QVERIFY(data.silhouettes);
  QCOMPARE(data.silhouettes->clusterCount, 3);
  QCOMPARE(data.silhouettes->summary.clusters,
           (std::vector<ludrak::ClusterSilhouettes>{
               {1, {1.0, 1.0}, 1.0, 0}, {2, {0.0}, 0.0, 0}, {3, {1.0, 1.0}, 1.0, 0}}));
  folder.window->tabs()->setCurrentIndex(static_cast<int>(ludrak::ReportPicture::Kind::Silhouette));
  QCOMPARE(folder.window->exportBaseName(), QStringLiteral("silhouette-nc3-nr2"));
  QCOMPARE(folder.window->picture(ludrak::ReportPicture::Kind::Silhouette)->picture().title(),
           QStringLiteral("Silhouette widths: best of 3 clusters (NR 2)"));
  // 2 clusters, NR 3 is not the best of its count: the tab shows NR 1.
  folder.window->solutionChoice()->setCurrentIndex(2);
  QCOMPARE(data.silhouettes->clusterCount, 2);
  QCOMPARE(data.silhouettes->repetition, 1);
  QCOMPARE(data.silhouettes->summary.clusters,
           (std::vector<ludrak::ClusterSilhouettes>{
               {1, {0.75, 0.75, 0.3333333333333333}, (0.75 + 0.75 + 0.3333333333333333) / 3, 0},
               {2, {1.0, 1.0}, 1.0, 0}}));
  QCOMPARE(folder.window->exportBaseName(), QStringLiteral("silhouette-nc2-nr1"));
  QVERIFY(folder.window->exportPicture());
  QVERIFY(!QImage(folder.dir.filePath("silhouette-nc2-nr1.png")).isNull());
}

void ResultsWindowTest::silhouettesLeftOutSayWhy() {
  // Without silhouettes.csv, and with one of another run.
  for (const QByteArray& widths :
       {QByteArray(), QByteArray("case,k,cluster,neighbour,silhouette\n1,4,1,2,0.5\n")}) {
    QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("memberships.csv"), ludrak_test::kThreePatternMemberships}};
    if (!widths.isNull()) files.append({QStringLiteral("silhouettes.csv"), widths});
    ResultsFolder folder(files);
    QVERIFY(folder.window->refresh());
    QCOMPARE(folder.statuses.last(),
             widths.isNull()
                 ? kRead
                 : kRead + QStringLiteral(" silhouettes.csv does not belong to this korveld.out "
                                          "(other cluster counts, cases or clusters); not used."));
    QVERIFY(!folder.window->data().silhouettes);
    QCOMPARE(folder.window->data().noSilhouettes,
             QStringLiteral("No silhouette widths of 3 clusters: run korveld again with "
                            "silhouettes.csv in the folder (the Run window creates it)."));
    QVERIFY(folder.window->picture(ludrak::ReportPicture::Kind::Silhouette)->isEmpty());
    // Without cluster_counts.csv the homogeneity picture has no silhouettes.
    QCOMPARE(folder.window->data().meanSilhouettes,
             (std::vector<std::optional<double>>{std::nullopt, std::nullopt}));
  }
}

// 99 items, item j (from 1) at j - 1 percent in cluster 1 and 0 in the
// others, so that it separates them by j - 1: the tooltip tells which item
// stands where.
ludrak::ResultsData manyItems(int clusters) {
  ludrak::ResultsData data;
  ludrak::ReportedSolution solution;
  for (int k = 1; k <= clusters; ++k) {
    ludrak::ReportedCluster cluster;
    cluster.number = k;
    cluster.cases = 10;
    for (int j = 1; j <= 99; ++j) cluster.percentages.push_back(k == 1 ? j - 1 : 0);
    solution.clusters.push_back(cluster);
  }
  data.solution = solution;
  for (int j = 1; j <= 99; ++j) data.variableLabels.append(QStringLiteral("v%1").arg(j));
  return data;
}

// Where the tooltip of an item's cell in cluster 1 first shows, scanning
// by rows, or down the one column x; empty when the item is not drawn.
std::optional<QPointF> cellOf(const ludrak::Picture& picture, const QSize& size, int item,
                              std::optional<double> column = std::nullopt) {
  const QFont font = QGuiApplication::font();
  const QString start = QStringLiteral("v%1, cluster 1:").arg(item);
  // Steps below half a row's 18 and a cell's 46.
  for (int y = 0; y < size.height(); y += 8) {
    for (int x = 0; x < size.width(); x += 12) {
      const QPointF point(column.value_or(x), y);
      if (picture.toolTipAt(font, QRectF(QPointF(0, 0), size), point).startsWith(start)) {
        return point;
      }
      if (column) break;
    }
  }
  return std::nullopt;
}

void ResultsWindowTest::manyItemsAreSetInPanels() {
  // Four clusters: three panels of 33 items side by side, wider than high.
  const ludrak::ResultsData four = manyItems(4);
  const ludrak::ProfilesPicture fourPicture(four);
  const QSize size = fourPicture.naturalSize(QGuiApplication::font());
  QVERIFY2(size.width() > size.height(),
           qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
  // Item 67 heads the third panel, in the row of item 1.
  const auto first = cellOf(fourPicture, size, 1);
  const auto third = cellOf(fourPicture, size, 67);
  QVERIFY(first && third);
  QVERIFY(third->x() > size.width() / 2);
  QCOMPARE(third->y(), first->y());

  // 24 clusters: one panel of the 40 most separating items, 99 down to 60;
  // 59 and those below are left out.
  const ludrak::ResultsData many = manyItems(24);
  const ludrak::ProfilesPicture manyPicture(many);
  const QSize manySize = manyPicture.naturalSize(QGuiApplication::font());
  const auto top = cellOf(manyPicture, manySize, 99);
  QVERIFY(top);
  QVERIFY(cellOf(manyPicture, manySize, 60, top->x()));
  QVERIFY(!cellOf(manyPicture, manySize, 59, top->x()));
}

void ResultsWindowTest::everyViewShowsTheRepetitionKorveldKept() {
  // The abridged report reports repetition 3 of 3 clusters after 2, equal
  // in print and numbered otherwise; the tables keep 3.
  ResultsFolder folder({{QStringLiteral("memberships.csv"), ludrak_test::kLaterKeptMemberships},
                        {QStringLiteral("solutions.csv"), ludrak_test::kLaterKeptSolutions},
                        {QStringLiteral("profiles.csv"), ludrak_test::kLaterKeptProfiles}},
                       ludrak_test::laterRepetitionKeptRun(1));
  QVERIFY(folder.window->refresh());
  QComboBox* solutions = folder.window->solutionChoice();
  QCOMPARE(solutions->currentIndex(), 4);
  QCOMPARE(solutions->currentText(), QStringLiteral("3 clusters, NR 3, homogeneity 0.000 (best)"));
  QCOMPARE(solutions->itemText(3), QStringLiteral("3 clusters, NR 2, homogeneity 0.000"));
  QCOMPARE(solutions->itemText(1), QStringLiteral("2 clusters, NR 2, homogeneity 1.500 (best)"));
  QCOMPARE(folder.window->data().solution->repetition, 3);
  // Cluster 1 of the shown solution is pattern 3, cases 2 and 6, in the
  // profiles, in profiles.csv and in what Save writes.
  QCOMPARE(folder.window->data().solution->clusters[0].cases, 2);
  QVERIFY(folder.window->data().answered[0][0].has_value());
  QCOMPARE(folder.window->data().answered[0][0]->cases, 2);
  QVERIFY(folder.window->saveMemberships());
  QCOMPARE(folder.file("memberships-nc3-nr3.csv"),
           QByteArray("case,cluster\n1,2\n2,1\n3,\n4,3\n5,2\n6,1\n"));
  const auto& comparison = folder.window->data().comparison;
  QVERIFY(comparison.has_value());
  QCOMPARE(comparison->rowsTitle, QStringLiteral("best of 2 clusters (NR 2)"));
  QCOMPARE(comparison->columnsTitle, QStringLiteral("best of 3 clusters (NR 3)"));
  const QStringList names = {"homogeneity", "profiles-nc3-nr3", "cases-nc3-nr3",
                             "compare-nc2-nr2-nc3-nr3"};
  for (int tab = 0; tab < names.size(); ++tab) {
    folder.window->tabs()->setCurrentIndex(tab);
    QCOMPARE(folder.window->exportBaseName(), names[tab]);
  }
}

void ResultsWindowTest::membersAndTooltipsNameTheCasesById_data() {
  QTest::addColumn<QByteArray>("memberships");
  QTest::addColumn<QStringList>("names");  // of cases 1..6
  QTest::addColumn<QByteArray>("table");   // the members table of 3 clusters, NR 2
  QTest::newRow("ids") << QByteArray(
                              "case,id,k2,k3\n1,anna,1,1\n2,\"Bert, jr.\",2,3\n3,carl,,\n"
                              "4,dora,1,2\n5,eve,1,1\n6,\"two\r\nlines\",2,3\n")
                       << QStringList{"anna", "Bert, jr.", "carl", "dora", "eve", "two\nlines"}
                       << QByteArray(
                              "cluster,case,id\n1,1,anna\n1,5,eve\n2,4,dora\n3,2,\"Bert, "
                              "jr.\"\n3,6,\"two\nlines\"\n");
  QTest::newRow("no ids: the case numbers")
      << QByteArray("case,k2,k3\n1,1,1\n2,2,3\n3,,\n4,1,2\n5,1,1\n6,2,3\n")
      << QStringList{"1", "2", "3", "4", "5", "6"}
      << QByteArray("cluster,case,id\n1,1,1\n1,5,5\n2,4,4\n3,2,2\n3,6,6\n");
}

void ResultsWindowTest::membersAndTooltipsNameTheCasesById() {
  QFETCH(QByteArray, memberships);
  QFETCH(QStringList, names);
  QFETCH(QByteArray, table);
  ResultsFolder folder({{QStringLiteral("memberships.csv"), memberships}});
  QVERIFY(folder.window->refresh());
  QCOMPARE(folder.window->data().solution->repetition, 2);  // 3 clusters {1} {2} {3}

  // Members: cluster 1 holds cases 1 and 5 (pattern 1), 2 case 4, 3 cases 2 and 6.
  folder.window->tabs()->setCurrentIndex(5);
  const QTreeWidget* tree = folder.window->membersTree();
  QCOMPARE(tree->topLevelItemCount(), 3);
  QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("cluster 1 (2 cases)"));
  QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), names[4]);
  QCOMPARE(tree->topLevelItem(0)->child(1)->text(1), QStringLiteral("5"));
  QCOMPARE(tree->topLevelItem(2)->child(1)->text(0), QString(names[5]).replace('\n', ' '));
  QCOMPARE(folder.window->exportBaseName(), QStringLiteral("members-nc3-nr2"));
  QVERIFY(folder.window->exportPicture());
  QCOMPARE(folder.statuses.last(), QStringLiteral("Written: members-nc3-nr2.csv"));
  QCOMPARE(folder.file("members-nc3-nr2.csv"), table);

  // The tooltips of the Cases bars and the Compare cells name the cases.
  const auto tooltips = [&](ludrak::ReportPicture::Kind kind) {
    folder.window->tabs()->setCurrentIndex(static_cast<int>(kind));
    const ludrak::ReportPicture* widget = folder.window->picture(kind);
    QSet<QString> found;
    for (int y = 0; y < widget->height(); y += 3) {
      for (int x = 0; x < widget->width(); x += 3) {
        const QString text =
            widget->picture().toolTipAt(widget->font(), QRectF(widget->rect()), QPointF(x, y));
        if (!text.isEmpty()) found.insert(text);
      }
    }
    return found;
  };
  QVERIFY(tooltips(ludrak::ReportPicture::Kind::Cases)
              .contains(QStringLiteral("cluster 3, 2 cases: %1; %2").arg(names[1], names[5])));
  // Cluster 1 of 2 clusters and cluster 1 of 3: cases 1 and 5.
  QVERIFY(tooltips(ludrak::ReportPicture::Kind::Compare)
              .contains(QStringLiteral("2 cases in cluster 1 of the rows and cluster 1 of the "
                                       "columns: 67% of the row, 100% of the column\ncases: %1; %2")
                            .arg(names[0], names[4])));
}

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
