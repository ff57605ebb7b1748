#pragma once

#include "list/drawing/IDrawingHost.h"

#include <optional>
#include <vector>

// Keeps what drawing data reports while it is read or written away from the windows' thread,
// so that the reports can be shown there afterwards, in the order they came.
class CDeferredDrawingHost : public IDrawingHost
{
  public:
    explicit CDeferredDrawingHost(const CString& versionString) : m_versionString(versionString) {}

    void ReportErrorAt(const char* message, std::source_location where) override;
    void ShowErrorMessage(ErrorNumber id, const CString& argument) override;
    CString GetVersionString() override { return m_versionString; }

    bool HasReports() const { return !m_reports.empty(); }
    // Shows the kept reports through host and forgets them.
    void ReplayTo(IDrawingHost& host);

  private:
    struct Report
    {
        std::optional<ErrorNumber> box; // a numbered error box; otherwise an error report
        bool hasMessage = false;
        CString message; // or the box's argument
        std::source_location where;
    };

    CString m_versionString;
    std::vector<Report> m_reports;
};
