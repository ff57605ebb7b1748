/*
 * Checks how CAppBase reports errors: the stop box it shows, the log file it may write to its
 * error folder, and the purge of old logs. The fixture installs a message box handler that records
 * each box and answers IDOK. TearDown restores the previous handler, so later tests see the real
 * one. Logs lists the *.err names in the error folder, without subfolders. Expected box text is
 * built with FileAndLine from the line of the ReportError call, which each test captures as
 * __LINE__ + 1 just above that call.
 */
#include "foundation/AdoErrors.h"
#include "foundation/AppBase.h"
#include "foundation/FileUtility.h"
#include "support/ScratchFolder.h"

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <ctime>
#include <utime.h>
#include <vector>

namespace {

struct Box
{
    CString text;
    CString caption;
    unsigned style;
};

// Records every box instead of showing it.
class ErrorReportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_previous =
            SetMessageBoxHandler([this](const CString& text, const CString& caption, unsigned style) {
                m_boxes.push_back({text, caption, style});
                return IDOK;
            });
    }
    void TearDown() override { SetMessageBoxHandler(m_previous); }

    CStringArray Logs() const
    {
        CStringArray names;
        ListFiles(CAppBase::GetErrorFolder() + "/*.err", &names, false);
        return names;
    }

    ScratchFolder m_scratch;
    CAppBase m_app{"Zantoby"};
    std::vector<Box> m_boxes;
    MessageBoxHandler m_previous;
};

// The lines the box gives a report made on a line of this file.
CString FileAndLine(int line)
{
    CString text;
    text.Format("FILE : ErrorReportTest.cpp\nLINE : %d\n", line);
    return text;
}

class FakeAdoErrors : public CAdoErrors
{
  public:
    int GetCount() const override { return 2; }
    // The box shows each number in lowercase hex, so the first appears as 80040e14 and 17 appears
    // as 11, as the expected text below requires.
    long GetNumber(int index) const override { return index == 0 ? static_cast<long>(0x80040E14) : 17; }
    CString GetDescription(int index) const override { return index == 0 ? "構文エラー" : "second"; }
};

} // namespace

TEST_F(ErrorReportTest, ShowsTheStopBoxWithTheCallersFileAndLine)
{
    const int line = __LINE__ + 1;
    m_app.ReportError("保存できません");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "保存できません\n\n" + FileAndLine(line));
    EXPECT_EQ(m_boxes[0].caption, "Zantoby");
    EXPECT_EQ(m_boxes[0].style & MB_ICONMASK, MB_ICONHAND);

    const int defaultLine = __LINE__ + 1;
    // A call with no message and a call with an empty message both give the default text. Each
    // carries its own line, hence defaultLine and defaultLine + 1.
    m_app.ReportError();
    m_app.ReportError("");
    EXPECT_EQ(m_boxes[1].text, "実行時にｴﾗｰが発生しました\n\n" + FileAndLine(defaultLine));
    EXPECT_EQ(m_boxes[2].text, "実行時にｴﾗｰが発生しました\n\n" + FileAndLine(defaultLine + 1));
}

TEST_F(ErrorReportTest, WritesNoFileWhileTheFlagIsOff)
{
    m_app.ReportError("x");
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(Logs().GetSize(), 0);
}

TEST_F(ErrorReportTest, LogHoldsFileLineAndMessageWithCrLf)
{
    m_app.SetWriteErrorFiles(true);
    const int line = __LINE__ + 1;
    m_app.ReportError("一行目\n二行目");
    CStringArray logs = Logs();
    ASSERT_EQ(logs.GetSize(), 1);
    // The name is 23 characters: 10 for the date, a space, 8 for the time with dashes, and 4 for
    // ".err".
    EXPECT_EQ(logs[0].GetLength(), 23) << logs[0].GetString(); // "YYYY-MM-DD HH-MM-SS.err"
    EXPECT_EQ(logs[0].Mid(10, 1), " ");
    // The log opens with file= and line= headers, and every \n in the message is written as \r\n.
    EXPECT_EQ(ScratchFolder::ReadBytes(CAppBase::GetErrorFolder() + "/" + logs[0]),
              "file=ErrorReportTest.cpp\r\nline=" + std::to_string(line) + "\r\n一行目\r\n二行目");
}

TEST_F(ErrorReportTest, TwoReportsInOneSecondAreBothKept)
{
    m_app.SetWriteErrorFiles(true);
    // Enough reports that at least two fall in the same second.
    for (int i = 0; i < 3; ++i) {
        m_app.ReportError("report");
    }
    CStringArray logs = Logs();
    // Three quick reports put at least two in one second. The later of those gets _02 before .err,
    // rather than overwriting the first.
    ASSERT_EQ(logs.GetSize(), 3);
    bool suffixed = false;
    for (const CString& name : logs) {
        suffixed = suffixed || name.Find("_02.err") > 0;
    }
    EXPECT_TRUE(suffixed);
    EXPECT_EQ(m_boxes.size(), 3u) << "no save failure";
}

TEST_F(ErrorReportTest, SaveFailureIsShownAndTheProgramGoesOn)
{
    m_app.SetWriteErrorFiles(true);
    // A file where the log folder should be.
    ScratchFolder::WriteBytes(CAppBase::GetErrorFolder(), "in the way");
    // A plain file where the folder should be stops the log from being written. The report's own
    // box still comes first, the failure follows as a second stop box, and ReportError then
    // returns.
    m_app.ReportError("x");
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, "ｴﾗｰﾒｯｾｰｼﾞを保存することが出来ませんでした");
    EXPECT_EQ(m_boxes[1].style & MB_ICONMASK, MB_ICONHAND);
}

TEST_F(ErrorReportTest, ProviderErrorsAreAppended)
{
    m_app.SetWriteErrorFiles(true);
    const int line = __LINE__ + 1;
    m_app.ReportAdoError(FakeAdoErrors(), "読めません");
    ASSERT_EQ(m_boxes.size(), 1u);
    // Each provider error adds one line with its number in hex and one with its description. A
    // blank line separates them from FILE and LINE in the box, and from the message in the log.
    EXPECT_EQ(m_boxes[0].text, "読めません\n\n" + FileAndLine(line) +
                                   "\nADO Error : 80040e14\n構文エラー\nADO Error : 11\nsecond");
    CStringArray logs = Logs();
    ASSERT_EQ(logs.GetSize(), 1);
    EXPECT_EQ(ScratchFolder::ReadBytes(CAppBase::GetErrorFolder() + "/" + logs[0]),
              "file=ErrorReportTest.cpp\r\nline=" + std::to_string(line) +
                  "\r\n読めません\r\n\r\nADO Error : 80040e14\r\n構文エラー\r\nADO Error : 11\r\nsecond");
}

TEST_F(ErrorReportTest, PurgeKeepsTheNewestAndDropsTheOld)
{
    CString folder = CAppBase::GetErrorFolder();
    // Written a minute ago by the clock the purge reads, whatever the file system's clock says.
    const std::time_t aMinuteAgo = std::time(nullptr) - 60;
    const utimbuf recent{aMinuteAgo, aMinuteAgo};
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("%s/2030-01-01 10-00-%02d.err", folder.GetString(), i);
        ScratchFolder::WriteBytes(name, "x");
        utime(FileSystem::ToNative(name).c_str(), &recent);
    }
    // Last written long ago: goes whatever its name says.
    CString old = folder + "/2031-01-01 00-00-00.err";
    ScratchFolder::WriteBytes(old, "x");
    utimbuf times{1000000000, 1000000000};
    utime(FileSystem::ToNative(old).c_str(), &times);
    ScratchFolder::WriteBytes(folder + "/notes.txt", "x");

    // With arguments 7 and 30, the file last written long ago is removed even though its name
    // sorts last. Of the forty recent files, the thirty with the latest names (10 to 39) remain.
    // notes.txt is left alone because only .err files are touched.
    m_app.PurgeErrorFiles(7, 30);
    CStringArray logs = Logs();
    ASSERT_EQ(logs.GetSize(), 30);
    EXPECT_EQ(logs[0], "2030-01-01 10-00-10.err");
    EXPECT_EQ(logs[29], "2030-01-01 10-00-39.err");
    EXPECT_TRUE(FileSystem::Exists(folder + "/notes.txt"));

    // Zero and zero remove every log. Purging never shows a box.
    m_app.PurgeErrorFiles(0, 0);
    EXPECT_EQ(Logs().GetSize(), 0);
    EXPECT_TRUE(m_boxes.empty());
}
