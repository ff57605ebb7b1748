/*
 * Makes the start's decisions from plain inputs, with no window or setting read here: which
 * argument names the file, which arguments the toolkit gets, whether the last list opens, and
 * where the saved window goes.
 */
#include "app/startup/StartupPlan.h"

#include "foundation/FileUtility.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

const std::string* FileArgument(const std::vector<std::string>& arguments)
{
    // Empty arguments are skipped. The returned pointer points into arguments and is good only
    // while that vector lives.
    auto found = std::find_if(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return !argument.empty() && argument[0] != '-';
    });
    return found != arguments.end() ? &*found : nullptr;
}

} // namespace

CString CStartupPlan::FindFileArgument(const std::vector<std::string>& arguments)
{
    const std::string* file = FileArgument(arguments);
    return file != nullptr ? FileSystem::FromNative(*file) : CString();
}

CString CStartupPlan::DescribeUnheldArgument(const std::vector<std::string>& arguments)
{
    const std::string* file = FileArgument(arguments);
    return file != nullptr ? DescribeUnheldPath(*file) : CString();
}

std::vector<std::string> CStartupPlan::ToolkitArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> readable;
    std::copy_if(arguments.begin(), arguments.end(), std::back_inserter(readable),
                 [](const std::string& argument) {
                     // With a null target, mbstowcs only counts, and it gives (size_t)-1 for a
                     // byte sequence that is invalid in the current LC_CTYPE locale. The result
                     // therefore depends on the locale at the call.
                     return std::mbstowcs(nullptr, argument.c_str(), 0) != static_cast<size_t>(-1);
                 });
    return readable;
}

bool CStartupPlan::ShouldOpenLastDocument(bool autoNavigate, bool shiftDown, bool autoOpen,
                                          const CString& lastDocument)
{
    return !autoNavigate && !shiftDown && autoOpen && !lastDocument.IsEmpty();
}

bool CStartupPlan::PlaceSavedRect(const CRect& saved, const std::vector<CRect>& screens, CRect& placed)
{
    if (saved.Width() < kMinimumWidth || saved.Height() < kMinimumHeight) {
        return false;
    }
    const CRect* best = nullptr;
    long long bestArea = 0;
    for (const CRect& screen : screens) {
        // These are the overlap's sides. A rectangle that only touches the screen's edge gives 0
        // and is not counted, and long long keeps the area from overflowing.
        const long long width = std::min(saved.right, screen.right) - std::max(saved.left, screen.left);
        const long long height = std::min(saved.bottom, screen.bottom) - std::max(saved.top, screen.top);
        // Strictly greater keeps the earlier screen on a tie.
        if (width > 0 && height > 0 && width * height > bestArea) {
            bestArea = width * height;
            best = &screen;
        }
    }
    if (best == nullptr) {
        return false;
    }
    const int width = std::min(saved.Width(), best->Width());
    const int height = std::min(saved.Height(), best->Height());
    // Width is at most the screen's, so the bounds never cross. Example: saved
    // (2000,500,3000,1200) on (1280,0,2560,1024) gives left clamp(2000,1280,1560) = 1560 and top
    // clamp(500,0,324) = 324.
    const int left = std::clamp(saved.left, best->left, best->right - width);
    const int top = std::clamp(saved.top, best->top, best->bottom - height);
    placed = CRect(left, top, left + width, top + height);
    return true;
}
