// Compiled, never run, by the tests foundation_ErrorReportCallRight and
// foundation_ErrorReportCallWrong: a report takes its caller's file and line by itself, so that no
// caller can name another file than the one its line is in.
#include "foundation/ErrorReport.h"

void ReportUnreadableList(IErrorReport& report)
{
#ifdef ZANTOBY_WRONG_PLACE
    report.ReportError("読めません", "ZantobyDoc", __LINE__);
#else
    report.ReportError("読めません");
#endif
}
