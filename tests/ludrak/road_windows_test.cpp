// The windows beyond the two forms, on Qt's offscreen platform: the labels
// read from TESSAM.IN kept and written back, every form within reach of the
// keyboard and the mouse, the Run window on the shipped example and on
// stand-in programs, and the Results window with its pictures and errors.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include "editor_fixture.h"
#include "gui/program_locator.h"
#include "gui/results_window.h"
#include "gui/run_window.h"
#include "gui/twips.h"
#include "gui/variable_labels_window.h"

using namespace ludrak_test;

namespace {

const QByteArray tessamHead = "00435\r\n03\r\n00\r\n00001\r\n(3I2,F5.2)\r\n01\r\n";
// The blanks around " infants " make sure label lines are kept byte for byte, not trimmed, when
// they are read at start-up and written back.
const QByteArray labelledTessam = tessamHead + "party\r\n infants \r\nwater-project-cost\r\n";

// Returns a null QByteArray when the example file cannot be opened. The Editor fixture then sees
// the same input as the "a new file" row, not a file holding an empty string.
QByteArray exampleFile(const char* name) {
  QFile file(QStringLiteral(EXAMPLE_FOLDER "/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares against the full action text, ampersand mnemonic included, so callers pass strings such
// as "&3 Variable labels". Returns nullptr when nothing matches.
QAction* menuEntry(FrameWindow* frame, const QString& text) {
  for (QAction* action : frame->windowMenu()->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// A stand-in for a console program: a shell script in folder.
QString script(const QTemporaryDir& folder, const QString& name, const QByteArray& body) {
  // Writes a shebang line ahead of body and makes the file readable, writable and executable by
  // its owner only. This lets RunWindow start it like a console program. An empty path comes back
  // when the file cannot be created.
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("#!/bin/sh\n" + body);
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

}  // namespace

class RoadWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void labelsReadAtStartUpAreWrittenBack_data();
  void labelsReadAtStartUpAreWrittenBack();
  void labelsWindowEditsTheLabelLines();
  void iconsStayOnTopAndMenuReachesEveryWindow();
  void keyboardCyclesTheForms();
  void runWindowRunsTheExampleAndShowsItsResults();
  void failedTessamStopsTheRoad();
  void standardErrorIsShownAsItComes();
  void korveldCanBeCancelledAndClosingEndsItAtOnce();
  void resultsShowWhyAReportCannotBeShown_data();
  void resultsShowWhyAReportCannotBeShown();
  void programsAreFoundBesideTheEditorThenOnPath();
};

// Each row gives the input file, the value typed into Text5 (empty leaves the count as read) and
// the label lines expected after Command1 writes TESSAM.IN.
void RoadWindowsTest::labelsReadAtStartUpAreWrittenBack_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("variables");  // typed into Text5; empty: as read
  QTest::addColumn<QByteArray>("labelLines");
  QTest::newRow("kept") << labelledTessam << QString()
                        << QByteArray("party\r\n infants \r\nwater-project-cost\r\n");
  QTest::newRow("numbers for new variables")
      << labelledTessam << "5"
      << QByteArray("party\r\n infants \r\nwater-project-cost\r\n4\r\n5\r\n");
  QTest::newRow("fewer variables drop the rest")
      << labelledTessam << "1" << QByteArray("party\r\n");
  // A null file stands for a TESSAM.IN that does not exist yet, so every label is the variable's
  // number.
  QTest::newRow("a new file gets numbers") << QByteArray() << "2" << QByteArray("1\r\n2\r\n");
}

void RoadWindowsTest::labelsReadAtStartUpAreWrittenBack() {
  QFETCH(QByteArray, file);
  QFETCH(QString, variables);
  QFETCH(QByteArray, labelLines);
  Editor editor(file, validKorveld);
  editor.frame->startUp();
  // Typing into Text5 happens only in rows that change the variable count. The "kept" row writes
  // back exactly what start-up read.
  if (!variables.isEmpty()) editor.type(1, "Text5", variables);
  QTest::mouseClick(editor.button(1, "Command1"), Qt::LeftButton);
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Parameter file written."));
  const QByteArray written = editor.file("TESSAM.IN");
  // The match is the format line plus the following 01 line, 16 bytes in all: 10 for "(3I2,F5.2)",
  // 2 for its CRLF and 4 for "01\r\n". Adding 16 lands on the first label line.
  const qsizetype labelsStart = written.indexOf("(3I2,F5.2)\r\n01\r\n") + 16;
  // A freshly written file has no known format line to find. Its labels are taken from the first
  // "01\r\n" found at offset 20 or later, 4 bytes past the match.
  QCOMPARE(written.mid(file.isNull() ? written.indexOf("01\r\n", 20) + 4 : labelsStart),
           labelLines);
}

void RoadWindowsTest::labelsWindowEditsTheLabelLines() {
  Editor editor(labelledTessam, validKorveld);
  editor.frame->startUp();
  // Triggering the Window menu entry must both show the labels subwindow and make it the active
  // one.
  menuEntry(editor.frame.get(), "&3 Variable labels")->trigger();
  QVERIFY(editor.frame->labelsSubWindow()->isVisible());
  QCOMPARE(editor.frame->mdiArea()->activeSubWindow(), editor.frame->labelsSubWindow());
  QTableWidget* table = editor.frame->labelsWindow()->table();
  QCOMPARE(table->rowCount(), 3);
  // Column 0 holds the label as stored, blanks included.
  QCOMPARE(table->item(1, 0)->text(), QStringLiteral(" infants "));
  // tessam prints the first 8 characters, padded with blanks.
  QCOMPARE(table->item(1, 1)->text(), QStringLiteral("| infants|"));
  QCOMPARE(table->item(2, 1)->text(), QStringLiteral("|water-pr|"));

  // Editing column 0 refreshes the column 1 preview at once, without any write.
  table->item(1, 0)->setText(QStringLiteral("handicapped-infants"));
  QCOMPARE(table->item(1, 1)->text(), QStringLiteral("|handicap|"));
  // Raising Text5 from 3 to 4 adds one row, whose label defaults to its number "4". It is renamed
  // before writing.
  editor.type(1, "Text5", "4");
  QCOMPARE(table->rowCount(), 4);
  QCOMPARE(table->item(3, 0)->text(), QStringLiteral("4"));
  table->item(3, 0)->setText(QStringLiteral("el-salvador-aid"));
  editor.button(1, "Command1")->click();
  // The variable count line follows Text5, so it becomes 04 while the lines above and below it are
  // unchanged.
  QCOMPARE(editor.file("TESSAM.IN"),
           "00435\r\n04\r\n00\r\n00001\r\n(3I2,F5.2)\r\n01\r\n"
           "party\r\nhandicapped-infants\r\nwater-project-cost\r\nel-salvador-aid\r\n");

  // Written with two variables, the other labels are gone for good.
  editor.type(1, "Text5", "2");
  QCOMPARE(table->rowCount(), 2);
  // Writing while the count is 2 is what discards the third label. Growing the count back to 3
  // afterwards yields the number "3", not "water-project-cost".
  editor.button(1, "Command1")->click();
  editor.type(1, "Text5", "3");
  QCOMPARE(table->item(2, 0)->text(), QStringLiteral("3"));
  editor.button(1, "Command1")->click();
  QCOMPARE(
      editor.file("TESSAM.IN"),
      "00435\r\n03\r\n00\r\n00001\r\n(3I2,F5.2)\r\n01\r\nparty\r\nhandicapped-infants\r\n3\r\n");
}

void RoadWindowsTest::iconsStayOnTopAndMenuReachesEveryWindow() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QMdiArea* area = editor.frame->mdiArea();
  QMdiSubWindow* tessam = editor.frame->tessamWindow();
  QMdiSubWindow* korveld = editor.frame->korveldWindow();
  // The subwindow is uncovered when the widget hit at its centre is the subwindow itself or one of
  // its children. Only that one point is tested.
  const auto iconIsUncovered = [&](QMdiSubWindow* icon) {
    const QWidget* top = area->viewport()->childAt(icon->geometry().center());
    return top == icon || icon->isAncestorOf(top);
  };

  QTest::mouseClick(editor.button(1, "Command2"), Qt::LeftButton);  // Done
  QVERIFY(tessam->isMinimized());
  QVERIFY(iconIsUncovered(tessam));
  // Clicking the other form brings it to the front, but not over the icon.
  QTest::mouseClick(editor.form(2), Qt::LeftButton, {}, QPoint(3, 3));
  area->setActiveSubWindow(korveld);
  QCOMPARE(area->activeSubWindow(), korveld);
  QVERIFY(iconIsUncovered(tessam));
  // Done on form 2 minimises it too, so two icons now lie in the area and neither may cover the
  // other.
  QTest::mouseClick(editor.button(2, "Command2"), Qt::LeftButton);
  QVERIFY(iconIsUncovered(tessam));
  QVERIFY(iconIsUncovered(korveld));

  // The Window menu restores a form from its icon and brings it in front.
  menuEntry(editor.frame.get(), "&1 TESSAM Pattern Counting")->trigger();
  QVERIFY(!tessam->isMinimized());
  QCOMPARE(area->activeSubWindow(), tessam);
  QVERIFY(iconIsUncovered(korveld));

  // Tile and cascade take every shown window, icons included.
  menuEntry(editor.frame.get(), "&5 Results")->trigger();
  QVERIFY(editor.frame->resultsSubWindow()->isVisible());
  // The Results window opens fully inside the visible viewport.
  QVERIFY(area->viewport()->rect().contains(editor.frame->resultsSubWindow()->geometry()));
  // Tile brings back the minimised korveld as a visible, normal window rather than leaving it as
  // an icon.
  menuEntry(editor.frame.get(), "&Tile")->trigger();
  QVERIFY(!korveld->isMinimized());
  QVERIFY(korveld->isVisible());
  // Minimising tessam again lets Cascade be checked for restoring icons as well.
  QTest::mouseClick(editor.button(1, "Command2"), Qt::LeftButton);
  menuEntry(editor.frame.get(), "&Cascade")->trigger();
  QVERIFY(!tessam->isMinimized());

  // Over a maximised window a form comes to the front at its own size.
  editor.frame->resultsSubWindow()->showMaximized();
  menuEntry(editor.frame.get(), "&2 KORVELD Binary Clustering")->trigger();
  QCOMPARE(area->activeSubWindow(), korveld);
  QVERIFY(!korveld->isMaximized());
  // The form returns at its design size of 7455 by 4815 twips, converted to pixels through the
  // frame's TwipsScale. It is not stretched to the maximised Results window.
  QCOMPARE(editor.form(2)->size(), ludrak::TwipsScale::of(editor.frame.get()).size(7455, 4815));
  QVERIFY(iconIsUncovered(korveld));  // in front, though not an icon
}

void RoadWindowsTest::keyboardCyclesTheForms() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  // Key events reach the forms only once the frame is the active window, so the test waits for
  // that first.
  editor.frame->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor.frame.get()));
  QMdiArea* area = editor.frame->mdiArea();
  QMdiSubWindow* tessam = editor.frame->tessamWindow();
  QMdiSubWindow* korveld = editor.frame->korveldWindow();
  QCOMPARE(area->activeSubWindow(), tessam);

  // Ctrl+F6 and Ctrl+Tab both step to the next form, from whichever field has focus.
  QTest::keyClick(editor.box(1, "Text2"), Qt::Key_F6, Qt::ControlModifier);
  QCOMPARE(area->activeSubWindow(), korveld);
  QTest::keyClick(editor.box(2, "Text8"), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(area->activeSubWindow(), tessam);

  // A form minimised by Done comes back from its icon by the keyboard.
  QTest::keyClick(editor.box(1, "Text2"), Qt::Key_D, Qt::AltModifier);
  QTRY_VERIFY(tessam->isMinimized());
  area->setActiveSubWindow(korveld);
  // Stepping forward from korveld reaches the minimised tessam and restores it as well as
  // activating it.
  QTest::keyClick(editor.box(2, "Text8"), Qt::Key_F6, Qt::ControlModifier);
  QCOMPARE(area->activeSubWindow(), tessam);
  QVERIFY(!tessam->isMinimized());
  // And backwards.
  QTest::keyClick(editor.box(1, "Text2"), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(area->activeSubWindow(), korveld);
}

void RoadWindowsTest::runWindowRunsTheExampleAndShowsItsResults() {
  // The example's inputs are read under lower-case names. tessam.dat is placed in the same folder
  // before start-up.
  Editor editor(exampleFile("tessam.in"), exampleFile("korveld.in"), "tessam.in", "korveld.in");
  editor.put("tessam.dat", exampleFile("tessam.dat"));
  editor.frame->startUp();
  ludrak::RunWindow* run = editor.frame->runWindow();
  // Program paths come from the build, replacing whatever the locator found.
  run->setPrograms(QStringLiteral(TESSAM_PROGRAM), QStringLiteral(KORVELD_PROGRAM));
  menuEntry(editor.frame.get(), "&4 Run tessam and korveld")->trigger();
  QVERIFY(editor.frame->runSubWindow()->isVisible());

  QTest::mouseClick(run->findChild<QPushButton*>("RunButton"), Qt::LeftButton);
  QVERIFY(run->isRunning());
  QVERIFY(!run->findChild<QPushButton*>("RunButton")->isEnabled());
  // A second start while running is refused, returns false and explains why in the status line.
  QVERIFY(!run->start());  // nothing runs twice at once
  QCOMPARE(editor.frame->statusText(), QStringLiteral("A run is in progress; it must end first."));
  QTRY_VERIFY_WITH_TIMEOUT(!run->isRunning(), 60000);
  // One exit code is recorded per program started, in road order.
  QCOMPARE(run->exitCodes(), (std::vector<int>{0, 0}));
  QVERIFY2(run->output().contains("korveld ended with exit status 0."), qPrintable(run->output()));
  // Every name RunWindow lists as an output must exist in the working folder after a full run.
  for (const QString& name : ludrak::RunWindow::outputFiles()) {
    QVERIFY2(QFileInfo::exists(editor.dir.filePath(name)), qPrintable(name));
  }

  // The results come up by themselves: the example's cluster counts 2 to 5.
  ludrak::ResultsWindow* results = editor.frame->resultsWindow();
  QVERIFY(editor.frame->resultsSubWindow()->isVisible());
  QCOMPARE(results->clusterCounts(), (QList<int>{2, 3, 4, 5}));
  QVERIFY(editor.frame->statusText().startsWith("korveld.out read: 4 cluster counts"));
  const auto& solution = results->data().solution;
  QVERIFY(solution.has_value());
  int cases = 0;
  for (const auto& cluster : solution->clusters) {
    // Each cluster carries 16 percentages, matching the 16 variable labels checked below. A
    // cluster without a case count counts as 0.
    QCOMPARE(cluster.percentages.size(), std::size_t{16});
    cases += cluster.cases.value_or(0);
  }
  // The members with a missing vote belong to no pattern.
  QVERIFY(cases > 0 && cases <= 435);
  QCOMPARE(results->data().variableLabels.size(), 16);

  // Export writes the shown picture under the names the status line shows.
  QVERIFY(results->exportPicture());
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Written: homogeneity.png, homogeneity.svg"));
  QVERIFY(QFileInfo(editor.dir.filePath("homogeneity.png")).size() > 0);
  QVERIFY(editor.file("homogeneity.svg").contains("<svg"));
  results->tabs()->setCurrentIndex(1);
  const QString profiles = results->exportBaseName();
  // The profiles picture's file name carries the solution's cluster count, for example
  // "profiles-nc3-nr..." for three clusters.
  QVERIFY(profiles.startsWith(QStringLiteral("profiles-nc%1-nr").arg(solution->clusterCount())));
  QVERIFY(results->exportPicture());
  QVERIFY(QFileInfo::exists(editor.dir.filePath(profiles + ".png")));
  QVERIFY(QFileInfo::exists(editor.dir.filePath(profiles + ".svg")));
  // A successful road never beeps, while each failure below beeps once.
  QCOMPARE(editor.beeps, 0);
}

void RoadWindowsTest::failedTessamStopsTheRoad() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QTemporaryDir programs;
  ludrak::RunWindow* run = editor.frame->runWindow();
  run->setPrograms(
      script(programs, "tessam", "echo '*ERR* IO-07 file tessam.in'\necho 'a hint' >&2\nexit 1\n"),
      script(programs, "korveld", "echo korveld ran > korveld.out\n"));
  QVERIFY(run->start());
  QTRY_VERIFY(!run->isRunning());
  // Only tessam's code is recorded because korveld is never launched after a failure.
  QCOMPARE(run->exitCodes(), std::vector<int>{1});
  QVERIFY(run->output().contains("*ERR* IO-07 file tessam.in"));
  QVERIFY(run->output().contains("a hint"));  // standard error too
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("tessam ended with exit status 1. korveld was not started."));
  QCOMPARE(editor.file("korveld.out"), QByteArray());  // created empty, never written
  QCOMPARE(editor.beeps, 1);

  // A missing program still lets start() return true. The failure to launch shows up in the status
  // line once the run ends.
  run->setPrograms(editor.dir.filePath("no-such-tessam"), QStringLiteral(KORVELD_PROGRAM));
  QVERIFY(run->start());
  QTRY_VERIFY(!run->isRunning());
  QVERIFY(editor.frame->statusText().startsWith("tessam could not be started"));
}

void RoadWindowsTest::standardErrorIsShownAsItComes() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QTemporaryDir programs;
  ludrak::RunWindow* run = editor.frame->runWindow();
  // A program that waits for another run in its folder says so on standard
  // error before anything else; parts of lines come too.
  run->setPrograms(script(programs, "tessam",
                          "echo 'waiting for the other run in this folder' >&2\nsleep 1\n"
                          "printf counting\nsleep 0.3\nprintf 'half a line' >&2\nsleep 1\n"
                          "echo ' done'\n"),
                   script(programs, "korveld", "exit 0\n"));
  QVERIFY(run->start());
  // The standard error line must appear while tessam still sleeps, before any standard output.
  QTRY_VERIFY(run->output().contains("waiting for the other run in this folder\n"));
  QVERIFY(run->isRunning());
  // "counting" is printed only after the first one-second sleep, so it cannot be there yet.
  QVERIFY(!run->output().contains("counting"));
  // A standard error fragment without a newline is shown while the program still runs, without
  // waiting for the rest of its line.
  QTRY_VERIFY(run->output().contains("half a line"));
  QVERIFY(run->isRunning());
  QTRY_VERIFY_WITH_TIMEOUT(!run->isRunning(), 10000);
  // The two channels never share a line.
  QVERIFY2(run->output().contains("\ncounting\nhalf a line\n done\ntessam ended"),
           qPrintable(run->output()));
  // korveld's tables were made for it to write, empty.
  for (const char* table : {"memberships.csv", "solutions.csv", "profiles.csv", "silhouettes.csv",
                            "cluster_counts.csv"}) {
    QVERIFY2(QFileInfo::exists(editor.dir.filePath(table)), table);
    QCOMPARE(editor.file(table), QByteArray());
  }
}

void RoadWindowsTest::korveldCanBeCancelledAndClosingEndsItAtOnce() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QTemporaryDir programs;
  ludrak::RunWindow* run = editor.frame->runWindow();
  run->setPrograms(script(programs, "tessam", "echo counted\n"),
                   script(programs, "korveld", "echo clustering\nexec sleep 30\n"));
  QVERIFY(run->start());
  QTRY_VERIFY(run->output().contains("clustering"));
  auto* cancel = run->findChild<QPushButton*>("CancelButton");
  QVERIFY(cancel->isEnabled());
  QTest::mouseClick(cancel, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!run->isRunning(), 5000);
  QCOMPARE(editor.frame->statusText(), QStringLiteral("korveld cancelled."));
  // The cancelled korveld is recorded as -1 after tessam's 0.
  QCOMPARE(run->exitCodes(), (std::vector<int>{0, -1}));

  QVERIFY(run->start());
  QTRY_VERIFY(run->output().contains("clustering"));
  QElapsedTimer clock;
  clock.start();
  // Closing the frame during a 30-second run must succeed and return within 3 seconds, with the
  // run already over.
  QVERIFY(editor.frame->close());
  QVERIFY(clock.elapsed() < 3000);
  QVERIFY(!run->isRunning());
  QVERIFY(!editor.frame->isVisible());
}

void RoadWindowsTest::resultsShowWhyAReportCannotBeShown_data() {
  QTest::addColumn<QByteArray>("report");
  QTest::addColumn<QString>("status");
  // A null report and an empty one are separate rows. The first expects korveld.out to be
  // unreadable, the second expects it to be read and found empty.
  QTest::newRow("missing") << QByteArray() << "korveld.out cannot be read.";
  QTest::newRow("empty") << QByteArray("") << "korveld.out line 1: the report is empty.";
  QTest::newRow("an error line") << QByteArray("*ERR* IO-09\r\n")
                                 << "korveld.out line 1: the parameter echo (L = ...) expected.";
  // Three lines of parameter echo with nothing after them parse as a header but give no
  // homogeneity table.
  QTest::newRow("stopped while loading")
      << QByteArray(
             " L =   3 MAPN =     4 M =    2\r\n NC1 =  2 NC2 =  2 NCS =  1 NMAX =  1\r\n"
             " IDIST = 0 KURZ = 0 IFIX = 1 START =  1\r\n")
      << "korveld.out holds no homogeneity table.";
}

void RoadWindowsTest::resultsShowWhyAReportCannotBeShown() {
  QFETCH(QByteArray, report);
  QFETCH(QString, status);
  Editor editor(validTessam, validKorveld);
  editor.put("korveld.out", report);
  editor.frame->startUp();
  menuEntry(editor.frame.get(), "&5 Results")->trigger();
  ludrak::ResultsWindow* results = editor.frame->resultsWindow();
  QCOMPARE(editor.frame->statusText(), status);
  // Every failed report beeps once and leaves no cluster counts, no solution and no entries in the
  // solution chooser.
  QCOMPARE(editor.beeps, 1);
  QVERIFY(results->clusterCounts().isEmpty());
  QVERIFY(!results->data().solution.has_value());
  QCOMPARE(results->solutionChoice()->count(), 0);
  // With nothing loaded, export refuses and writes no picture.
  QVERIFY(!results->exportPicture());
  QVERIFY(!QFileInfo::exists(editor.dir.filePath("homogeneity.png")));
}

void RoadWindowsTest::programsAreFoundBesideTheEditorThenOnPath() {
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkpath("build/ludrak"));
  QVERIFY(QDir(root.path()).mkpath("build/tessam"));
  QVERIFY(QDir(root.path()).mkpath("bin"));
  QTemporaryDir scripts;
  const QString program = script(scripts, "p", "exit 0\n");
  // build/tessam is a sibling of build/ludrak, which is where the locator is asked to look from.
  QVERIFY(QFile::copy(program, root.filePath("build/tessam/tessam")));
  QVERIFY(QFile::copy(program, root.filePath("bin/korveld")));
  // An empty, non-executable bin/tessam must be skipped in favour of PATH.
  QFile plain(root.filePath("bin/tessam"));  // not executable: not a program
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.close();

  // A build tree: the programs in sibling folders.
  QCOMPARE(ludrak::locateProgram("tessam", root.filePath("build/ludrak")),
           QFileInfo(root.filePath("build/tessam/tessam")).canonicalFilePath());
  // An installation: the programs beside the editor.
  QCOMPARE(ludrak::locateProgram("korveld", root.filePath("bin")),
           QFileInfo(root.filePath("bin/korveld")).canonicalFilePath());
  // Otherwise PATH.
  QCOMPARE(ludrak::locateProgram("sh", root.filePath("bin")), QStandardPaths::findExecutable("sh"));
  // tessam is not taken from bin, so the result must equal PATH's answer. Both sides are empty
  // when tessam is not on PATH.
  QCOMPARE(ludrak::locateProgram("tessam", root.filePath("bin")),
           QStandardPaths::findExecutable("tessam"));
}

// QTEST_MAIN supplies main, creating the application object before running each private slot in
// order.
QTEST_MAIN(RoadWindowsTest)
#include "road_windows_test.moc"
