#pragma once

#include "platform/CString.h"

class IListDialogs;
class IListFeedback;
struct GlobalFindSettings;

// The application a list document lives in: the feedback it gives and the dialogs it asks for,
// each behind an interface of its own, and the application's services: the version, settings,
// chosen folders, frames, print mode, help, recent files, global find and photo editor documents.
class IListHost
{
  public:
    virtual ~IListHost() = default;

    virtual IListFeedback& Feedback() = 0;
    virtual IListDialogs& Dialogs() = 0;

    // "%d.%d%02d.%d" and a*100000 + b*10000 + c*100 + d of the program's version a.b.c.d.
    virtual CString GetVersionString() = 0;
    virtual int GetVersionNumber() = 0;

    // Profile settings.
    virtual CString GetNewEntryFolder() = 0;
    virtual void SetNewEntryFolder(const CString& folder) = 0;
    virtual bool GetAutoView() = 0;
    virtual bool GetAutoBackup() = 0;
    virtual bool GetAutoCheck() = 0;
    // Folders outside a list's own folder that the user chose on this account for Web output or
    // backups: typed or picked in the dialog, or confirmed once when a list named them. A folder
    // a list names is used without asking only when it is one of them. Kept in the user's
    // settings, never in a list.
    enum class FolderUse
    {
        Web,
        Backup
    };
    virtual bool IsChosenFolder(FolderUse use, const CString& folder) = 0;
    virtual void RememberChosenFolder(FolderUse use, const CString& folder) = 0;
    // Whether such a folder may be used: one the user typed or picked now (it is not the one the
    // list brought), chose before, or confirms now (question 21205 or 20503, which names it and
    // says that the list brought it). The choice is remembered; no leaves the folder untouched.
    bool AcceptChosenFolder(FolderUse use, const CString& folder, bool broughtByList);

    // The main frame's control bars for a mode (1: list), and its list toolbar flag.
    virtual void RefreshListFrames(int mode) = 0;
    virtual bool IsListToolbarOn() = 0;
    virtual void SetListToolbarOn(bool on) = 0;

    // The last print command (ID_FILE_PREVIEW_LIST to ID_FILE_PRINT_SHEET).
    virtual void SetPrintMode(int commandId) = 0;
    virtual int GetPrintMode() = 0;

    virtual void ShowHelpPage(const CString& topic) = 0;

    // The global find condition, or null when no global find is active.
    virtual GlobalFindSettings* GetGlobalFindSettings() = 0;

    // Remembers the list that was closed last.
    virtual void SetLastDocumentPath(const CString& path) = 0;

    // The life of a list: the recent-file list, and the photo editor documents opened on its
    // photos (by the path "%s?%d").
    virtual void AddToRecentFileList(const CString& path) = 0;
    virtual bool OpenPhotoEditorDocument(const CString& path) = 0;
    // Closes the editor document of that path without asking, when one is open.
    virtual void ClosePhotoEditorDocument(const CString& path) = 0;
    // Lets the editor document of that path, when one is open, ask to save its changes.
    virtual void SavePhotoEditorIfModified(const CString& path) = 0;
    // The editor document of the path from, when one is open, goes on with its list at the path
    // to: the list was saved under a new name.
    virtual void MovePhotoEditorDocument(const CString& from, const CString& to) = 0;
};
