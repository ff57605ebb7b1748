/*
 * Keeps the current step and passes each text to the sink when one is set.
 */
#include "web/site/WebRunStatus.h"

void CWebRunStatus::Show(const CString& step)
{
    m_step = step;
    Tell(step);
}

void CWebRunStatus::Tell(const CString& text) const
{
    if (m_sink) {
        m_sink(text);
    }
}
