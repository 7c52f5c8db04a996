#pragma once
// What a bot is: once per frame it looks at the screen (object positions, button rects, the
// picture's check points), decides, and touches through its finger. It never calls game logic
// to make progress: the finger is the same injected input a player's finger gives.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace game::autoplay {

// One finger of the bot, fed into the input model (applied at the next frame, as real touches are).
class Finger {
public:
    void Down(glm::vec2 screen);
    void MoveTo(glm::vec2 screen);
    void Up();
    // Presses now and lifts on the next frame: a tap on whatever lies under `screen`.
    void Tap(glm::vec2 screen);
    bool IsDown() const { return down_; }
    glm::vec2 Position() const { return position_; }
    // Runs once at the start of each frame: finishes a tap begun on the frame before.
    void BeginFrame();

private:
    bool down_ = false;
    bool releaseNext_ = false;
    glm::vec2 position_{0.0f};
};

class Context {
public:
    explicit Context(Finger& finger) : finger_(finger) {}
    Finger& finger() { return finger_; }
    // The game moved on (a line grew, a point was covered, a button appeared): resets the stuck clock.
    void Progress() { progressed_ = true; }
    // The bot played what it was asked to: the run ends with exit code 0.
    void Finish() { finished_ = true; }

    bool progressed() const { return progressed_; }
    bool finished() const { return finished_; }

private:
    Finger& finger_;
    bool progressed_ = false;
    bool finished_ = false;
};

class Bot {
public:
    virtual ~Bot() = default;
    virtual void Step(Context& context) = 0;
    // Where the bot is, for the stuck message ("level 2, area 3").
    virtual std::string Describe() const = 0;
};

// Makes a bot from the text after "MODE:" (empty without one); nothing and an error when the
// argument is not valid for this mode.
using BotFactory = std::function<std::unique_ptr<Bot>(const std::string& argument, std::string& error)>;

}  // namespace game::autoplay
