#pragma once

#include "list/IListFeedback.h"

#include <exception>

// Runs one step of printing; what the step throws is reported and the step is abandoned, so that
// the rest of the page or job still prints.
class CPrintGuard
{
  public:
    template <typename Step> static bool Run(IListFeedback& feedback, int line, Step step)
    {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            feedback.ReportError(error.what(), "GridView", line);
        } catch (...) {
            feedback.ReportError(nullptr, "GridView", line);
        }
        return false;
    }
};
