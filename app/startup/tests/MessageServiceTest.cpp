#include "app/startup/MessageService.h"

#include "app/testing/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

// Every box carries these two flags on top of whatever the caller and the table give, so each
// expected style ORs them in.
constexpr unsigned kFixedStyle = MB_TASKMODAL | MB_TOPMOST;

class MessageServiceTest : public testing::Test
{
  protected:
    CMessageService service{CVersionInfo(2, 1, 3, 4)};
};

} // namespace

TEST_F(MessageServiceTest, QuestionShowsItsTextIconButtonsAndCaption)
{
    CMessageBoxRecorder boxes(IDNO);
    // AskMessage adds the question icon, and its return value is the recorder's answer, here IDNO.
    EXPECT_EQ(service.AskMessage(kSaveSortChanges, MB_YESNOCANCEL), IDNO);
    const auto& box = boxes.Only();
    EXPECT_EQ(box.text, "変更点を保存しますか");
    EXPECT_EQ(box.caption, "Zantoby v2.103.4 : MSG=20800");
    EXPECT_EQ(box.style, MB_YESNOCANCEL | MB_ICONQUESTION | kFixedStyle);
}

TEST_F(MessageServiceTest, EachTableCarriesItsIcon)
{
    CMessageBoxRecorder boxes;
    service.ShowInfoMessage(kInputCheckFoundNoError, MB_OK);
    service.ShowWarningMessage(kNothingToPrint, MB_OK);
    service.ShowErrorMessage(kNoRoomForRow, MB_OK);
    // ASSERT rather than EXPECT, so a missing box stops the test before the indexes below read
    // past the end of the vector.
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONINFORMATION | kFixedStyle);
    EXPECT_EQ(boxes.Boxes()[1].style, MB_OK | MB_ICONEXCLAMATION | kFixedStyle);
    EXPECT_EQ(boxes.Boxes()[1].text, "印刷するﾃﾞｰﾀがありません");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Zantoby v2.103.4 : MSG=20300");
    EXPECT_EQ(boxes.Boxes()[2].style, MB_OK | MB_ICONHAND | kFixedStyle);
}

TEST_F(MessageServiceTest, CallerFlagsKeepTheirDefaultButtonButNotTheirIcon)
{
    CMessageBoxRecorder boxes;
    // The caller asks for the hand icon, but the warning table's exclamation icon replaces it,
    // while MB_DEFBUTTON2 passes through unchanged.
    service.ShowWarningMessage(kListInUse, MB_YESNO | MB_DEFBUTTON2 | MB_ICONHAND);
    EXPECT_EQ(boxes.Only().style, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION | kFixedStyle);
}

TEST_F(MessageServiceTest, ArgumentsFillThePlaceholdersInOrder)
{
    CMessageBoxRecorder boxes;
    CString folder = "/home/u/写真";
    // Arguments fill the placeholders in the order given: 3 is the item number, then the text that
    // was used.
    service.ShowWarningMessage(kColumnNameHasForbiddenText, MB_OK, 3, "ﾃｽﾄ");
    service.AskMessage(kInsertBackupDisk, MB_OKCANCEL, "A:", 2);
    // The number 7 comes out padded to four digits, as 0007, in the photo file name.
    service.ShowErrorMessage(kConvertedPhotoUnreadable, MB_OK, 7);
    // GetString passes a plain character pointer through the variable argument list rather than
    // the CString object itself.
    service.ShowWarningMessage(kCannotCreatePhotoFolder, MB_OK, folder.GetString());
    ASSERT_EQ(boxes.Boxes().size(), 4u);
    EXPECT_EQ(boxes.Boxes()[0].text, "3 番目の項目の名称に'ﾃｽﾄ'が使われています");
    EXPECT_EQ(boxes.Boxes()[1].text, "ﾄﾞﾗｲﾌﾞ A: に 2 番目のﾃﾞｨｽｸを挿入してください");
    EXPECT_EQ(boxes.Boxes()[2].text, "写真[0007.jpg]が読み込めません");
    EXPECT_EQ(boxes.Boxes()[3].text, "写真保存用ﾌｫﾙﾀﾞを作成できませんでした\nﾌｫﾙﾀﾞ名 : /home/u/写真\n");
}

TEST_F(MessageServiceTest, AWarningTakesTheCallersYesAndNo)
{
    CMessageBoxRecorder boxes(IDYES);
    // A warning asked with MB_YESNO still returns the recorder's IDYES, so callers can branch on a
    // warning's answer.
    EXPECT_EQ(service.ShowWarningMessage(kPhotoUnreadable, MB_YESNO, "/写真/無い.jpg"), IDYES);
    EXPECT_EQ(boxes.Only().text,
              "写真ﾌｧｲﾙが読み込めませんでした\n\n写真ﾌｧｲﾙ名 : /写真/無い.jpg\n\n"
              "ｲﾝﾎﾟｰﾄを続けますか？\n[はい] ... このまま続けます\n[いいえ] ... 中断します");
    EXPECT_EQ(boxes.Only().style, MB_YESNO | MB_ICONEXCLAMATION | kFixedStyle);
}

namespace {

// Shows the message as the application does for the list document's calls.
int ShowThroughHost(CMessageService& service, NumberedMessage message, unsigned buttons, ...)
{
    va_list args;
    va_start(args, buttons);
    // ShowMessageV reads the arguments through the va_list, so it must run between va_start and
    // va_end.
    int result = service.ShowMessageV(message, buttons, args);
    va_end(args);
    return result;
}

} // namespace

TEST_F(MessageServiceTest, AnInformationBoxFromAHostHasTheOkButtonOnly)
{
    CMessageBoxRecorder boxes;
    // An information message given MB_YESNO is shown with MB_OK only but keeps MB_DEFBUTTON2,
    // while a question given MB_YESNOCANCEL keeps all three buttons.
    ShowThroughHost(service, kCsvExportDone, MB_YESNO | MB_DEFBUTTON2);
    ShowThroughHost(service, kSaveSortChanges, MB_YESNOCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_DEFBUTTON2 | MB_ICONINFORMATION | kFixedStyle);
    EXPECT_EQ(boxes.Boxes()[0].text, "CSVﾌｧｲﾙの作成が完了しました");
    EXPECT_EQ(boxes.Boxes()[1].style, MB_YESNOCANCEL | MB_ICONQUESTION | kFixedStyle);
}

TEST(MessageServiceCompiled, CaptionCarriesTheBuiltVersion)
{
    // With no version given, the service uses CVersionInfo::Compiled(), so the expected caption is
    // built from the same call rather than a fixed string.
    CMessageService service;
    CMessageBoxRecorder boxes;
    service.ShowInfoMessage(kPhotoOutputDone, MB_OK);
    EXPECT_EQ(boxes.Only().caption,
              "Zantoby v" + CVersionInfo::Compiled().GetVersionString() + " : MSG=10700");
}
