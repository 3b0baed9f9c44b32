#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "study/TargetStudy.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvane::explorer {

class ExplorerModel;
class NewestWinsRunner;
struct TargetAsked;

// The smallest minimum gap that gives a wanted coating thickness, the window's other inputs
// fixed, searched in the background: the gap found, its Hp and the runs used, or in words why
// no gap was found.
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
  // The last search that ended; empty before the first and while another runs.
  const std::optional<study::TargetOutcome>& Outcome() const { return outcome_; }
  QString ResultText() const;

 signals:
  // A search ended: its answer shown, or cancelled.
  void ended();
  // Apply was clicked: the gap found, as shown, for the window's Minimum Gap field.
  void applyGap(const QString& text);

 private:
  QLineEdit* AddField(const char* objectName);
  void ShowUnit();
  void Finished(const study::TargetOutcome& outcome, const study::TargetRequest& options);
  void Stopped();
  void Say(const QString& text, bool error);
  void Idle();

  const ExplorerModel& model_;
  NewestWinsRunner* runner_ = nullptr;
  std::optional<study::TargetOutcome> outcome_;
  QWidget* form_ = nullptr;
  QLineEdit* hp_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* tolerance_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* apply_ = nullptr;
  QString found_;  // the gap of the last search that found one, as shown
  QProgressBar* progress_ = nullptr;
  QLabel* result_ = nullptr;
  std::vector<QLabel*> captions_;
};

}  // namespace orvane::explorer
