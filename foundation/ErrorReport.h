#pragma once

#include <source_location>

// Where the error report is given: the application, the list's feedback and the drawing data's
// host. A report names the source file and line of the code that calls ReportError, which the
// call takes by itself; whoever hands a report on passes that place to ReportErrorAt.
class IErrorReport
{
  public:
    virtual ~IErrorReport() = default;

    // A box with the message (a default text when null or empty) and the caller's source file
    // name and line, then an error log.
    void ReportError(const char* message = nullptr,
                     std::source_location where = std::source_location::current())
    {
        ReportErrorAt(message, where);
    }
    virtual void ReportErrorAt(const char* message, std::source_location where) = 0;
};
