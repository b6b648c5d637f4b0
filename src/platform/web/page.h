#pragma once

#include <string>
#include <vector>

namespace qs::page {

// The page's query as flags: "?store=sandbox&mute" gives "--store=sandbox"
// and "--mute", so a link chooses what the desktop's flags choose.
std::vector<std::string> queryArguments();

// Scheme, host and port of the page ("http://127.0.0.1:8080"), whose "/"
// answers the time.
std::string origin();

// The browser's languages, most wanted first ("pt-BR", "en").
std::vector<std::string> browserLanguages();

// Shows a text over the page, for what keeps the game from running.
void showMessage(const std::string& text);

// The diagnostics go to the browser's console, each at its level: debug
// lines at the console's debug level (hidden unless asked for), warnings
// and errors at theirs.
void logToConsole();

}  // namespace qs::page
