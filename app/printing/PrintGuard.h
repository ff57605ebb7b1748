#pragma once

#include "list/IListFeedback.h"

#include <exception>
#include <source_location>

// Runs one step of printing; what the step throws is reported and the step is abandoned, so that
// the rest of the page or job still prints.
class CPrintGuard
{
  public:
    template <typename Step>
    static bool Run(IListFeedback& feedback, Step step,
                    std::source_location where = std::source_location::current())
    {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            feedback.ReportErrorAt(error.what(), where);
        } catch (...) {
            feedback.ReportErrorAt(nullptr, where);
        }
        return false;
    }
};
