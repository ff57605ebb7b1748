/*
 * Gives each message of the four tables a constant of the number type of its kind, grouped by the
 * part of the program that shows it. Each constant goes through MessageNumber's consteval
 * constructor, so its number is looked up in the table of the declared type at compile time, and a
 * number that table lacks stops the build at that line. The leading digit mostly follows the kind:
 * 1 for information, 2 for questions, 3 for warnings and 4 for errors. Still, the declared type,
 * not the digit, decides which table is searched.
 */
#pragma once

#include "res/messages/MessageTables.h"

// Every message of the tables under one name, the only place its number is written: calls and
// tests name the message, and each name keeps the check against the table of its kind.

// The program and its windows
inline constexpr QuestionNumber kCloseAllWindows{20000};
// Its pattern takes one %s argument.
inline constexpr WarningNumber kAlreadyRunning{30000};
inline constexpr WarningNumber kOpenFailed{30001};      // a file, page or program, with the cause
inline constexpr WarningNumber kNotPlainFileMet{30002}; // once a run, for a pipe or device in a file's place
// Declared as an ErrorNumber, so it is looked up in the error table. Its pattern takes one %s.
inline constexpr ErrorNumber kClipboardFormatNotAdded{40000};

// Editing the list's rows and photos
inline constexpr QuestionNumber kSaveEditsForGood{20201};
// This question and the two beside it take no printf arguments.
inline constexpr QuestionNumber kDeleteSelectedLines{20202};
inline constexpr QuestionNumber kDeleteAllShownLines{20203};
inline constexpr QuestionNumber kDeleteBlankLines{20205};
// Declared as a WarningNumber, so the lookup goes to the warning table, which starts with 20300.
// As a QuestionNumber it would fail, since the question table jumps from 20209 to 20400.
inline constexpr WarningNumber kNothingToPrint{20300}; // a warning, numbered among the questions
inline constexpr WarningNumber kCannotAddPhoto{30203};
inline constexpr WarningNumber kReadOnlyListTakesNoPhoto{30204};
inline constexpr WarningNumber kChoosePhotoToInsert{30206};
inline constexpr WarningNumber kPhotoLinkOnlyWithinList{30207};
inline constexpr WarningNumber kTooManyRowsToSave{30215};
inline constexpr ErrorNumber kNoRoomForRow{40200};
inline constexpr ErrorNumber kNoRoomForPhoto{40201};
inline constexpr ErrorNumber kNotJpeg{40202};
inline constexpr ErrorNumber kChosenPhotoUnreadable{40203};
inline constexpr ErrorNumber kCannotCreateWorkPhotoFolder{40204};
inline constexpr ErrorNumber kNeedOneSelection{40207};
inline constexpr ErrorNumber kPhotoTooLarge{40208};

// Opening and saving a list
inline constexpr QuestionNumber kSaveBeforeBackup{20200};
// Its pattern takes one %s, placed at the end of the text.
inline constexpr QuestionNumber kStopSaveAfterPhotoFailure{20206};
inline constexpr QuestionNumber kOverwritePhotoFolder{20207};
inline constexpr QuestionNumber kOverwriteWebFolder{20208};
inline constexpr QuestionNumber kSaveSampleList{20209};
// 30200 takes one %s, while 30201 and 30202 take none, so only the first is shown with an extra
// text.
inline constexpr WarningNumber kPhotoNotSaved{30200};
inline constexpr WarningNumber kStandardPhotoNotSaved{30201};
inline constexpr WarningNumber kThumbnailNotSaved{30202};
inline constexpr WarningNumber kReadOnlyListNotSaved{30205};
inline constexpr WarningNumber kCannotDeletePhotoFolder{30208};
inline constexpr WarningNumber kCannotCreatePhotoFolder{30209};
inline constexpr WarningNumber kNewPhotoFilesNotSaved{30210};
inline constexpr WarningNumber kCannotDeleteWebFolder{30211};
inline constexpr WarningNumber kCannotCreateWebFolder{30212};
inline constexpr WarningNumber kNewWebFilesNotSaved{30213};
inline constexpr WarningNumber kSaveBeforeWeb{30214};
inline constexpr WarningNumber kListInUse{30216};
inline constexpr WarningNumber kListFileRepaired{30217};
// Its pattern takes a %s and then two %d values, in that order.
inline constexpr WarningNumber kListFileFromNewerVersion{30218};
// Its pattern takes a %s and then a %d.
inline constexpr WarningNumber kListFileCutShort{30219};
// Its pattern takes two %s arguments.
inline constexpr WarningNumber kListNotSaved{30220};
inline constexpr WarningNumber kListFolderReadOnly{30221};
inline constexpr WarningNumber kLinkInListFolder{30222};
inline constexpr WarningNumber kListInUseNotOverwritten{30223};
inline constexpr WarningNumber kLockFileUnusable{30226}; // the lock file, then why
inline constexpr ErrorNumber kCannotOpenChosenFile{40205};
inline constexpr ErrorNumber kCannotOpenFileForSaving{40206};
inline constexpr ErrorNumber kCannotOpenNamedFileForSaving{40209};
inline constexpr ErrorNumber kFileNotSaved{40210};
inline constexpr ErrorNumber kNotAListFile{40211};

// A new list
inline constexpr QuestionNumber kOverwriteListFile{20400};
// Both questions of this group take one %s. 20400's pattern writes an extension right after it, so
// the caller passes the name without one.
inline constexpr QuestionNumber kOverwriteListFolder{20401};
inline constexpr WarningNumber kChooseTemplate{30400};
inline constexpr WarningNumber kChooseSourceList{30401};
inline constexpr WarningNumber kSourceListMissing{30402};
inline constexpr WarningNumber kTemplateUnreadable{30403};
inline constexpr WarningNumber kSourceListUnreadable{30404};
inline constexpr WarningNumber kEnterListFolderName{30405};
inline constexpr WarningNumber kEnterListFileName{30406};
inline constexpr WarningNumber kEnterPhotoSubfolderName{30407};
inline constexpr WarningNumber kListFolderMissing{30408};
inline constexpr WarningNumber kCannotCreateFolder{30409};
inline constexpr WarningNumber kCannotOpenSourceList{30410};
inline constexpr WarningNumber kSourcePhotoFolderMissing{30411};

// Backup
inline constexpr QuestionNumber kStopBackupAfterError{20500};
// Its pattern takes a %s and then a %d, as does 20502's. Passing the int first would not match the
// pattern.
inline constexpr QuestionNumber kInsertBackupDisk{20501};
inline constexpr QuestionNumber kBackupDiskFull{20502};
inline constexpr QuestionNumber kBackUpToReceivedFolder{20503}; // a folder the list file names
inline constexpr WarningNumber kBackupFolderInvalid{30500};
inline constexpr WarningNumber kCannotCreateBackupFolder{30501};
inline constexpr WarningNumber kBackupInsideListFolder{30502};
inline constexpr WarningNumber kLinkDuringBackup{30503};

// Finding, sorting and the CSV export
inline constexpr InformationNumber kCsvExportDone{10200};
inline constexpr InformationNumber kSearchTextNotFound{10201};
inline constexpr QuestionNumber kSearchAgainFromStart{20204};
// Its pattern takes one %s, like 20401's, but the two are separate entries in the question table.
inline constexpr QuestionNumber kOverwriteExportFile{20600};
inline constexpr QuestionNumber kSaveSortChanges{20800};
inline constexpr WarningNumber kChooseFindFolder{30600};
inline constexpr WarningNumber kEnterFindKeyword{30601};

// Photo output and photo import
inline constexpr InformationNumber kPhotoOutputDone{10700};
inline constexpr InformationNumber kPhotoOutputStopped{10701};
// Its pattern takes three %s arguments.
inline constexpr QuestionNumber kContinuePhotoOutputAfterFailure{20700};
inline constexpr QuestionNumber kContinuePhotoImport{20900};
inline constexpr QuestionNumber kDeleteSelectedPhotoFiles{21100};
inline constexpr WarningNumber kChoosePhotoOutputFolder{30700};
inline constexpr WarningNumber kNoPhotoToCopy{30701};
inline constexpr WarningNumber kChoosePhotosToOutput{30702};
inline constexpr WarningNumber kChooseAutoPhotoFolder{31700};
inline constexpr ErrorNumber kPhotoOutputFailed{40700};

// Copy and paste of cells
inline constexpr WarningNumber kNoSelection{30900};
inline constexpr WarningNumber kSeveralSelections{30901};
inline constexpr WarningNumber kNothingToPaste{30902};
// Its pattern takes %d, %s, %d and %s, in that order.
inline constexpr WarningNumber kPasteKeptUnfitValues{30903};
inline constexpr WarningNumber kPasteCutOff{30904};
// Its pattern takes a %s and then the same four arguments as 30903, five in all.
inline constexpr WarningNumber kPasteCutOffAndKeptUnfitValues{30905};

// The photo editor
inline constexpr WarningNumber kOriginalPhotoNotSaved{31000};
inline constexpr WarningNumber kEditorStandardPhotoNotSaved{31001};
inline constexpr WarningNumber kEditorThumbnailNotSaved{31002};
// Takes two %s arguments, while 30905's neighbour 31005 takes only one.
inline constexpr WarningNumber kDrawingNotCopied{31004};
inline constexpr WarningNumber kBitmapNotCopied{31005};
inline constexpr WarningNumber kDrawingNotPasted{31006};
inline constexpr WarningNumber kCannotCreateUndoFile{31007};
inline constexpr WarningNumber kEditedPhotoRowDeleted{31008};
inline constexpr ErrorNumber kCallingListUnknown{41000};
inline constexpr ErrorNumber kEditorPhotoMissing{41001};
inline constexpr ErrorNumber kEditorPhotoUnreadable{41002};
inline constexpr ErrorNumber kDrawingNotSaved{41003};

// Web files and the input check
inline constexpr InformationNumber kInputCheckFoundNoError{11200};
inline constexpr InformationNumber kWebFilesDone{11201};
inline constexpr InformationNumber kWebFilesEmpty{11202};
inline constexpr QuestionNumber kOverwriteWebBaseFiles{21200};
inline constexpr QuestionNumber kCreateMissingWebFolder{21201};
inline constexpr QuestionNumber kContinueAfterWebWriteFailure{21202};
inline constexpr QuestionNumber kListInputErrors{21203};
inline constexpr QuestionNumber kCopyOldWebFolder{21204};
inline constexpr QuestionNumber kWebToReceivedFolder{21205}; // a folder the list file names
inline constexpr QuestionNumber kOverwriteForeignWebFile{21206};
inline constexpr WarningNumber kWebPathNotFound{31200};
inline constexpr WarningNumber kChooseWebFolder{31201};
inline constexpr WarningNumber kEnterWebListName{31202};
inline constexpr WarningNumber kRowsPerPageOutOfRange{31203};
// Its pattern uses %04d rather than %s, so the caller passes an int that prints zero-padded to
// four digits (7 shows as 0007), followed by one %s. 31209 has the same pattern.
inline constexpr WarningNumber kWebPhotoNotCreated{31204};
inline constexpr WarningNumber kWebFileUnreadable{31205};
inline constexpr WarningNumber kWebFileNotCreated{31206};
inline constexpr WarningNumber kProductListMarkerMissing{31207};
// A separate number with the same pattern as 31206: one %s.
inline constexpr WarningNumber kWebPageNotCreated{31208};      // the text of 31206
inline constexpr WarningNumber kWebPagePhotoNotCreated{31209}; // the text of 31204
inline constexpr WarningNumber kNothingToCheck{31210};
inline constexpr WarningNumber kWebListNameClashes{31211};
inline constexpr WarningNumber kWebFullNameClashes{31212};
inline constexpr WarningNumber kWebNameNotAlphanumeric{31213};
inline constexpr WarningNumber kWebFolderInsideList{31214};
inline constexpr WarningNumber kWebFolderNotAbsolute{31215};
inline constexpr WarningNumber kLinkDuringWebFiles{31216};
inline constexpr WarningNumber kWebFolderThroughLink{31217};
inline constexpr WarningNumber kWebNameTooLong{31218};
// Its pattern takes two %s arguments.
inline constexpr WarningNumber kCannotOpenWebPage{31600};
inline constexpr ErrorNumber kCannotOpenListForWeb{41200};
inline constexpr ErrorNumber kCannotOpenBaseFile{41201};
// This error and 41202 each take one %s. 41201 takes two.
inline constexpr ErrorNumber kTagExpansionFailed{41202};

// The list's definition and its photo sizes
inline constexpr QuestionNumber kApplyListInfoChanges{21300};
inline constexpr QuestionNumber kResumePhotoConversion{21301};
inline constexpr QuestionNumber kConvertExistingPhotos{21302};
inline constexpr QuestionNumber kStopPhotoConversion{21303};
// Its pattern takes one %s, placed inside the text rather than at its end.
inline constexpr QuestionNumber kChangeColumnTypeLosingValues{21304};
inline constexpr WarningNumber kPhotoConversionCutShort{31300};
inline constexpr WarningNumber kColumnNameMissing{31301};
inline constexpr WarningNumber kColumnNameHasForbiddenText{31302};
// Its pattern takes a %04d, so the photo is named by an int rather than a string.
inline constexpr ErrorNumber kConvertedPhotoUnreadable{41300};
inline constexpr ErrorNumber kConvertedStandardPhotoNotSaved{41301};
inline constexpr ErrorNumber kConvertedThumbnailNotSaved{41302};

// The CSV import
inline constexpr QuestionNumber kCsvCharactersOutsideShiftJis{21500};
inline constexpr WarningNumber kChooseCsvFile{31500};
inline constexpr WarningNumber kCsvUnreadable{31501};
inline constexpr WarningNumber kPhotoUnreadable{31502};
// Its pattern takes one %s. The three warnings before it take none, one and one.
inline constexpr WarningNumber kCsvCutOff{31503};
