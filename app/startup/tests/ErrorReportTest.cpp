/*
 * Checks the error report of the application core. It covers the default text for an empty
 * message, the errno text after a blank line, the caption with the version, and the caller's file
 * and line. It also covers reaching the report through the base class, and a log file written only
 * once error files are on.
 */
#include "app/startup/ZantobyAppCore.h"
#include "app/testing/MessageBoxRecorder.h"
#include "foundation/FileUtility.h"
#include "foundation/tests/support/ScratchFolder.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

class ErrorReportTest : public testing::Test
{
  protected:
    CStringArray Logs() const
    {
        CStringArray names;
        // Finds the .err files in the error folder.
        ListFiles(CAppBase::GetErrorFolder() + "/*.err", &names, false);
        return names;
    }

    ScratchFolder scratch;
    // The captions expected below carry the version string that this CVersionInfo gives.
    CZantobyAppCore app{CVersionInfo(2, 1, 3, 4)};
    CMessageBoxRecorder boxes;
};

// The lines the box gives a report made on a line of this file.
CString FileAndLine(int line)
{
    CString text;
    text.Format("FILE : ErrorReportTest.cpp\nLINE : %d\n", line);
    return text;
}

} // namespace

TEST_F(ErrorReportTest, EmptyTextShowsTheDefaultWithTheCallersFileAndLine)
{
    // errno 0 leaves no system text to append.
    errno = 0;
    // The report call is on the next line, and the expected box text must name that line.
    const int line = __LINE__ + 1;
    app.ReportError("");
    const auto& box = boxes.Only();
    EXPECT_EQ(box.text, "実行時に予期しないエラーが発生しました\n\n" + FileAndLine(line));
    EXPECT_EQ(box.caption, "Zantoby 2.103.4");
    EXPECT_EQ(box.style, MB_OK | MB_ICONHAND | MB_TASKMODAL | MB_TOPMOST);
}

TEST_F(ErrorReportTest, PendingSystemErrorIsAppendedAfterAnEmptyLine)
{
    errno = ENOENT;
    const int line = __LINE__ + 1;
    app.ReportError();
    CString expected = CString("実行時に予期しないエラーが発生しました\n\n") +
                       Cp932::FromUtf8(std::strerror(ENOENT)) + "\n\n" + FileAndLine(line);
    EXPECT_EQ(boxes.Only().text, expected);
}

TEST_F(ErrorReportTest, TheBaseReportReachesTheApplicationsOwn)
{
    errno = 0;
    CAppBase& base = app;
    const int line = __LINE__ + 1;
    base.ReportError("保存できません");
    EXPECT_EQ(boxes.Only().text, "保存できません\n\n" + FileAndLine(line));
    EXPECT_EQ(boxes.Only().caption, "Zantoby 2.103.4");
}

TEST_F(ErrorReportTest, ReportIsLoggedOnlyOnceErrorFilesAreOn)
{
    errno = 0;
    app.ReportError("first");
    // With error files off, the report still shows a box but writes no log.
    EXPECT_EQ(Logs().GetSize(), 0);

    app.SetWriteErrorFiles(true);
    errno = EACCES;
    const int line = __LINE__ + 1;
    app.ReportError("書けません");
    CStringArray logs = Logs();
    ASSERT_EQ(logs.GetSize(), 1);
    std::string content = ScratchFolder::ReadBytes(CAppBase::GetErrorFolder() + "/" + logs[0]);
    // The log holds file= and line= lines with CRLF breaks, then the text and the system text,
    // without the box's FILE and LINE lines.
    std::string expected = "file=ErrorReportTest.cpp\r\nline=" + std::to_string(line) +
                           "\r\n書けません\r\n\r\n" + Cp932::FromUtf8(std::strerror(EACCES));
    EXPECT_EQ(content, expected);
    // Both reports showed a box.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}
