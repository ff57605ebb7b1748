#pragma once

#include "platform/CString.h"

#include <functional>
#include <utility>

// The status line of a Web run: it names the step the run is at, and no step while a box waits
// for the user, since the run does nothing then.
class CWebRunStatus
{
  public:
    using Sink = std::function<void(const CString& text)>;

    // The dialog's status line; without one the run shows no status.
    void SetSink(Sink sink) { m_sink = std::move(sink); }

    // Names the step the run has come to (empty: none).
    void Show(const CString& step);

    // Shows a box through box and returns its answer: the status line is empty while the box
    // waits, and names the step again once the user has answered.
    template <typename Box> auto AwaitUser(Box box) -> decltype(box())
    {
        Tell(CString());
        const auto answer = box();
        Tell(m_step);
        return answer;
    }

  private:
    void Tell(const CString& text) const;

    Sink m_sink;
    CString m_step;
};
