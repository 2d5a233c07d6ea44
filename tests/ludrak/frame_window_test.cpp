// The frame on Qt's offscreen platform: start-up loading with its status
// texts and beeps, the place and size of the frame and the places of the
// forms, the forms' controls, captions and access keys, the Window menu,
// closing, and the clock.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "editor_fixture.h"
#include "gui/frame_placement.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"

using namespace ludrak_test;

class FrameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpStatus_data();
  void startUpStatus();
  void validFilesFillEveryControl();
  void missingTessamKeepsForm1AtItsDesign();
  void bothMissingKeepBothDesigns();
  void distanceSevenStopsKorveldReading();
  void frameIsCentredAndFormsArePlaced();
  void centredOnAnyScreen_data();
  void centredOnAnyScreen();
  void opensAtFourFifthsOfTheScreen_data();
  void opensAtFourFifthsOfTheScreen();
  void formsAreTiledWhereThereIsRoom_data();
  void formsAreTiledWhereThereIsRoom();
  void windowMenuListsTheWindowsOfTheArea();
  void controlsSitAtTheirDesignPlaces_data();
  void controlsSitAtTheirDesignPlaces();
  void captionsAndAccessKeys_data();
  void captionsAndAccessKeys();
  void closingTheFrameEndsAtOnce();
  void clockShowsHoursAndMinutes_data();
  void clockShowsHoursAndMinutes();
};

void FrameWindowTest::startUpStatus_data() {
  QTest::addColumn<QByteArray>("tessam");
  QTest::addColumn<QByteArray>("korveld");
  QTest::addColumn<QString>("status");
  QTest::addColumn<int>("beeps");
  const QByteArray missing;
  QTest::newRow("both valid") << validTessam << validKorveld << "Ready." << 0;
  QTest::newRow("TESSAM.IN missing")
      << missing << validKorveld << "Error reading parameterization file TESSAM.IN." << 1;
  QTest::newRow("TESSAM.IN of five lines")
      << QByteArray("01250\r\n06\r\n02\r\n00003\r\n(6I2,F5.2)\r\n") << validKorveld
      << "Error reading parameterization file TESSAM.IN." << 1;
  QTest::newRow("KORVELD.IN missing")
      << validTessam << missing << "Error reading parameterization file KORVELD.IN." << 1;
  QTest::newRow("KORVELD.IN without format line")
      << validTessam << QByteArray("006 01250 02 06 01 10 0 0 0 05\r\n")
      << "Error reading parameterization file KORVELD.IN." << 1;
  QTest::newRow("KORVELD.IN with a word")
      << validTessam << QByteArray("006 01250 two 06 01 10 0 0 0 05\r\n(I4,6I1)\r\n")
      << "Error reading parameterization file KORVELD.IN." << 1;
  QTest::newRow("seventh value 7") << validTessam << korveldWithDistanceSeven
                                   << "Error reading parameterization file KORVELD.IN." << 1;
  QTest::newRow("both missing") << missing << missing << "Error reading parameterization files."
                                << 2;
  QTest::newRow("both unreadable")
      << QByteArray("") << korveldWithDistanceSeven << "Error reading parameterization files." << 2;
  // A parameter file of more than 1 MiB is not read at all (its start would
  // do, but no parameter file is that large: it is some other file); one of
  // exactly 1 MiB is.
  const QByteArray tooLarge = QByteArray(1 << 20, '\n');
  const QString notRead =
      " is larger than 1 MiB, more than a parameter file holds, and was not read.";
  QTest::newRow("TESSAM.IN too large")
      << validTessam + tooLarge << validKorveld
      << "Error reading parameterization file TESSAM.IN. TESSAM.IN" + notRead << 1;
  QTest::newRow("KORVELD.IN too large")
      << validTessam << validKorveld + tooLarge
      << "Error reading parameterization file KORVELD.IN. KORVELD.IN" + notRead << 1;
  QTest::newRow("both too large") << validTessam + tooLarge << validKorveld + tooLarge
                                  << "Error reading parameterization files. TESSAM.IN" + notRead +
                                         " KORVELD.IN" + notRead
                                  << 2;
  QTest::newRow("TESSAM.IN too large, KORVELD.IN missing")
      << validTessam + tooLarge << missing
      << "Error reading parameterization files. TESSAM.IN" + notRead << 2;
  QTest::newRow("KORVELD.IN of exactly 1 MiB")
      << validTessam << validKorveld + tooLarge.left((1 << 20) - validKorveld.size()) << "Ready."
      << 0;
}

void FrameWindowTest::startUpStatus() {
  QFETCH(QByteArray, tessam);
  QFETCH(QByteArray, korveld);
  QFETCH(QString, status);
  QFETCH(int, beeps);
  Editor editor(tessam, korveld);
  editor.frame->startUp();
  QCOMPARE(editor.frame->statusText(), status);
  QCOMPARE(editor.beeps, beeps);
  QVERIFY(editor.frame->tessamWindow()->isVisible());
  QVERIFY(editor.frame->korveldWindow()->isVisible());
  QCOMPARE(editor.frame->mdiArea()->activeSubWindow(), editor.frame->tessamWindow());
}

void FrameWindowTest::validFilesFillEveryControl() {
  // Lower-case names: the files the console programs open are the ones read.
  Editor editor(validTessam, validKorveld, "tessam.in", "korveld.in");
  editor.frame->startUp();
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Ready."));

  QCOMPARE(editor.text(1, "Text2"), QStringLiteral(" 1250"));
  QCOMPARE(editor.text(1, "Text5"), QStringLiteral(" 6"));
  QCOMPARE(editor.text(1, "Text3"), QStringLiteral(" 2"));
  QCOMPARE(editor.text(1, "Text4"), QStringLiteral(" 3"));
  QCOMPARE(editor.text(1, "Text1"), QStringLiteral("(6I2,F5.2)"));
  QVERIFY(editor.checked(1, "Option3D1"));
  QVERIFY(!editor.checked(1, "Option3D2"));

  QCOMPARE(editor.text(2, "Text2"), QStringLiteral("6"));
  QCOMPARE(editor.text(2, "Text8"), QStringLiteral("1250"));
  QCOMPARE(editor.text(2, "Text1"), QStringLiteral("2"));
  QCOMPARE(editor.text(2, "Text3"), QStringLiteral("6"));
  QCOMPARE(editor.text(2, "Text4"), QStringLiteral("1"));
  QCOMPARE(editor.text(2, "Text5"), QStringLiteral("10"));
  QCOMPARE(editor.text(2, "Text6"), QStringLiteral("5"));
  QCOMPARE(editor.text(2, "Text7"), QStringLiteral("(I4,6I1)"));
  QCOMPARE(editor.checkedDistances(), QStringLiteral("10000"));
  QVERIFY(editor.checked(2, "Option3D1"));
  QVERIFY(!editor.checked(2, "Option3D2"));
  QVERIFY(!editor.checked(2, "Check3D1"));
}

void FrameWindowTest::missingTessamKeepsForm1AtItsDesign() {
  Editor editor(QByteArray(), validKorveld);
  editor.frame->startUp();
  QCOMPARE(editor.text(1, "Text2"), QStringLiteral("0"));
  QCOMPARE(editor.text(1, "Text5"), QStringLiteral("0"));
  QCOMPARE(editor.text(1, "Text3"), QStringLiteral("0"));
  QCOMPARE(editor.text(1, "Text4"), QStringLiteral("1"));
  QCOMPARE(editor.text(1, "Text1"), QStringLiteral("(nI2,F5.2)"));
  QVERIFY(editor.checked(1, "Option3D2"));
  QCOMPARE(editor.text(2, "Text8"), QStringLiteral("1250"));
  QCOMPARE(editor.checkedDistances(), QStringLiteral("10000"));
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error reading parameterization file TESSAM.IN."));
}

void FrameWindowTest::bothMissingKeepBothDesigns() {
  Editor editor{QByteArray(), QByteArray()};
  editor.frame->startUp();
  QCOMPARE(editor.text(1, "Text2"), QStringLiteral("0"));
  QCOMPARE(editor.text(1, "Text1"), QStringLiteral("(nI2,F5.2)"));
  QVERIFY(editor.checked(1, "Option3D2"));
  const char* boxes[] = {"Text8", "Text2", "Text1", "Text3", "Text4", "Text5", "Text6", "Text7"};
  const char* design[] = {"0", "0", "2", "2", "1", "1", "1", "(I3,nI1)"};
  for (int i = 0; i < 8; ++i) QCOMPARE(editor.text(2, boxes[i]), QString::fromLatin1(design[i]));
  QCOMPARE(editor.checkedDistances(), QStringLiteral("00010"));
  QVERIFY(editor.checked(2, "Option3D2"));
  QVERIFY(editor.checked(2, "Check3D1"));
  QVERIFY(editor.files().isEmpty());  // reading creates nothing
}

void FrameWindowTest::distanceSevenStopsKorveldReading() {
  Editor editor(validTessam, korveldWithDistanceSeven);
  editor.frame->startUp();
  QCOMPARE(editor.text(2, "Text2"), QStringLiteral("6"));
  QCOMPARE(editor.text(2, "Text8"), QStringLiteral("1250"));
  QCOMPARE(editor.text(2, "Text1"), QStringLiteral("2"));
  QCOMPARE(editor.text(2, "Text3"), QStringLiteral("6"));
  QCOMPARE(editor.text(2, "Text4"), QStringLiteral("1"));
  QCOMPARE(editor.text(2, "Text5"), QStringLiteral("10"));
  QCOMPARE(editor.text(2, "Text6"), QStringLiteral("1"));
  QCOMPARE(editor.text(2, "Text7"), QStringLiteral("(I3,nI1)"));
  QCOMPARE(editor.checkedDistances(), QStringLiteral("00000"));
  // Values 8 and 9 (both 0 in the file) were never reached.
  QVERIFY(editor.checked(2, "Option3D2"));
  QVERIFY(editor.checked(2, "Check3D1"));
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error reading parameterization file KORVELD.IN."));

  // With no distance selected Write refuses rather than invent one.
  editor.button(2, "Command1")->click();
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error writing parameterization file KORVELD.IN."));
  QCOMPARE(editor.beeps, 2);
  QCOMPARE(editor.file("KORVELD.IN"), korveldWithDistanceSeven);

  editor.button(2, "Option3D4(2)")->click();
  editor.button(2, "Command1")->click();
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Parameterization file written."));
  QCOMPARE(editor.file("KORVELD.IN"), QByteArray("006 01250 02 06 01 10 2 1 1 01\r\n(I3,nI1)\r\n"));
}

void FrameWindowTest::frameIsCentredAndFormsArePlaced() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  const auto twips = ludrak::TwipsScale::of(editor.frame.get());
  // About four fifths of the screen, never below the design size.
  const QRect screen = editor.frame->screen()->availableGeometry();
  QCOMPARE(
      editor.frame->size(),
      twips.size(9210, 6450).expandedTo(QSize(screen.width() * 4 / 5, screen.height() * 4 / 5)));
  QCOMPARE(editor.frame->pos(),
           QPoint(screen.x() + (screen.width() - editor.frame->width()) / 2,
                  screen.y() + (screen.height() - editor.frame->height()) / 2));
  // Tiled where the area has room, else at the design places.
  const ludrak::FormPlaces places = editor.frame->formPlaces();
  QCOMPARE(editor.frame->tessamWindow()->pos(), places.first);
  QCOMPARE(editor.frame->korveldWindow()->pos(), places.second);
  QCOMPARE(editor.form(1)->size(), twips.size(7455, 3510));
  QCOMPARE(editor.form(2)->size(), twips.size(7455, 4815));
  // Both forms lie inside the client area, Form1 above Form2.
  const QRect client = editor.frame->mdiArea()->viewport()->rect();
  QVERIFY(client.contains(editor.frame->tessamWindow()->geometry()));
  QVERIFY(client.contains(editor.frame->korveldWindow()->geometry()));
  const auto order = editor.frame->mdiArea()->subWindowList(QMdiArea::StackingOrder);
  QCOMPARE(order.last(), editor.frame->tessamWindow());
  QCOMPARE(editor.frame->windowTitle(), QStringLiteral("KORVELD Commander 1.2"));
  QCOMPARE(static_cast<ludrak::Panel3D*>(editor.framePanel("Panel3D1"))->caption(),
           QStringLiteral("KORVELD Commander"));
}

void FrameWindowTest::centredOnAnyScreen_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QPoint>("topLeft");
  QTest::newRow("smaller") << QRect(0, 0, 1024, 768) << QSize(614, 430) << QPoint(205, 169);
  QTest::newRow("second screen") << QRect(1920, 0, 1024, 768) << QSize(614, 430)
                                 << QPoint(2125, 169);
  QTest::newRow("larger") << QRect(0, 0, 640, 480) << QSize(1000, 600) << QPoint(-180, -60);
  QTest::newRow("equal") << QRect(0, 0, 614, 430) << QSize(614, 430) << QPoint(0, 0);
}

void FrameWindowTest::centredOnAnyScreen() {
  QFETCH(QRect, screen);
  QFETCH(QSize, frame);
  QFETCH(QPoint, topLeft);
  QCOMPARE(ludrak::centredTopLeft(screen, frame), topLeft);
}

void FrameWindowTest::opensAtFourFifthsOfTheScreen_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QSize>("frame");
  const QSize design(614, 430);
  QTest::newRow("1600 x 1000") << QRect(0, 0, 1600, 1000) << QSize(1280, 800);
  QTest::newRow("second screen") << QRect(1600, 0, 1920, 1080) << QSize(1536, 864);
  QTest::newRow("small: the design size") << QRect(0, 0, 640, 480) << design;
  QTest::newRow("narrow and tall") << QRect(0, 0, 700, 1400) << QSize(614, 1120);
}

void FrameWindowTest::opensAtFourFifthsOfTheScreen() {
  QFETCH(QRect, screen);
  QFETCH(QSize, frame);
  QCOMPARE(ludrak::openingFrameSize(screen, QSize(614, 430)), frame);
}

void FrameWindowTest::formsAreTiledWhereThereIsRoom_data() {
  QTest::addColumn<QSize>("area");
  QTest::addColumn<QPoint>("first");
  QTest::addColumn<QPoint>("second");
  // Forms of 500 x 260 and 500 x 350 with 8 pixels around them.
  QTest::newRow("side by side") << QSize(1280, 700) << QPoint(8, 8) << QPoint(516, 8);
  QTest::newRow("just wide enough") << QSize(1024, 366) << QPoint(8, 8) << QPoint(516, 8);
  QTest::newRow("one above the other") << QSize(600, 700) << QPoint(8, 8) << QPoint(8, 276);
  QTest::newRow("no room: design places") << QSize(640, 413) << QPoint(3, 3) << QPoint(7, 7);
  QTest::newRow("one pixel short") << QSize(1023, 365) << QPoint(3, 3) << QPoint(7, 7);
}

void FrameWindowTest::formsAreTiledWhereThereIsRoom() {
  QFETCH(QSize, area);
  QFETCH(QPoint, first);
  QFETCH(QPoint, second);
  const ludrak::FormPlaces places = ludrak::tiledFormPlaces(area, QSize(500, 260), QSize(500, 350),
                                                            {QPoint(3, 3), QPoint(7, 7)}, 8);
  QCOMPARE(places.first, first);
  QCOMPARE(places.second, second);
}

void FrameWindowTest::windowMenuListsTheWindowsOfTheArea() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QMenu* menu = editor.frame->windowMenu();
  const auto entries = [menu] {
    emit menu->aboutToShow();  // as when it opens
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts.append(action->text());
    }
    return texts;
  };
  QCOMPARE(entries(), (QStringList{"&1 TESSAM Pattern Counting", "&2 KORVELD Binary Clustering",
                                   "&3 Variable labels", "&4 Run tessam and korveld", "&5 Results",
                                   "&Tile", "&Cascade", "Ne&xt window", "&Previous window"}));
  // The active window is checked.
  QVERIFY(menu->actions().at(0)->isChecked());
  QVERIFY(!menu->actions().at(1)->isChecked());

  // A window added to the area, or renamed, is listed as it is.
  auto* extra = editor.frame->mdiArea()->addSubWindow(new QLabel(QStringLiteral("extra")));
  extra->setWindowTitle(QStringLiteral("Extra"));
  editor.frame->runSubWindow()->setWindowTitle(QStringLiteral("Run"));
  const QStringList listed = entries();
  QCOMPARE(listed.at(3), QStringLiteral("&4 Run"));
  QCOMPARE(listed.at(5), QStringLiteral("&6 Extra"));
  // Its entry brings it to the front.
  menu->actions().at(5)->trigger();
  QCOMPARE(editor.frame->mdiArea()->activeSubWindow(), extra);
  // The shortcuts of the next and previous window stay with the frame.
  QVERIFY(editor.frame->actions().contains(menu->actions().last()));
}

void FrameWindowTest::controlsSitAtTheirDesignPlaces_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("Form1 Text3") << 1 << "Text3" << QRect(1680, 1440, 1572, 288);
  QTest::newRow("Form1 Label3") << 1 << "Label3" << QRect(120, 1200, 3252, 252);
  QTest::newRow("Form1 Panel3D2") << 1 << "Panel3D2" << QRect(3840, 120, 3495, 1695);
  QTest::newRow("Form1 Text1") << 1 << "Text1" << QRect(360, 1200, 2892, 288);
  QTest::newRow("Form1 Command2") << 1 << "Command2" << QRect(4320, 3000, 2172, 372);
  QTest::newRow("Form2 Text5") << 2 << "Text5" << QRect(1800, 2760, 1572, 288);
  QTest::newRow("Form2 Option3D2") << 2 << "Option3D2" << QRect(120, 480, 3012, 372);
  QTest::newRow("Form2 Option3D4(4)") << 2 << "Option3D4(4)" << QRect(120, 1560, 3132, 372);
  QTest::newRow("Form2 Panel3D3") << 2 << "Panel3D3" << QRect(3960, 2040, 3375, 2055);
  QTest::newRow("Form2 Check3D1") << 2 << "Check3D1" << QRect(1080, 3960, 2652, 252);
  QTest::newRow("Form2 Command1") << 2 << "Command1" << QRect(960, 4320, 2295, 375);
  QTest::newRow("status line") << 0 << "Panel3D4" << QRect(120, 30, 5295, 330);
  QTest::newRow("clock") << 0 << "Panel3D3" << QRect(8280, 30, 810, 330);
}

void FrameWindowTest::controlsSitAtTheirDesignPlaces() {
  QFETCH(int, form);
  QFETCH(QString, control);
  QFETCH(QRect, twips);
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QWidget* parent = form == 0 ? editor.framePanel("Panel3D2") : editor.form(form);
  const QWidget* widget = parent->findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  const auto scale = ludrak::TwipsScale::of(editor.frame.get());
  QCOMPARE(widget->geometry(), scale.rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void FrameWindowTest::captionsAndAccessKeys_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Form1 write") << 1 << "Command1"
                               << "&Write Input for TESSAM";
  QTest::newRow("Form1 done") << 1 << "Command2"
                              << "&Done";
  QTest::newRow("Form1 full") << 1 << "Option3D1"
                              << "full output";
  QTest::newRow("Form1 abridged") << 1 << "Option3D2"
                                  << "abridged output on file TESSAM.OUT";
  QTest::newRow("Form1 Label3") << 1 << "Label3"
                                << "# of missing data (= -1) to be ignored:";
  QTest::newRow("Form1 Label2") << 1 << "Label2"
                                << "Format of data record on file tessam.dat:";
  QTest::newRow("Form2 write") << 2 << "Command1"
                               << "&Write Input for KORVELD";
  QTest::newRow("Form2 done") << 2 << "Command2"
                              << "&Done";
  QTest::newRow("Form2 abridged") << 2 << "Option3D2"
                                  << "abridged output on file KORVELD.OUT";
  QTest::newRow("Form2 Matching") << 2 << "Option3D4(0)"
                                  << "Matching";
  QTest::newRow("Form2 squared") << 2 << "Option3D4(4)"
                                 << "Squared binary euclidean distance";
  QTest::newRow("Form2 check") << 2 << "Check3D1"
                               << "Save last cluster solution";
  QTest::newRow("Form2 Label5") << 2 << "Label5"
                                << "# of repetitions with random start partition:";
  QTest::newRow("Form2 Label7") << 2 << "Label7"
                                << "Format of data record on file patterns.txt:";
}

void FrameWindowTest::captionsAndAccessKeys() {
  QFETCH(int, form);
  QFETCH(QString, control);
  QFETCH(QString, caption);
  Editor editor(validTessam, validKorveld);
  QWidget* widget = editor.form(form)->findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    QCOMPARE(label->text(), caption);
  } else {
    QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), caption);
  }
  if (control == "Command1") QVERIFY(qobject_cast<QPushButton*>(widget)->isDefault());
  QCOMPARE(editor.form(form)->windowTitle(), form == 1
                                                 ? QStringLiteral("TESSAM Pattern Counting")
                                                 : QStringLiteral("KORVELD Binary Clustering"));
}

void FrameWindowTest::closingTheFrameEndsAtOnce() {
  Editor editor{QByteArray(), QByteArray()};
  editor.frame->startUp();
  editor.type(1, "Text2", "99");
  // The forms refuse to close on their own, but never hold the frame open.
  QVERIFY(editor.frame->close());
  QVERIFY(!editor.frame->isVisible());
  QVERIFY(editor.files().isEmpty());  // nothing saved, nothing asked
}

void FrameWindowTest::clockShowsHoursAndMinutes_data() {
  QTest::addColumn<QTime>("now");
  QTest::addColumn<QString>("shown");
  QTest::newRow("morning") << QTime(9, 5, 42) << "09:05";
  QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00";
  QTest::newRow("last minute") << QTime(23, 59, 59) << "23:59";
}

void FrameWindowTest::clockShowsHoursAndMinutes() {
  QFETCH(QTime, now);
  QFETCH(QString, shown);
  Editor editor(validTessam, validKorveld);
  editor.frame->setClock([now] { return now; });
  editor.frame->startUp();
  QCOMPARE(editor.frame->clockText(), QString());  // empty until the first tick
  QTRY_COMPARE_WITH_TIMEOUT(editor.frame->clockText(), shown, 3000);
}

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
