#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "explorer/ModelInputs.h"
#include "explorer/TargetRequest.h"
#include "run/RunSequence.h"
#include "study/TargetStudy.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvane::explorer {

class ExplorerModel;
class NewestWinsRunner;

// The value of one input (the minimum gap unless another is chosen), or of a model option the
// Model group has on, that gives a wanted coating thickness or keeps Pmax below a limit, the
// window's other inputs fixed, searched in the background: the value found, the goal's
// quantity there and the runs used, or in words why none was found; Apply puts the value found
// into its field.
class TargetView : public QWidget {
  Q_OBJECT

 public:
  explicit TargetView(const ExplorerModel& model, QWidget* parent = nullptr);

  // Fills the fields as the user would.
  void Ask(const TargetAsked& asked);
  // What the fields ask for now.
  TargetAsked Asked() const;
  // Starts the search the fields describe, stopping one still running; false, with the reason
  // shown, when they describe none.
  bool Run();
  void Cancel();
  bool Running() const;
  // The last answer is of settings or of a case other than those shown now: Apply is refused
  // and the answer says so.
  bool Stale() const;
  // The last search that ended; empty before the first and while another runs.
  const std::optional<study::TargetOutcome>& Outcome() const { return outcome_; }
  QString ResultText() const;

 signals:
  // A search ended: its answer shown, or cancelled.
  void ended();
  // Apply was clicked: the value found, as shown, for the window's field of `variable` (an
  // input, or a model option numbered after them as study/SweepVariables.h has it).
  void applyValue(std::size_t variable, const QString& text);

 private:
  QLineEdit* AddField(const char* objectName);
  void ShowUnit();
  QComboBox* AddChoice(const char* objectName, const QString& caption);
  void Finished(const study::TargetOutcome& outcome, const study::TargetRequest& options);
  void Stopped();
  void Say(const QString& text, bool error);
  void Idle();
  void MarkStale();

  const ExplorerModel& model_;
  NewestWinsRunner* runner_ = nullptr;
  std::optional<study::TargetOutcome> outcome_;
  QWidget* form_ = nullptr;
  QLineEdit* hp_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* tolerance_ = nullptr;
  QComboBox* goal_ = nullptr;
  QComboBox* adjust_ = nullptr;
  QCheckBox* converged_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* apply_ = nullptr;
  // What the last search that ended was asked, about which case, and what it answered.
  struct Answered {
    TargetAsked asked;
    run::WindowInputs inputs;
    ModelTexts model;
    QString text;
    bool failed = false;
  };
  std::optional<Answered> answered_;
  QString found_;               // the value of the last search that found one, as shown
  std::size_t foundField_ = 0;  // the input or option it belongs to
  QProgressBar* progress_ = nullptr;
  QLabel* result_ = nullptr;
  std::vector<QLabel*> captions_;
};

}  // namespace orvane::explorer
