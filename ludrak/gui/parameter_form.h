// What both parameter forms share: the grey single-border child form, its
// default button pressed by Enter, Done minimising the form inside the frame,
// the mouse over the bare form resetting the status line, the choice between
// full and abridged output, the reading and writing of the form's parameter
// file, and the way a form reports to the frame (status texts and the error
// beep).
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "params/parameter_folder.h"

class QPushButton;
class QLabel;
class QLineEdit;

namespace ludrak {

class Option3D;

// The output panel's choice between the full and the abridged report: two
// option buttons of one exclusive group, so that exactly one is checked.
struct OutputChoice {
  Option3D* full = nullptr;      // Option3D1
  Option3D* abridged = nullptr;  // Option3D2

  bool abridgedChosen() const;
  void choose(bool abridgedOutput) const;
};

// The parameter file a form edits and the status texts of writing it.
struct FormFile {
  std::string_view name;
  QString writing;
  QString written;
  QString writeError;
};

class ParameterForm : public QWidget {
  Q_OBJECT
 public:
  ParameterForm(ParameterFolder folder, FormFile file, const QString& caption, int widthTwips,
                int heightTwips, QWidget* parent = nullptr);

  // Reads the form's parameter file into its controls; false when the file
  // could not be read completely (what was read is kept).
  bool load();
  // Why the last load read nothing of a file that is there, as a sentence
  // for the status line; empty when there is nothing to add.
  const QString& loadProblem() const { return loadProblem_; }
  // Writes the form's parameter file from its controls (the Write button):
  // the status line says it is writing, then that it was written, or beeps
  // and shows the error; a file is replaced whole or not at all.
  void writeFile();

  // Done: minimises the form inside the frame.
  void done();

  QPushButton* writeButton() const { return writeButton_; }
  QPushButton* doneButton() const { return doneButton_; }

 signals:
  void statusChanged(const QString& text);
  void beepRequested();
  // After the parameter file was replaced with the form's contents.
  void fileWritten();

 protected:
  const ParameterFolder& folder() const { return folder_; }

  // The form's side of load and write: put a file's text into the controls
  // (false when it stops early; what was read stays), and the file's bytes
  // for the controls (empty when they cannot be written).
  virtual bool loadFileText(std::string_view text) = 0;
  virtual std::optional<std::string> fileText() const = 0;

  // Controls of the design, placed in twips inside their parent; each is
  // named like its design name so that it can be found again.
  QLabel* addLabel(QWidget* parent, const char* name, const char* text, int x, int y, int width,
                   int height);
  QLineEdit* addTextBox(QWidget* parent, const char* name, int x, int y, int width, int height);
  // The full and the abridged option at the top of the output panel, the
  // abridged one with the program's own caption.
  OutputChoice addOutputChoice(QWidget* panel, const char* abridgedCaption);
  // Adds Command1 (the default button, writing the file) and Command2 (Done).
  void addButtons(const char* writeCaption, QRect writeTwips, QRect doneTwips);
  // Tab moves through the controls in this order, ending at Write and Done.
  void setTabChain(std::initializer_list<QWidget*> controls);

  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ParameterFolder folder_;
  FormFile file_;
  QString loadProblem_;
  QPushButton* writeButton_ = nullptr;
  QPushButton* doneButton_ = nullptr;
};

}  // namespace ludrak
