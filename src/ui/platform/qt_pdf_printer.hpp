// A printout as a PDF, without printer or display: A4 at a printer's resolution, drawn through the canvas.
#pragma once

#include <functional>
#include <string>

#include "core/platform/printer_canvas.hpp"

namespace wex::ui {

// The PDF's device units: dots of a 600 dpi laser printer.
inline constexpr int kPdfResolution = 600;
// The printable area ends this far from each edge of the sheet, as on a usual laser printer.
inline constexpr double kPdfMarginMillimetres = 5.0;

// Draws a printout into an A4 portrait PDF in memory: draw gets the canvas and begins and ends the
// document on it. Works without a display: when the program has no Qt application yet, one is made on
// Qt's offscreen platform for the time of the drawing. The PDF's bytes; empty when the document could not
// be drawn.
std::string RenderPdf(const std::function<void(platform::PrinterCanvas&)>& draw);

}  // namespace wex::ui
