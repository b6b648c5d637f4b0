// The game in a browser page: the page's query gives the flags, the data
// directory is the browser's storage, and "/" of the page's own origin
// answers the time.
#include <exception>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "app/web/tester_window.h"
#include "platform/web/browser_storage.h"
#include "platform/web/page.h"
#include "runtime/log.h"

namespace {

// What only a desktop run can choose: its folders, its window and its scripts.
void refuseDesktopSettings(const std::vector<std::string>& arguments) {
    for (const char* name : {"data-dir", "assets-dir", "headless", "script", "size", "fullscreen", "start-time"}) {
        const std::string flag = std::string("--") + name;
        for (const auto& argument : arguments) {
            if (argument == flag || argument.rfind(flag + "=", 0) == 0) {
                throw qs::SettingsError("\"" + std::string(name) + "\" cannot be chosen in the browser");
            }
        }
    }
}

qs::Settings pageSettings() {
    const std::vector<std::string> arguments = qs::page::queryArguments();
    refuseDesktopSettings(arguments);
    auto commandLine = qs::parseCommandLine(arguments, qs::BrowserStorage::directory, "/assets");
    qs::Settings settings = commandLine.settings;
    if (settings.timeEndpoint.empty()) {
        settings.timeEndpoint = qs::page::origin();
    }
    return settings;
}

void fail(const std::string& text) {
    qs::Log::error("quillon-slots: " + text);
    qs::page::showMessage(text);
}

}  // namespace

int main() {
    qs::page::logToConsole();
    qs::Settings settings;
    try {
        settings = pageSettings();
    } catch (const std::exception& error) {
        fail(error.what());
        return 2;
    }
    try {
        // Lives as long as the page: the page's frames run it from here on.
        auto* application = new qs::Application(settings);
        qs::openTesterWindow(*application);
        return application->run();
    } catch (const std::exception& error) {
        fail(error.what());
        return 1;
    }
}
