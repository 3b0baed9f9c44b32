#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "explorer/SummaryText.h"

class QPagedPaintDevice;

namespace orvane::explorer {

// One page about a case, for a colleague or a file: what was typed, what came out (converged
// values and warnings included) and the pressure and flow charts.
struct CaseReport {
  std::string title;                                        // the case's file or "Case of <date>"
  std::vector<std::pair<std::string, std::string>> inputs;  // caption, value with unit
  std::vector<SummaryRow> summary;
  std::vector<charts::Panel> charts;
};

// Paints the report on one page of `device` (a PDF writer or a printer); the error in words
// when the device cannot be painted on.
std::optional<std::string> PaintReport(const CaseReport& report, QPagedPaintDevice& device);

// The report as a one-page A4 PDF file.
std::optional<std::string> WriteReportPdf(const CaseReport& report, const std::string& path);

}  // namespace orvane::explorer
