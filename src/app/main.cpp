/*
 * Starts the game in two stages, each with its own exit status on failure. The first reads the
 * command line, answers the flags that only print something, opens the data folder and checks the
 * settings, ending with 2 on an exception. The second builds the application and runs it, ending
 * with 1 on an exception and otherwise with the status run() returns.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/desktop/program_layout.h"
#include "app/settings.h"
#include "platform/services/storage_directory.h"
#include "runtime/log.h"
#include "slots/games/registry/math/slot_games.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    qs::Settings settings;
    // Kept apart from the exceptions: a problem told this way does not end the program here but
    // goes to the application.
    std::string settingsFileProblem;
    try {
        const auto assetsDir = qs::defaultAssetsDir(qs::runningProgramDir(), qs::builtLayout());
        // Parsed with no data folder yet, so that help, the game list and the version are answered
        // before any storage is opened.
        auto commandLine = qs::parseCommandLine(arguments, {}, assetsDir);
        if (commandLine.help) {
            std::cout << qs::settingsHelp();
            return 0;
        }
        if (commandLine.listGames) {
            std::cout << qs::gameTableText();
            return 0;
        }
        if (commandLine.version) {
            std::cout << qs::versionText() << "\n";
            return 0;
        }
        // Without --data-dir the platform's storage directory is known only now.
        auto dataDir = qs::openStorageDirectory(commandLine.settings.dataDir.string());
        // Parsed again now that the data folder is known, and these settings are the ones kept.
        auto chosen = qs::parseCommandLine(arguments, dataDir, assetsDir);
        settings = chosen.settings;
        settingsFileProblem = chosen.settingsFileProblem;
        settings.dataDir = dataDir;
        // True when just one of the two is given, since each needs the other; the message then
        // names the one that is absent.
        if (settings.headless != !settings.script.empty()) {
            throw qs::SettingsError(settings.headless ? "--headless needs --script FILE"
                                                      : "--script needs --headless");
        }
        if (!settings.captureAudio.empty() && !settings.headless) {
            throw qs::SettingsError("--capture-audio needs --headless");
        }
        qs::checkScriptFile(settings.script);
    } catch (const std::exception& error) {
        qs::Log::error(std::string("quillon-slots: ") + error.what());
        return 2;
    }
    try {
        qs::Application application(settings, settingsFileProblem);
        return application.run();
    } catch (const std::exception& error) {
        qs::Log::error(std::string("quillon-slots: ") + error.what());
        return 1;
    }
}
