/*
 * Loads the global find settings into fields for the dialog, checks them and writes them back. The
 * form holds the caller's settings, so Store changes them in place.
 */
#include "app/find/GlobalFindForm.h"

#include "app/find/KeywordInput.h"
#include "list/GlobalFindSettings.h"

CGlobalFindForm::CGlobalFindForm(GlobalFindSettings& settings) : m_settings(settings)
{
    openFolderLists = settings.openFolderLists;
    folder = settings.folder;
    if (!settings.keywordHistory.IsEmpty()) {
        keywordText = settings.keywordHistory[0];
    }
    combine = settings.anyMatch != 0 ? 1 : 0;
    wholeText = settings.wholeText;
    caseSensitive = settings.caseSensitive;
}

std::optional<WarningNumber> CGlobalFindForm::Check() const
{
    // A folder is required only when the folder's lists are to be opened.
    if (openFolderLists && folder.IsEmpty()) {
        return kChooseFindFolder;
    }
    // A text of spaces alone holds no keyword either.
    CStringArray keywords;
    // Splitting the text is the test, so a text of spaces alone gives no keyword.
    CKeywordInput::SplitKeywords(keywordText, keywords);
    if (keywords.IsEmpty()) {
        return kEnterFindKeyword;
    }
    return std::nullopt;
}

void CGlobalFindForm::Store()
{
    m_settings.openFolderLists = openFolderLists;
    m_settings.folder = folder;
    CKeywordInput::SplitKeywords(keywordText, m_settings.keywords);
    // The keyword text also goes to the top of the history.
    CKeywordInput::AddToTop(m_settings.keywordHistory, keywordText);
    m_settings.anyMatch = combine;
    m_settings.wholeText = wholeText;
    m_settings.caseSensitive = caseSensitive;
}
