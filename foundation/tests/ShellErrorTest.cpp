/*
 * Checks that shell error codes map to Japanese message texts, with empty text for no error and
 * for codes that have no message.
 */
#include "foundation/ShellError.h"

#include <gtest/gtest.h>

TEST(ShellErrorTexts, KnownCodesHaveTextsAndOthersNone)
{
    EXPECT_STREQ(CShellError::Text(CShellError::sharingViolation), "共有違反が発生しました。");
    EXPECT_STREQ(CShellError::Text(CShellError::none), "");
    EXPECT_STREQ(CShellError::Text(4), "");
}

TEST(ShellErrorTexts, AFileWithoutAProgramIsRefusedWithoutWordsOnPrinting)
{
    EXPECT_STREQ(CShellError::Text(CShellError::noAssociation),
                 "指定されたファイル拡張子に関連付けられたアプリケーションがありません。");
}
