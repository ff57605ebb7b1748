#include "res/messages/MessageNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

constexpr MessageKind kKinds[] = {MessageKind::Information, MessageKind::Question, MessageKind::Warning,
                                  MessageKind::Error};

// The table that holds the number; nothing when none does.
std::optional<MessageKind> TableOf(int number)
{
    std::optional<MessageKind> table;
    for (MessageKind kind : kKinds) {
        if (MessageTables::Find(kind, number) != nullptr) {
            EXPECT_FALSE(table.has_value()) << "message " << number << " is in two tables";
            table = kind;
        }
    }
    return table;
}

} // namespace

TEST(MessageTables, EachNumberBelongsToTheTableOfItsFirstDigit)
{
    EXPECT_EQ(TableOf(10200), MessageKind::Information);
    EXPECT_EQ(TableOf(11202), MessageKind::Information);
    EXPECT_EQ(TableOf(20000), MessageKind::Question);
    EXPECT_EQ(TableOf(21303), MessageKind::Question);
    EXPECT_EQ(TableOf(30000), MessageKind::Warning);
    EXPECT_EQ(TableOf(31700), MessageKind::Warning);
    EXPECT_EQ(TableOf(40000), MessageKind::Error);
    EXPECT_EQ(TableOf(41302), MessageKind::Error);
}

TEST(MessageTables, PrintNothingToPrintIsAWarningDespiteItsNumber)
{
    EXPECT_EQ(TableOf(20300), MessageKind::Warning);
    EXPECT_STREQ(kNothingToPrint.Text(), "印刷するﾃﾞｰﾀがありません");
}

TEST(MessageTables, AMissingPhotoOfACsvImportIsAWarningThatAsksYesOrNo)
{
    EXPECT_EQ(TableOf(31502), MessageKind::Warning);
    EXPECT_NE(std::strstr(kPhotoUnreadable.Text(), "[はい] ... このまま続けます\n[いいえ] ... 中断します"),
              nullptr);
}

TEST(MessageTables, TextsAreShiftJisWithLineBreaksAndPlaceholders)
{
    // Half-width katakana are single bytes; full-width text and the wave dash are two.
    EXPECT_STREQ(kInputCheckFoundNoError.Text(),
                 "\xB4\xD7\xB0\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5"
                 "\x82\xBD");
    EXPECT_STREQ(kCloseAllWindows.Text(), "現在、複数のｳｨﾝﾄﾞｳを開いていますが\n全て閉じますか");
    EXPECT_STREQ(kRowsPerPageOutOfRange.Text(), "１度に表示する行数は０～１００の範囲です");
    EXPECT_NE(std::strstr(kWebPhotoNotCreated.Text(), "[写真%04d]"), nullptr);
    EXPECT_STREQ(kOverwriteWebBaseFiles.Text(),
                 "次の４種類の基本ﾌｧｲﾙを初期値で上書きすると手動で設定した書式が消えてしまいます。\n\n"
                 "　　・index.htm\n　　・list.htm\n　　・construct.htm\n　　・page.htm\n\n"
                 "上書きしても構いませんか\n\n　　[はい]...全て上書きします\n"
                 "　　[いいえ]...上書きしません(設定を残します)\n　　[ｷｬﾝｾﾙ]...処理を中止します");
}

TEST(MessageTables, NumbersOutsideEveryTableAreNotFound)
{
    for (int number : {0, -1, 10199, 20001, 30100, 31003, 41303, 50000}) {
        EXPECT_FALSE(TableOf(number).has_value()) << number;
    }
}

TEST(MessageTables, AMessageOfAnyTableKeepsItsTableNumberAndText)
{
    const NumberedMessage message = kSaveSortChanges;
    EXPECT_EQ(message.Kind(), MessageKind::Question);
    EXPECT_EQ(message.Number(), 20800);
    EXPECT_STREQ(message.Text(), "変更点を保存しますか");
    EXPECT_EQ(NumberedMessage(kConvertedPhotoUnreadable).Kind(), MessageKind::Error);
}

TEST(MessageTables, HoldEveryMessageOfTheProgram)
{
    int counts[4] = {};
    for (int number = 10000; number < 50000; ++number) {
        if (const std::optional<MessageKind> table = TableOf(number)) {
            ++counts[static_cast<int>(*table)];
        }
    }
    EXPECT_EQ(counts[0], 7);
    // The Web and backup folders a list brings are asked about, and so are files a Web run
    // would write over that no run wrote.
    EXPECT_EQ(counts[1], 35);
    // A list in a folder that cannot be written opens read-only, naming the folder and why, and
    // one whose lock file is of no use names the lock file and why; the links a run would not
    // follow are named, and so is a pipe or device in a file's place; a list is never saved over
    // one another program holds, nor a photo's drawing into a row that is gone.
    EXPECT_EQ(counts[2], 92);
    EXPECT_NE(std::strstr(kNotPlainFileMet.Text(), "名前 : %s"), nullptr);
    EXPECT_NE(std::strstr(kListFolderReadOnly.Text(), "ﾌｫﾙﾀﾞ名 : %s\n原因 : %s"), nullptr);
    EXPECT_NE(std::strstr(kLockFileUnusable.Text(), "ﾛｯｸﾌｧｲﾙ : %s\n原因 : %s"), nullptr);
    // The error table also names the cause of a failed save, beside 40206 which names none.
    EXPECT_EQ(counts[3], 24);
    EXPECT_NE(std::strstr(kFileNotSaved.Text(), "原因:%s"), nullptr);
}
