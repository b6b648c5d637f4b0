#pragma once

#include <string>

struct _XDisplay;

namespace qs::bench {

// Mouse and keyboard input into an X display through its XTest extension, as
// if a player used them; positions are screen pixels.
class FakeInput {
public:
    explicit FakeInput(const std::string& displayName);  // throws std::runtime_error
    ~FakeInput();
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    void click(int x, int y);
    // A key by its X name ("space", "Escape"), held down or let go.
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void tap(const std::string& key);

private:
    void key(const std::string& name, bool down);

    _XDisplay* display = nullptr;
};

}  // namespace qs::bench
