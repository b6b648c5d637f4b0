#pragma once

namespace qs {

class Application;

// Lets a test (or a tester at the browser's console) look at the running
// game as the desktop's script dump does: Module.qsState() gives the state
// dump as an object and Module.qsScreenArea(path) where an object is shown,
// in CSS pixels of the page ({x, y, width, height}, or null). Read only.
void openTesterWindow(const Application& application);

}  // namespace qs
