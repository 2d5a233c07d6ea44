// The parameter forms on Qt's offscreen platform: Write with its exact bytes
// and its failures, Done, Enter and the access keys, and the mouse over the
// bare form.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "editor_fixture.h"
#include "gui/twips.h"

using namespace ludrak_test;

class ParameterFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void writeProducesTheExactBytes_data();
  void writeProducesTheExactBytes();
  void writingTwiceLeavesOnlyTheSecond();
  void writeReplacesALowerCaseFile();
  void failedWriteKeepsTheOldFile();
  void bytesThatAreNotUtf8AreWrittenBackAsRead_data();
  void bytesThatAreNotUtf8AreWrittenBackAsRead();
  void doneMinimisesTheForm_data();
  void doneMinimisesTheForm();
  void enterPressesTheDefaultButton();
  void accessKeysWorkOnTheActiveForm();
  void mouseOverBareFormSetsReady();
};

void ParameterFormsTest::writeProducesTheExactBytes_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QStringList>("typing");  // box name, text, box name, text, ...
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("status");
  QTest::newRow("TESSAM.IN example")
      << 1 << QStringList{"Text2", "1250",  "Text5", "6",     "Text3",
                          "0",     "Text4", "1",     "Text1", "(6I2,F5.2)"}
      << QStringList{"Option3D1"} << "TESSAM.IN"
      << QByteArray(
             "01250\r\n06\r\n00\r\n00001\r\n(6I2,F5.2)\r\n00\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n")
      << "Parameter file written.";
  QTest::newRow("TESSAM.IN free text")
      << 1 << QStringList{"Text2", "12abc", "Text5", "abc",   "Text3",
                          "-5",    "Text4", "1 000", "Text1", "  (I1,F5.2) "}
      << QStringList{} << "TESSAM.IN"
      << QByteArray("00012\r\n00\r\n-05\r\n01000\r\n(I1,F5.2)\r\n01\r\n")
      << "Parameter file written.";
  QTest::newRow("KORVELD.IN example")
      << 2 << QStringList{"Text2", "6", "Text8", "1250", "Text1", "2", "Text3", "6",
                          "Text4", "1", "Text5", "10",   "Text6", "5", "Text7", "(I4,6I1)"}
      << QStringList{"Option3D4(0)", "Option3D2"} << "KORVELD.IN"
      << QByteArray("006 01250 02 06 01 10 0 1 1 05\r\n(I4,6I1)\r\n")
      << "Parameterization file written.";
  QTest::newRow("KORVELD.IN wide cases")
      << 2 << QStringList{"Text8", "123456", "Text6", "abc", "Text7", " (I4,6I1)"}
      << QStringList{"Option3D1", "Option3D4(4)", "Check3D1"} << "KORVELD.IN"
      << QByteArray("000 123456 02 02 01 01 4 0 0 00\r\n(I4,6I1)\r\n")
      << "Parameterization file written.";
}

void ParameterFormsTest::writeProducesTheExactBytes() {
  QFETCH(int, form);
  QFETCH(QStringList, typing);
  QFETCH(QStringList, clicks);
  QFETCH(QString, fileName);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, status);
  Editor editor{QByteArray(), QByteArray()};
  editor.frame->startUp();
  for (int i = 0; i + 1 < typing.size(); i += 2) {
    editor.type(form, typing[i].toLatin1(), typing[i + 1]);
  }
  for (const QString& name : clicks) editor.button(form, name.toLatin1())->click();
  QTest::mouseClick(editor.button(form, "Command1"), Qt::LeftButton);
  QCOMPARE(editor.file(fileName), bytes);
  QCOMPARE(editor.frame->statusText(), status);
  QCOMPARE(editor.files(), QStringList{fileName});
}

void ParameterFormsTest::writingTwiceLeavesOnlyTheSecond() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  editor.type(1, "Text5", "3");
  editor.button(1, "Command1")->click();
  editor.type(1, "Text5", "1");
  editor.type(1, "Text2", "7");
  editor.button(1, "Command1")->click();
  QCOMPARE(editor.file("TESSAM.IN"),
           QByteArray("00007\r\n01\r\n02\r\n00003\r\n(6I2,F5.2)\r\n00\r\n1\r\n"));

  editor.type(2, "Text7", "(I4,6I1,1X)");
  editor.button(2, "Command1")->click();
  editor.type(2, "Text7", "(I4,6I1)");
  editor.button(2, "Command1")->click();
  QCOMPARE(editor.file("KORVELD.IN"), validKorveld);
  QCOMPARE(editor.beeps, 0);
  QCOMPARE(editor.files(), (QStringList{"KORVELD.IN", "TESSAM.IN"}));
}

void ParameterFormsTest::writeReplacesALowerCaseFile() {
  Editor editor(validTessam, validKorveld, "tessam.in", "Korveld.In");
  editor.frame->startUp();
  editor.button(1, "Command1")->click();
  editor.button(2, "Command1")->click();
  QCOMPARE(editor.files(), (QStringList{"Korveld.In", "tessam.in"}));
  QCOMPARE(editor.file("tessam.in"), validTessam);
  QCOMPARE(editor.file("Korveld.In"), validKorveld);
}

void ParameterFormsTest::failedWriteKeepsTheOldFile() {
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  // A number of variables that would need a billion label lines.
  editor.type(1, "Text5", "1E9");
  editor.button(1, "Command1")->click();
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Error writing parameter file TESSAM."));
  QCOMPARE(editor.beeps, 1);
  QCOMPARE(editor.file("TESSAM.IN"), validTessam);
  QCOMPARE(editor.files(), (QStringList{"KORVELD.IN", "TESSAM.IN"}));

  // The folder is gone: nothing can be written at all.
  const QString folder = editor.dir.path();
  QVERIFY(QDir(folder).removeRecursively());
  editor.button(2, "Command1")->click();
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error writing parameterization file KORVELD.IN."));
  QCOMPARE(editor.beeps, 2);
  QVERIFY(!QDir(folder).exists());
}

// A file written in Latin-1 (a label Größe, a note in the format line)
// holds bytes that are no UTF-8: written back unchanged, they reach tessam
// as they were, not as the replacement character.
void ParameterFormsTest::bytesThatAreNotUtf8AreWrittenBackAsRead_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("TESSAM.IN label")
      << 1 << "TESSAM.IN"
      << QByteArray(
             "01250\r\n06\r\n02\r\n00003\r\n(6I2,F5.2)\r\n00\r\nGr\xF6\xDF"
             "e\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  QTest::newRow("TESSAM.IN format")
      << 1 << "TESSAM.IN"
      << QByteArray("01250\r\n01\r\n02\r\n00003\r\n(6I2,F5.2) caf\xE9\r\n00\r\n1\r\n");
  QTest::newRow("KORVELD.IN format")
      << 2 << "KORVELD.IN" << QByteArray("006 01250 02 06 01 10 0 0 0 05\r\n(I4,6I1) caf\xE9\r\n");
  // UTF-8 of two, three and four bytes among a stray continuation byte, an
  // overlong form, an encoded surrogate and a sequence cut by the line end.
  QTest::newRow("KORVELD.IN format of UTF-8 and broken UTF-8")
      << 2 << "KORVELD.IN"
      << QByteArray(
             "006 01250 02 06 01 10 0 0 0 05\r\n(I4,6I1) \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 "
             "\x80 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82\r\n");
}

void ParameterFormsTest::bytesThatAreNotUtf8AreWrittenBackAsRead() {
  QFETCH(int, form);
  QFETCH(QString, fileName);
  QFETCH(QByteArray, bytes);
  Editor editor(form == 1 ? bytes : validTessam, form == 2 ? bytes : validKorveld);
  editor.frame->startUp();
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Ready."));
  editor.button(form, "Command1")->click();
  QCOMPARE(editor.file(fileName), bytes);
}

void ParameterFormsTest::doneMinimisesTheForm_data() {
  QTest::addColumn<int>("form");
  QTest::newRow("Form1") << 1;
  QTest::newRow("Form2") << 2;
}

void ParameterFormsTest::doneMinimisesTheForm() {
  QFETCH(int, form);
  Editor editor(validTessam, validKorveld);
  editor.frame->startUp();
  QMdiSubWindow* window = form == 1 ? editor.frame->tessamWindow() : editor.frame->korveldWindow();
  QMdiSubWindow* other = form == 1 ? editor.frame->korveldWindow() : editor.frame->tessamWindow();
  editor.type(form, "Text2", "42");
  QTest::mouseClick(editor.button(form, "Command2"), Qt::LeftButton);
  QVERIFY(window->isMinimized());
  QVERIFY(window->isVisible());  // an icon inside the frame
  QVERIFY(!other->isMinimized());
  window->showNormal();
  QCOMPARE(editor.text(form, "Text2"), QStringLiteral("42"));
  // Closing a form's window only minimises it too: the form stays loaded.
  window->close();
  QVERIFY(window->isMinimized());
  QCOMPARE(editor.text(form, "Text2"), QStringLiteral("42"));
}

void ParameterFormsTest::enterPressesTheDefaultButton() {
  Editor editor{QByteArray(), QByteArray()};
  editor.frame->startUp();
  QTest::keyClick(editor.box(1, "Text2"), Qt::Key_Return);
  QCOMPARE(editor.file("TESSAM.IN"),
           QByteArray("00000\r\n00\r\n00\r\n00001\r\n(nI2,F5.2)\r\n01\r\n"));
  QTest::keyClick(editor.button(2, "Check3D1"), Qt::Key_Enter);
  QCOMPARE(editor.file("KORVELD.IN"), QByteArray("000 00000 02 02 01 01 3 1 1 01\r\n(I3,nI1)\r\n"));
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Parameterization file written."));
  // The Enter key of the keypad, which comes with the keypad modifier.
  QFile::remove(editor.dir.filePath("KORVELD.IN"));
  QTest::keyClick(editor.box(2, "Text8"), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(editor.file("KORVELD.IN"), QByteArray("000 00000 02 02 01 01 3 1 1 01\r\n(I3,nI1)\r\n"));
  // Enter on a focused Done presses Done, not the default button.
  QFile::remove(editor.dir.filePath("KORVELD.IN"));
  QTest::keyClick(editor.button(2, "Command2"), Qt::Key_Return);
  QVERIFY(editor.frame->korveldWindow()->isMinimized());
  QVERIFY(editor.file("KORVELD.IN").isEmpty());
}

void ParameterFormsTest::accessKeysWorkOnTheActiveForm() {
  Editor editor{QByteArray(), QByteArray()};
  editor.frame->startUp();
  editor.frame->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor.frame.get()));
  editor.box(1, "Text2")->setFocus();
  QTest::keyClick(editor.box(1, "Text2"), Qt::Key_W, Qt::AltModifier);
  // An access key presses its button with a short visible delay.
  QTRY_COMPARE(editor.files(), QStringList{"TESSAM.IN"});

  editor.frame->mdiArea()->setActiveSubWindow(editor.frame->korveldWindow());
  editor.box(2, "Text8")->setFocus();
  QTest::keyClick(editor.box(2, "Text8"), Qt::Key_W, Qt::AltModifier);
  QTRY_COMPARE(editor.files(), (QStringList{"KORVELD.IN", "TESSAM.IN"}));
  QTest::keyClick(editor.box(2, "Text8"), Qt::Key_D, Qt::AltModifier);
  QTRY_VERIFY(editor.frame->korveldWindow()->isMinimized());
  QVERIFY(!editor.frame->tessamWindow()->isMinimized());
}

void ParameterFormsTest::mouseOverBareFormSetsReady() {
  Editor editor{QByteArray(), validKorveld};
  editor.frame->startUp();
  const auto twips = ludrak::TwipsScale::of(editor.frame.get());
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error reading parameterization file TESSAM.IN."));
  QTest::mouseMove(editor.box(1, "Text2"), QPoint(5, 5));
  QTest::mouseMove(editor.form(1)->findChild<QWidget*>("Panel3D1"), QPoint(3, 3));
  QTest::mouseMove(editor.button(1, "Command1"), QPoint(5, 5));
  QCOMPARE(editor.frame->statusText(),
           QStringLiteral("Error reading parameterization file TESSAM.IN."));
  QTest::mouseMove(editor.form(1), twips.point(7200, 3400));
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Ready."));

  editor.button(2, "Command1")->click();
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Parameterization file written."));
  editor.frame->korveldWindow()->raise();
  QTest::mouseMove(editor.form(2), twips.point(3800, 3000));
  QCOMPARE(editor.frame->statusText(), QStringLiteral("Ready."));
}

QTEST_MAIN(ParameterFormsTest)
#include "parameter_forms_test.moc"
