#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The developer console: named commands with a description and a handler taking no argument,
// an int or a string. A line is the command word, then its argument ("cl 3", "cli tutorial").
class DebugConsole {
 public:
  using NoArgument = std::function<void()>;
  using IntArgument = std::function<void(int)>;
  using StringArgument = std::function<void(const std::string&)>;

  enum class ArgumentKind { None, Int, String };
  struct CommandInfo {
    std::string name;
    std::string description;
    ArgumentKind argument;
  };

  // A name registered again replaces the earlier command.
  void addCommand(const std::string& name, std::string description, NoArgument handler);
  void addIntCommand(const std::string& name, std::string description, IntArgument handler);
  void addStringCommand(const std::string& name, std::string description, StringArgument handler);
  bool removeCommand(const std::string& name);
  bool hasCommand(const std::string& name) const { return commands_.contains(name); }

  // Parses and runs one line; false (logged) for an empty line, an unknown command or an
  // argument that does not fit. "help" lists the commands.
  bool execute(std::string_view line);

  std::vector<CommandInfo> commands() const;
  std::string helpText() const;

 private:
  struct Command {
    std::string description;
    std::variant<NoArgument, IntArgument, StringArgument> handler;
  };
  void add(const std::string& name, Command command);

  std::map<std::string, Command> commands_;
};

}  // namespace engine
