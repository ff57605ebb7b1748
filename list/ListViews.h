#pragma once

#include "list/IListView.h"

#include <algorithm>
#include <vector>

// The windows that show a list and follow its changes through hints.
class CListViews
{
  public:
    void Add(IListView* view)
    {
        if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) {
            m_views.push_back(view);
        }
    }
    void Remove(IListView* view) { std::erase(m_views, view); }
    // Sends a hint to every view but the sender; arg is null unless the hint carries an object.
    void Update(IListView* sender, int hint, const ListHintArg* arg = nullptr)
    {
        // A view may remove itself while it handles a hint.
        const std::vector<IListView*> views = m_views;
        for (IListView* view : views) {
            if (view != sender) {
                view->OnUpdate(hint, arg);
            }
        }
    }

  private:
    std::vector<IListView*> m_views;
};
