/*
 * Runs the tutorial viewer as a wx application. OnInit creates the tutorial window, attaches it to
 * the owner, shows the first topic, and only then starts watching the channel's listening handle.
 * Each wake-up of that watch drains the waiting requests and dispatches them to the window. The
 * window is held through a weak reference, so requests and clicks that arrive after it is
 * destroyed are ignored.
 */
#include "tutorial/ui/TutorialApp.h"

#include "tutorial/TutorialChannel.h"
#include "tutorial/ui/TutorialDlg.h"

#include "platform/SingleInstance.h"
#include "platform/ui/WindowPlatform.h"
#include "platform/ui/WxReadWatch.h"

#include <wx/image.h>

#include <exception>
#include <utility>

namespace {

constexpr char kAppName[] = "チュートリアル";

} // namespace

CTutorialApp::CTutorialApp(SingleInstance& channel, int topic, std::string owner)
    : m_channel(channel), m_topic(topic), m_owner(std::move(owner)), m_base(kAppName)
{
}

CTutorialApp::~CTutorialApp() = default;

bool CTutorialApp::OnInit()
{
    WindowPlatform::Install();
    wxInitAllImageHandlers();
    // The main program's profile, whose show-at-start key the window reads and writes. The
    // viewer reports errors in boxes but never writes error files.
    m_base.SetIniFile(CString());
    m_base.SetWriteErrorFiles(false);

    m_dialog = new CTutorialDlg(nullptr, m_base);
    SetTopWindow(m_dialog);
    // The owner is set before ShowTopic shows the window for the first time.
    m_dialog->KeepWith(m_owner);
    m_dialog->ShowTopic(m_topic);
    m_watch = std::make_unique<WxReadWatch>(m_channel.GetListenHandle(), [this] { ReceiveRequests(); });
    return true;
}

int CTutorialApp::OnExit()
{
    // The watch is dropped first, so ReceiveRequests is no longer called while the application
    // shuts down.
    m_watch.reset();
    return wxApp::OnExit();
}

bool CTutorialApp::OnExceptionInMainLoop()
{
    try {
        // Rethrows the current exception to read its message. Returning true keeps the main loop
        // running.
        throw;
    } catch (const std::exception& error) {
        m_base.ReportError(error.what());
    } catch (...) {
        m_base.ReportError();
    }
    return true;
}

int CTutorialApp::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (m_dialog && (type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN)) {
        m_dialog->TakeKeyboard();
    }
    // Event_Skip lets every event go on to its normal handling.
    return Event_Skip;
}

void CTutorialApp::ReceiveRequests()
{
    std::string message;
    // Loops until the channel has nothing left, so several requests that arrive together are all
    // handled in one call.
    while (m_channel.Receive(message)) {
        CTutorialChannel::Request request;
        // A message that does not parse, or one that arrives after the window is gone, is read and
        // dropped.
        if (!m_dialog || !CTutorialChannel::Parse(message, request)) {
            continue;
        }
        switch (request.kind) {
        case CTutorialChannel::Request::Kind::Close:
            m_dialog->Close();
            break;
        case CTutorialChannel::Request::Kind::Owner:
            m_dialog->KeepWith(request.owner);
            break;
        case CTutorialChannel::Request::Kind::Show:
            m_dialog->ShowTopic(request.topic);
            break;
        }
    }
}
