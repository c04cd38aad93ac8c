// Works the current device as a player would, one line of a script at a time.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace tools {

class Driver {
public:
    struct Device {
        std::function<bool()> frame;  // false once the game has quit
        std::function<void(const std::string& file)> screenshot;
    };

    Driver(Device device, std::ostream& out) : device(std::move(device)), out(out) {}

    // Throws, saying why, when the step fails. Blank lines and those that start with "#" do nothing.
    void Perform(const std::string& line);

private:
    void Tap(const std::string& target);
    void Wait(const std::string& argument);
    void Scene(const std::string& argument);
    void Sleep(const std::string& seconds);
    void Stick(const std::string& direction);
    void PressKey(const std::string& name);
    void Type(const std::string& text);
    void Shot(const std::string& file);
    void Host(const std::string& scenes);
    void Texts(const std::string& nothing);

    bool RunUntil(const std::function<bool()>& done, double seconds);
    void DeliverInput();

    Device device;
    std::ostream& out;
};

}  // namespace tools
