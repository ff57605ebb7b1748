/*
 * Program entry: takes the user's locale, lets a later copy hand its arguments to the running copy
 * and end, and ends with status 1 when there is no display. Otherwise it passes only the toolkit's
 * arguments to wxEntry, while the application object keeps the full list.
 */
#include "app/settings/VersionInfo.h"
#include "app/startup/StartupPlan.h"
#include "app/startup/ui/ListOpening.h"
#include "app/startup/ui/ZantobyApp.h"
#include "platform/SingleInstance.h"
#include "platform/SystemText.h"
#include "platform/ui/WindowPlatform.h"
#include "platform/ui/WxText.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    TakeUserLocale();
    // A later copy hands its file to the running one before any window is made, and ends.
    SingleInstance instance(kProductName);
    // Drops argv[0]; the min keeps the range empty when argc is 0.
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (instance.Start() == SingleInstance::Role::Second) {
        return CListOpening::HandOverToRunningCopy(instance, arguments);
    }
    if (!WindowPlatform::HasDisplay()) {
        std::fprintf(
            stderr, "%s\n",
            ToWx("zantoby: 画面に接続できません。DISPLAY の設定を確かめてください。").utf8_str().data());
        return 1;
    }
    WindowPlatform::SetDesktopId(ZANTOBY_APP_ID);
    std::vector<std::string> toolkitWords = CStartupPlan::ToolkitArguments(arguments);
    std::vector<char*> toolkitArguments = {argv[0]};
    for (std::string& word : toolkitWords) {
        toolkitArguments.push_back(word.data());
    }
    // wxEntry gets a null-ended array counted without the null. The pointers point into
    // toolkitWords, which lives until wxEntry returns.
    toolkitArguments.push_back(nullptr);
    int toolkitCount = static_cast<int>(toolkitArguments.size()) - 1;
    wxApp::SetInstance(new CZantobyApp(&instance, std::move(arguments)));
    return wxEntry(toolkitCount, toolkitArguments.data());
}
