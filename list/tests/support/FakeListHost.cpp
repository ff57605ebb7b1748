/*
 * A scripted host for list tests: it records what the list code calls into the public fields, and
 * it answers message boxes and dialogs. Most answers come from the `answers` queue through
 * NextAnswer, one per box or dialog, in call order. Dialogs that have a std::function hook set run
 * the hook instead, so a test can change the document or record before it answers. The auto-photo,
 * bulk-import and check-list dialogs answer IDCANCEL when nothing is set for them.
 */
#include "FakeListHost.h"

#include "platform/MessageBox.h"

#include <algorithm>

void FakeListHost::ReportErrorAt(const char* message, std::source_location where)
{
    // A null message is reported as an empty text, followed by the caller's file and line, as in
    // "bad row (ListDoc.cpp:120)".
    CString report;
    report.Format("%s (%s:%d)", message != nullptr ? message : "", where.file_name(),
                  static_cast<int>(where.line()));
    errorReports.push_back(report);
}

int FakeListHost::ShowMessageV(NumberedMessage message, unsigned flags, va_list args)
{
    CString text;
    // The box's own text is the format string for the caller's arguments, so tests see the text as
    // the user reads it.
    text.FormatV(message.Text(), args);
    // `texts` and `messages` both grow by one entry per box, so the same index refers to the same
    // box in each.
    texts.emplace_back(message.Number(), text);
    messages.push_back({message.Kind(), message.Number(), flags});
    return NextAnswer();
}

CString FakeListHost::TextOf(NumberedMessage message) const
{
    // Only the first box with this number counts; a later box with the same number is reached
    // through CountOf alone.
    const int id = message.Number();
    auto found =
        std::find_if(texts.begin(), texts.end(), [id](const auto& entry) { return entry.first == id; });
    return found != texts.end() ? found->second : CString();
}

int FakeListHost::CountOf(NumberedMessage message) const
{
    // Matches by number only, whatever the kind, unlike HasMessage.
    const int id = message.Number();
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [id](const auto& entry) { return entry.first == id; }));
}

bool FakeListHost::HasMessage(NumberedMessage message) const
{
    // Kind and number must both match here.
    return std::any_of(messages.begin(), messages.end(), [message](const Message& m) {
        return m.kind == message.Kind() && m.id == message.Number();
    });
}

int FakeListHost::NextAnswer()
{
    // An empty queue answers 1, so a test only needs to queue the answers that differ from that.
    if (answers.empty()) {
        return 1;
    }
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeListHost::RunSaveFileDialog(const CString& initialPath, const char*, const char*,
                                     CString& chosenPath)
{
    // An empty savePath means the dialog was cancelled; chosenPath is overwritten either way.
    saveDialogInitialPath = initialPath;
    chosenPath = savePath;
    return !savePath.IsEmpty();
}

int FakeListHost::RunAutoPhotoDialog(CZantobyDoc& doc)
{
    return autoPhoto ? autoPhoto(doc) : IDCANCEL;
}

bool FakeListHost::OpenPhotoEditorDocument(const CString& path)
{
    editorDocuments.push_back(path);
    return true;
}

void FakeListHost::SavePhotoEditorIfModified(const CString& path)
{
    // The request is recorded before the hook runs, so the hook already finds it in
    // editorSaveRequests.
    editorSaveRequests.push_back(path);
    if (editorAsked) {
        editorAsked(path);
    }
}

void FakeListHost::MovePhotoEditorDocument(const CString& from, const CString& to)
{
    // Every open entry equal to `from` is renamed, then the hook sees the move.
    std::replace(editorDocuments.begin(), editorDocuments.end(), from, to);
    if (editorMoved) {
        editorMoved(from, to);
    }
}

int FakeListHost::RunCheckListDialog(InputCheckSwitches& switches)
{
    // With no switches set, the dialog is cancelled and the caller's switches are left untouched.
    if (!checkSwitches) {
        return IDCANCEL;
    }
    switches = *checkSwitches;
    return IDOK;
}

int FakeListHost::RunListInfoDialog(CZantobyDoc& doc)
{
    return listInfo ? listInfo(doc) : NextAnswer();
}

int FakeListHost::RunColumnDetailDialog(ColumnRecord& column)
{
    return columnDetail ? columnDetail(column) : NextAnswer();
}

int FakeListHost::RunImportCsvDialog(CZantobyDoc&, const char* extension, const char* filter)
{
    csvExtension = extension;
    csvFilter = filter;
    return NextAnswer();
}

int FakeListHost::RunBulkImportDialog(CZantobyDoc& doc, BulkImportLayout& layout)
{
    return bulkImport ? bulkImport(doc, layout) : IDCANCEL;
}

int FakeListHost::RunSizeCheckDialog(int& value, int, int, int, int)
{
    // The value is written even when the queued answer is a cancel.
    value = sizeCheckValue;
    return NextAnswer();
}
