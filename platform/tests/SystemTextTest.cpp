/*
 * Checks that SystemErrorText gives system error messages in the language of the locale a user
 * starts in, while number formatting and parsing keep the C form. The fixture builds the locales
 * once per suite with localedef into a temporary folder and points LOCPATH there. Each test then
 * sets LANG and takes the user's locale through StartIn. Teardown restores the C locale and
 * deletes the folder.
 */
#include "platform/SystemText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Locales built from the system's sources into a folder of the test's own (LOCPATH), since a
// fresh machine may have none but C installed.
class UserLocale : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // The process id in the name keeps runs in parallel from sharing or deleting each other's
        // locales.
        folder = std::filesystem::temp_directory_path() / ("zantoby-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        for (const char* made :
             {"ja_JP UTF-8 ja_JP.UTF-8", "ja_JP EUC-JP ja_JP.EUC-JP", "de_DE UTF-8 de_DE.UTF-8"}) {
            char source[16], charset[16], name[32];
            // Each entry splits into source, charset and output name, e.g. "de_DE UTF-8
            // de_DE.UTF-8" builds folder/de_DE.UTF-8 from -i de_DE -f UTF-8.
            std::sscanf(made, "%15s %15s %31s", source, charset, name);
            const std::string command = std::string("localedef -i ") + source + " -f " + charset + " '" +
                                        (folder / name).string() + "' >/dev/null 2>&1";
            // A failed build is not reported here, because StartIn later finds the locale missing.
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
        setenv("LOCPATH", folder.c_str(), 1);
        // LC_ALL and LANGUAGE would outrank LANG, so clearing them leaves LANG alone to decide.
        unsetenv("LC_ALL");
        unsetenv("LANGUAGE");
    }
    static void TearDownTestSuite()
    {
        unsetenv("LOCPATH");
        unsetenv("LANG");
        std::setlocale(LC_ALL, "C");
        std::filesystem::remove_all(folder);
    }
    // Starts as a user with that LANG would; false when the locale could not be built.
    static bool StartIn(const char* lang)
    {
        setenv("LANG", lang, 1);
        TakeUserLocale();
        const char* messages = std::setlocale(LC_MESSAGES, nullptr);
        // A null argument only queries, so any other name than lang means the locale did not load.
        return messages != nullptr && std::string(messages) == lang;
    }

    static std::filesystem::path folder;
};

std::filesystem::path UserLocale::folder;

} // namespace

TEST_F(UserLocale, SystemMessagesSpeakTheUsersLanguageInShiftJis)
{
    ASSERT_TRUE(StartIn("ja_JP.UTF-8"));
    EXPECT_EQ(SystemErrorText(ENOENT), "そのようなファイルやディレクトリはありません");
    ASSERT_TRUE(StartIn("ja_JP.EUC-JP"));
    EXPECT_EQ(SystemErrorText(ENOENT), "そのようなファイルやディレクトリはありません");
    ASSERT_TRUE(StartIn("C"));
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
}

TEST_F(UserLocale, NumbersKeepTheirOwnForm)
{
    ASSERT_TRUE(StartIn("de_DE.UTF-8"));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 1234.5);
    EXPECT_STREQ(text, "1234.50");
    EXPECT_DOUBLE_EQ(std::atof("2.5"), 2.5);
    CString formatted;
    formatted.Format("%.1f", 0.5);
    EXPECT_EQ(formatted, "0.5");
}
