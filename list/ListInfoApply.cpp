/*
 * Applies the result of the list information dialog. It offers to resume a photo conversion that
 * ended early, asks whether to convert existing photos when the sizes changed, and checks the
 * columns. It then warns about values a type change would lose, and finally applies the columns
 * and photo sizes between two undo snapshots. Each path ends in an Outcome: keep the dialog open,
 * close as OK or close as cancel. m_changed is set once the document has been touched.
 */
#include "list/ListInfoApply.h"

#include "list/IListFeedback.h"
#include "list/ListInfoColumns.h"
#include "list/ZantobyDoc.h"
#include "platform/MessageBox.h"

#include <exception>

CListInfoApply::Outcome CListInfoApply::Run(const Input& input)
{
    // Any std::exception from the steps is reported, and the dialog stays open so nothing is lost.
    try {
        return RunSteps(input);
    } catch (const std::exception&) {
        m_doc.Feedback().ReportError();
        return Outcome::StayOpen;
    }
}

CListInfoApply::Outcome CListInfoApply::RunSteps(const Input& input)
{
    IListFeedback& feedback = m_doc.Feedback();
    CPhotoReconverter converter(m_doc);

    // A conversion that ended early is offered first, while the sizes are still those it used.
    if (input.photoSizes == m_doc.Settings().PhotoSizes()) {
        const int resumeSlot = converter.ReadResumeSlot();
        // A negative slot means there is no conversion to resume.
        if (resumeSlot >= 0) {
            switch (feedback.AskMessage(kResumePhotoConversion, MB_YESNOCANCEL)) {
            case IDYES:
                m_changed = true;
                if (!ConvertPhotos(resumeSlot)) {
                    return Outcome::StayOpen;
                }
                break;
            case IDNO:
                if (feedback.AskMessage(kStopPhotoConversion, MB_YESNO) == IDYES) {
                    converter.DeleteResumeFile();
                }
                break;
            default:
                return Outcome::StayOpen;
            }
            // After a resume answered yes or no, a dialog with no edits closes as OK rather than
            // cancel, because the answer may have changed photos or the resume file.
            if (!input.modified) {
                return Outcome::CloseOk;
            }
        }
    }
    // With no resume pending and no edits, the dialog closes as cancel.
    if (!input.modified) {
        return Outcome::CloseCancel;
    }

    bool convert = false;
    if (!(input.photoSizes == m_doc.Settings().PhotoSizes())) {
        switch (feedback.AskMessage(kConvertExistingPhotos, MB_YESNOCANCEL)) {
        case IDYES:
            convert = true;
            break;
        case IDNO:
            break;
        default:
            return Outcome::StayOpen;
        }
    }

    // Validate fills number and text only when it returns a warning.
    int number = 0;
    CString text;
    if (const std::optional<WarningNumber> fault = m_columns.Validate(number, text)) {
        // 31301 names the column alone and leaves the text unread.
        feedback.ShowWarningMessage(*fault, 0, number, text.GetString());
        return Outcome::StayOpen;
    }

    const CString lost = m_columns.LostValues(m_doc);
    if (!lost.IsEmpty() &&
        feedback.AskMessage(kChangeColumnTypeLosingValues, MB_YESNO, lost.GetString()) != IDYES) {
        return Outcome::StayOpen;
    }

    m_changed = true;
    // The definitions and the cells they convert are one step that undo takes back; the photos
    // converted to new sizes stay as they are.
    m_doc.Undo().SaveSnapshot(4, -1, 0);
    m_columns.ApplyTo(m_doc, input.title, input.lockedColumns);
    m_doc.Undo().SaveSnapshot(4, -1, 1);
    // The new sizes are stored before the conversion runs from slot 0. A conversion cut short
    // keeps the new sizes and the applied columns, but leaves the dialog open.
    m_doc.Settings().SetPhotoSizes(input.photoSizes);
    if (convert && !ConvertPhotos(0)) {
        return Outcome::StayOpen;
    }
    return Outcome::CloseOk;
}

bool CListInfoApply::ConvertPhotos(int firstSlot)
{
    // Each call makes its own converter. A false result shows the cut-short warning once and
    // returns false.
    if (CPhotoReconverter(m_doc).Convert(firstSlot, m_observer)) {
        return true;
    }
    m_doc.Feedback().ShowWarningMessage(kPhotoConversionCutShort, 0);
    return false;
}
